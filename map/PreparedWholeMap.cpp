#include "map/PreparedWholeMap.h"

#include "base/AppError.h"
#include "base/FileReading.h"

#include <QResource>

#include <cstring>

QString preparedWholeMapResource(QSize size)
{
    return QStringLiteral(":/map/whole-map-%1x%2.bin").arg(size.width()).arg(size.height());
}

MapBitmap preparedWholeMap(QSize size)
{
    const QString resource = preparedWholeMapResource(size);
    if (size.isEmpty() || !QResource(resource).isValid())
        return MapBitmap();
    const QByteArray indices = embeddedBytes(resource);
    if (indices.size() != qsizetype(size.width()) * size.height())
        throw AppError(QStringLiteral("The whole-map picture %1 is not valid").arg(resource));
    MapBitmap reduced(size.width(), size.height(), MapBitmap::townPalette(), 255);
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(reduced.row(y), indices.constData() + qsizetype(y) * size.width(), std::size_t(size.width()));
    return reduced;
}
