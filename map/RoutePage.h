#pragma once

#include "base/RouteSheet.h"

#include <QImage>
#include <QPointF>
#include <QRect>

#include <vector>

class MapBitmap;
class QPainter;
class QPrinter;
class QWidget;

// The map part of a route's page: the piece of the map that holds the whole
// route, pixel for pixel, where it fits into `size`; otherwise the whole map,
// reduced as the whole-map view reduces it. `source` is set to the rectangle
// of the map the picture shows.
QImage routeMapPicture(const MapBitmap& map, const std::vector<QPointF>& line, QSize size, QRect& source);

// The size of the map part on the page, in layout pixels (96 to the inch).
QSize routePageMapSize();

// Paints the route's page, A4 portrait in layout pixels from the paper's corner:
// a heading, the map picture with the route over it, the summary and the steps
// (in a smaller type where they would not fit otherwise).
void paintRouteSheet(QPainter& painter, const RouteSheet& sheet, const QImage& mapPicture, const QRect& source);

// Paints the page on a printer, the preview's or a real one; throws AppError
// when the printer cannot be painted on.
void printRouteSheet(QPrinter& printer, const RouteSheet& sheet, const QImage& mapPicture, const QRect& source);

// Shows the page in the program's print preview over a window, from which the
// user prints; returns when the preview is closed.
void previewRouteSheet(QWidget* over, const MapBitmap& map, const RouteSheet& sheet);
