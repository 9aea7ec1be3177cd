#pragma once

#include <QFont>

// The fonts of the pictures are the Liberation font files themselves, loaded by
// path, so that the pictures do not change with the fonts a machine has: each
// file is registered under a family name of its own, which no installed font
// (Liberation 2 of another package, say) shares, and a QFont of the pictures
// takes no glyph from another font.
namespace PictureFonts {

// Loads the Liberation Sans, Serif and Sans Narrow files of the folder the
// build names (TALV_PICTURE_FONT_DIR); throws AppError when one is missing.
void load();

QFont sans(qreal pixelSize, bool bold = false);
QFont serif(qreal pixelSize, bool bold = false, bool italic = false);
QFont narrow(qreal pixelSize, bool bold = false);

} // namespace PictureFonts
