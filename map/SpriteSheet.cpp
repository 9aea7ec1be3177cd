#include "map/SpriteSheet.h"

#include "base/BitmapFile.h"
#include "base/FileReading.h"

namespace {

// A sheet is a small picture; a header claiming more is not a sheet.
constexpr BitmapFile::Limits kSheetLimits{30000, 16 * 1024 * 1024};

} // namespace

QImage decodeSheetBitmap(const QByteArray& file)
{
    return BitmapFile(file, kSheetLimits).toImage();
}

QImage loadSheetBitmap(const QString& path)
{
    return decodeSheetBitmap(readFileBytes(path));
}
