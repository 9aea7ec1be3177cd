#pragma once

#include "map/MapBitmap.h"

// The town map as start-up leaves it before any label is drawn, loaded once for
// every benchmark that works on a copy of it.
inline const MapBitmap& benchMap()
{
    static const MapBitmap map = MapBitmap::loadTownMap();
    return map;
}

// A copy of it to draw on, copied out of the program already, so that a
// figure of drawing does not count the copy.
inline MapBitmap writableBenchMap()
{
    MapBitmap map = benchMap();
    map.row(0);
    return map;
}
