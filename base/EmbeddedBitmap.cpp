#include "base/EmbeddedBitmap.h"

#include "base/BitmapFile.h"
#include "base/FileReading.h"

namespace {

// The window pictures are small; a header claiming more is no window picture.
constexpr BitmapFile::Limits kPictureLimits{4096, 4096 * 4096};

} // namespace

QImage embeddedBitmap(const QString& resource)
{
    const QByteArray file = embeddedBytes(resource);
    return BitmapFile(file, kPictureLimits).toImage();
}
