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

// The map part of a route's page. A route is printed where the street names
// along it can be read: the piece of the map that holds it pixel for pixel
// where that fits the page, on an upright page or, for a wide route, a
// landscape one; otherwise that piece reduced, by at most half, at which the
// map's labels still read on paper. A route larger than that gets the whole
// map, reduced as the whole-map view reduces it.
struct RouteMapPicture {
    // The map's pixels of `source`, one to a map pixel; for the whole map,
    // already reduced to `area`.
    QImage image;
    // The rectangle of the map shown, in map pixels.
    QRect source;
    // The size of the map on the page, in layout pixels (96 to the inch).
    QSize area;
    bool landscape = false;
    // Map pixels to a layout pixel across: 1 at full scale.
    double reduction() const { return area.isEmpty() ? 1.0 : double(source.width()) / area.width(); }
};
RouteMapPicture routeMapPicture(const MapBitmap& map, const std::vector<QPointF>& line);
// The maps of a route's pages: the one of routeMapPicture where the route
// fits it at half size at least; otherwise the route cut into parts, each on
// an upright page of its own at half size at least, in order along the way.
std::vector<RouteMapPicture> routeMapPictures(const MapBitmap& map, const std::vector<QPointF>& line);

// The least size of the map part on an upright page, in layout pixels, which
// the whole map is reduced to.
QSize routePageMapSize();

// Paints the route's page, A4 in the picture's orientation, in layout pixels
// from the paper's corner: a heading, the map picture with the route over it,
// the summary and the steps (in a smaller type where they would not fit
// otherwise). Of a route over several pages (`parts`), the heading says which
// part a page shows (`part`, from 0), and the first holds the steps.
void paintRouteSheet(QPainter& painter, const RouteSheet& sheet, const RouteMapPicture& picture, int part = 0,
                     int parts = 1);

// Paints the pages on a printer, the preview's or a real one, one a picture;
// throws AppError when the printer cannot be painted on.
void printRouteSheet(QPrinter& printer, const RouteSheet& sheet, const std::vector<RouteMapPicture>& pictures);

// Shows the page in the program's print preview over a window, from which the
// user prints; returns when the preview is closed.
void previewRouteSheet(QWidget* over, const MapBitmap& map, const RouteSheet& sheet);
