/*
 * Draws the map onto a page picture as the view shows it: in detail mode the piece at the view
 * origin copied index for index, otherwise the whole map reduced to the picture by the AND
 * stretch. PagePicture keeps one indexed bitmap in the map's palette, made white on first use, and
 * toImage turns it into colour. The source and destination rectangles are public, so that the page
 * window can map a route onto the picture with the same rectangles.
 */
#include "map/PagePicture.h"

#include "map/AndStretch.h"
#include "map/MapPiece.h"

#include <cstring>

namespace {

std::uint8_t whiteIndex(const MapBitmap& map)
{
    // The palette entry nearest white, which fills a new picture and is handed to copyMapPiece.
    return map.nearestIndex(qRgb(255, 255, 255));
}

// Copies the piece of the map at the origin, index for index.
void copyPiece(const MapBitmap& map, QPoint origin, MapBitmap& page)
{
    copyMapPiece(map, origin, QSize(page.width(), page.height()), whiteIndex(map),
                 [&page](int y) { return page.row(y); },
                 [&map](int mapX, int mapY, int count, std::uint8_t* out) {
                     // The bytes are copied as they are because prepare() gives the page the map's
                     // palette.
                     std::memcpy(out, map.row(mapY) + mapX, std::size_t(count));
                 });
}

} // namespace

MapBitmap& PagePicture::prepare(const MapBitmap& map)
{
    // Every draw covers the whole picture, so a picture made for another
    // palette may be made again without losing anything.
    if (m_bitmap.isNull() || m_bitmap.palette() != map.palette())
        m_bitmap = MapBitmap(m_size.width(), m_size.height(), map.palette(), whiteIndex(map));
    return m_bitmap;
}

QImage PagePicture::toImage() const
{
    if (m_bitmap.isNull()) {
        // A page never drawn is plain white at the picture's size.
        QImage image(m_size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    return m_bitmap.toImage();
}

QRect pageSourceRect(QSize pictureSize, QSize mapSize, bool detailMode, QPoint viewOrigin)
{
    // For example, a 1000×700 picture at origin (1500, 1500) takes the map rectangle from (1500,
    // 1500) to (2499, 2199).
    if (detailMode)
        return QRect(viewOrigin, pictureSize);
    return QRect(QPoint(0, 0), mapSize);
}

QRect pageDestinationRect(QSize pictureSize)
{
    return QRect(QPoint(0, 0), pictureSize);
}

void drawMapOntoPage(const MapBitmap& map, bool detailMode, QPoint viewOrigin, PagePicture& page)
{
    MapBitmap& picture = page.prepare(map);
    const QRect from = pageSourceRect(page.size(), QSize(map.width(), map.height()), detailMode, viewOrigin);
    const QRect to = pageDestinationRect(page.size());
    if (detailMode)
        copyPiece(map, from.topLeft(), picture);
    else
        stretchAnd(map, from, picture, to);
}
