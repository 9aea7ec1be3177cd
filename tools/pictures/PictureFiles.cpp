/*
 * Writes images to disk through QImageWriter. The BMP and JPEG writers convert to RGB32 first, and
 * writePicture creates the parent folder and turns a failed write into AppError with Qt's error
 * text.
 */
#include "PictureFiles.h"

#include "base/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace {

void writePicture(const QImage& image, const QString& path, const char* format, int quality)
{
    makeParentFolder(path);
    QImageWriter writer(path, format);
    // A quality of -1, as the BMP writer passes, leaves the writer's default.
    writer.setQuality(quality);
    if (!writer.write(image))
        throw AppError(QStringLiteral("Cannot write \"%1\": %2").arg(path, writer.errorString()));
}

} // namespace

void makeParentFolder(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw AppError(QStringLiteral("Cannot create the folder \"%1\"").arg(folder));
}

void writeBmp24(const QImage& source, const QString& path)
{
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    // 72 dots per inch, in dots per metre.
    image.setDotsPerMeterX(2835);
    // 72 / 0.0254 = 2834.6 dots per metre, rounded to 2835, on both axes.
    image.setDotsPerMeterY(2835);
    writePicture(image, path, "bmp", -1);
}

void writeJpeg(const QImage& image, const QString& path, int quality)
{
    writePicture(image.convertToFormat(QImage::Format_RGB32), path, "jpeg", quality);
}
