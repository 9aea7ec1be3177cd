#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <optional>

#include <vector>

class QPainter;

// A route as the map shows it, painted over the map and never into it: a
// violet line along the streets' centre lines, a filled disc at the start and a
// ring at the end. Violet stands apart from the red of a found street, from the
// dark blue house pin and from every colour of the map.
//
// `line` is in map pixels; `mapToTarget` takes map pixels to the painter's
// (a translation for the full-scale view, a scale for the whole map and the
// page); the line and the marks narrow with the scale, down to a width that
// still reads on the reduced map.
void paintRoute(QPainter& painter, const std::vector<QPointF>& line, const QTransform& mapToTarget);

// The points picked on the map for a route's start and end, each a small
// cross where the person clicked (a house's plot or open ground, which the
// route's own ends on the streets may lie apart from), in the route's colour.
void paintPickedPoints(QPainter& painter, const std::optional<QPoint>& from, const std::optional<QPoint>& to,
                       const QTransform& mapToTarget);

// The transform of the whole-map picture and of a page: the map's rectangle
// `source` onto `target`, as the reducing stretch lays it.
QTransform mapOntoRect(const QRectF& source, const QRectF& target);

// The box round a route's line, in map pixels.
QRectF routeBounds(const std::vector<QPointF>& line);
// The map pixels a piece of the map must hold to show a route whole: its box
// with room round it for the end marks.
QRect routeBox(const std::vector<QPointF>& line);
// The origin of a piece of the map of the given size with the box in its
// middle, kept within the map; none where the box is larger than the piece.
std::optional<QPoint> pieceHolding(const QRect& box, QSize piece, QSize map);
// The same with the box in the middle of `area`, a part of the piece (in the
// piece's pixels); none where the box is larger than the area.
std::optional<QPoint> pieceHolding(const QRect& box, const QRect& area, QSize piece, QSize map);
