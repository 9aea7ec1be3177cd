#pragma once

#include "map/MapBitmap.h"

#include <QImage>
#include <QSize>

// The picture of the whole map reduced to a size by the AND stretch. Each
// making writes into the buffers of the one before when the size is the same,
// so showing the whole map again allocates nothing.
class WholeMapPicture {
public:
    // The bare town map comes reduced already where the build prepared its
    // size (map/PreparedWholeMap.h); any other map, or size, is reduced.
    const QImage& make(const MapBitmap& map, QSize size);
    // The AND stretch of any map, prepared or not.
    const QImage& reduce(const MapBitmap& map, QSize size);
    const QImage& picture() const { return m_picture; }
    // The palette indices of the last reduction, before they became colours.
    const MapBitmap& reduced() const { return m_reduced; }

private:
    MapBitmap m_reduced;
    QImage m_picture;
};
