#include "map/WholeMapPicture.h"

#include "map/AndStretch.h"
#include "map/PreparedWholeMap.h"

const QImage& WholeMapPicture::make(const MapBitmap& map, QSize size)
{
    if (map.isBareTownMap() && map.palette() == MapBitmap::townPalette()) {
        QImage prepared = preparedWholeMap(size);
        if (!prepared.isNull()) {
            // Shown where it lies in the program; the next reduction makes
            // buffers of its own.
            m_reduced = MapBitmap();
            m_picture = std::move(prepared);
            return m_picture;
        }
    }
    return reduce(map, size);
}

const QImage& WholeMapPicture::reduce(const MapBitmap& map, QSize size)
{
    if (map.isNull() || size.isEmpty()) {
        m_picture = QImage();
        return m_picture;
    }
    if (m_reduced.width() != size.width() || m_reduced.height() != size.height()
        || m_reduced.palette() != map.palette())
        m_reduced = MapBitmap(size.width(), size.height(), map.palette(), 255);
    if (m_picture.size() != size || m_picture.format() != QImage::Format_RGB32)
        m_picture = QImage(size, QImage::Format_RGB32);
    // The stretch covers every pixel of the reduced bitmap; each row goes into
    // colours as soon as it is made.
    stretchAnd(map, QRect(0, 0, map.width(), map.height()), m_reduced, QRect(QPoint(0, 0), size), [this](int y) {
        m_reduced.rowColours(0, y, m_reduced.width(), reinterpret_cast<QRgb*>(m_picture.scanLine(y)));
    });
    return m_picture;
}
