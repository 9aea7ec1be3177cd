#include "map/RouteParts.h"

#include "map/RouteOverlay.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// A part is cut between points of the line at most this far apart, so that a
// long straight stretch can be cut too.
constexpr qreal kStep = 20;

bool fits(const std::vector<QPointF>& part, QSize room)
{
    const QRect box = routeBox(part);
    return box.width() <= room.width() && box.height() <= room.height();
}

// The line with points added along each stretch longer than a step.
std::vector<QPointF> denseLine(const std::vector<QPointF>& line)
{
    std::vector<QPointF> dense;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) {
            const QLineF stretch(line[i - 1], line[i]);
            const int steps = int(std::ceil(stretch.length() / kStep));
            for (int s = 1; s < steps; ++s)
                dense.push_back(stretch.pointAt(qreal(s) / steps));
        }
        dense.push_back(line[i]);
    }
    return dense;
}

} // namespace

std::vector<std::vector<QPointF>> routeParts(const std::vector<QPointF>& line, QSize room)
{
    if (line.empty())
        return {};
    if (fits(line, room))
        return {line};
    const std::vector<QPointF> dense = denseLine(line);
    std::vector<std::vector<QPointF>> parts{{dense.front()}};
    for (std::size_t i = 1; i < dense.size(); ++i) {
        std::vector<QPointF>& part = parts.back();
        part.push_back(dense[i]);
        if (!fits(part, room) && part.size() > 2) {
            // The point goes to a new part, which starts where this one ends.
            part.pop_back();
            parts.push_back({part.back(), dense[i]});
        }
    }
    return parts;
}
