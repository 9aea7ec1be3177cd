#include "map/PreparedWholeMap.h"

#include "base/AppError.h"
#include "base/FileReading.h"

#include <QResource>

QString preparedWholeMapResource(QSize size)
{
    return QStringLiteral(":/map/whole-map-%1x%2.bin").arg(size.width()).arg(size.height());
}

QImage preparedWholeMap(QSize size)
{
    const QString resource = preparedWholeMapResource(size);
    if (size.isEmpty() || !QResource(resource).isValid())
        return QImage();
    const QByteArray pixels = embeddedBytes(resource);
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    if (pixels.size() != rowBytes * size.height())
        throw AppError(QStringLiteral("The whole-map picture %1 is not valid").arg(resource));
    const QImage inPlace(reinterpret_cast<const uchar*>(pixels.constData()), size.width(), size.height(), rowBytes,
                         QImage::Format_RGB32);
    // Embedded uncompressed, the pixels stay where they lie for as long as
    // the program runs, and a picture of them needs no copy; anything else is
    // copied before the bytes go.
    const bool lasting = QResource(resource).compressionAlgorithm() == QResource::NoCompression
        && reinterpret_cast<quintptr>(pixels.constData()) % alignof(quint32) == 0;
    return lasting ? inPlace : inPlace.copy();
}
