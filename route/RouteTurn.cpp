#include "route/RouteTurn.h"

#include "base/TownModel.h"

#include <cmath>
#include <numbers>

namespace {

// The direction from the point TurnSightMetres back along the line (or its
// first point, on a shorter line) to its last point.
QPointF directionAtEnd(const std::vector<QPointF>& points)
{
    if (points.size() < 2)
        return QPointF();
    const QPointF end = points.back();
    double left = TurnSightMetres / MetresPerMapPixel;
    for (std::size_t i = points.size() - 1; i > 0; --i) {
        const QPointF a = points[i - 1], b = points[i];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (length >= left)
            return end - (b + (a - b) * (left / length));
        left -= length;
    }
    return end - points.front();
}

} // namespace

double turnAngle(const std::vector<QPointF>& before, const std::vector<QPointF>& after)
{
    const QPointF in = directionAtEnd(before);
    // The start of `after` is the end of it taken backwards, reversed.
    const QPointF out = -directionAtEnd(std::vector<QPointF>(after.rbegin(), after.rend()));
    if (in.isNull() || out.isNull())
        return 0;
    // The map's y grows downwards, so the cross product, which grows towards
    // the left with y upwards, grows towards the right here: heading east (1, 0)
    // and turning south (0, 1), a right turn, gives 1 · 1 − 0 · 0 > 0.
    const double crossProduct = in.x() * out.y() - in.y() * out.x();
    const double angle = std::atan2(crossProduct, QPointF::dotProduct(in, out)) * 180.0 / std::numbers::pi;
    return angle == -180.0 ? 180.0 : angle;
}

Turn turnOfAngle(double degrees)
{
    const double size = std::abs(degrees);
    if (size <= 20)
        return Turn::Straight;
    if (size <= 60)
        return degrees > 0 ? Turn::SlightRight : Turn::SlightLeft;
    if (size <= 150)
        return degrees > 0 ? Turn::Right : Turn::Left;
    return Turn::UTurn;
}
