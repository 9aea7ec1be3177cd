#pragma once

#include "map/MapBitmap.h"

#include <QSize>
#include <QString>

// The whole-map picture of the bare town map, reduced when the program is
// built (tools/wholemap) by the map's own AND stretch, for the sizes the main
// window's layouts give the map control. Start-up shows the whole map before
// anything is drawn on it, so that picture needs no reduction of 9.9 MB of
// map there: the program embeds the reduced palette indices and only turns
// them into colours.
//
// The resource of a size holds width x height indices, row after row.
QString preparedWholeMapResource(QSize size);

// The reduction of the bare town map to a size, in the town palette, as
// embedded; a null bitmap where the program holds none of that size. Throws
// AppError for a resource of another length than the size's.
MapBitmap preparedWholeMap(QSize size);
