#pragma once

#include "map/MapBitmap.h"

#include <QPoint>
#include <QSize>

#include <algorithm>

// Cuts the piece of the map at an origin into a picture of the given size, row
// by row: rows and columns that lie beyond the map become white, so nothing is
// read outside the map's pixels, and the span on the map is handed to
// copySpan(mapX, mapY, count, out). The full-scale view (in colours) and the
// page picture (in palette indices) both cut their pieces with it.
//   rowOf(y) -> Pixel*: the picture's row y
//   copySpan(int mapX, int mapY, int count, Pixel* out)
template <typename Pixel, typename RowOf, typename CopySpan>
void copyMapPiece(const MapBitmap& map, QPoint origin, QSize size, Pixel white, RowOf rowOf, CopySpan copySpan)
{
    const int w = size.width();
    const int firstColumn = std::clamp(-origin.x(), 0, w);
    const int lastColumn = std::clamp(map.width() - origin.x(), 0, w);
    for (int y = 0; y < size.height(); ++y) {
        Pixel* out = rowOf(y);
        const int mapY = origin.y() + y;
        if (mapY < 0 || mapY >= map.height() || firstColumn >= lastColumn) {
            std::fill(out, out + w, white);
            continue;
        }
        std::fill(out, out + firstColumn, white);
        copySpan(origin.x() + firstColumn, mapY, lastColumn - firstColumn, out + firstColumn);
        std::fill(out + lastColumn, out + w, white);
    }
}
