#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The whole-map picture of the bare town map, reduced when the program is
// built (tools/wholemap) by the map's own AND stretch, for the sizes the main
// window's layouts give the map control. Start-up shows the whole map before
// anything is drawn on it, so that picture needs no reduction of 9.9 MB of
// map there: the program embeds the picture, uncompressed, and shows it
// where it lies in the program.
//
// The resource of a size holds the picture's pixels as RGB32, row after row.
QString preparedWholeMapResource(QSize size);

// The picture of the bare town map at a size, read in place; a null picture
// where the program holds none of that size. Throws AppError for a resource
// of another length than the size's.
QImage preparedWholeMap(QSize size);
