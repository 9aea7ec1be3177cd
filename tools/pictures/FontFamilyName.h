#pragma once

#include <QByteArray>
#include <QString>

// A TrueType or OpenType font file under another family name: the same file,
// glyphs and metrics untouched, with the family names of its naming table (the
// family, the typographic family and the WWS family) replaced by the given
// name. Registered with QFontDatabase under a name no installed font has, the
// face is the only one a QFont of that family can resolve to.
//
// The family must be ASCII, which every platform's naming records can carry.
// Throws AppError when the file has no naming table it can read.
QByteArray withFamilyName(const QByteArray& fontFile, const QString& family);
