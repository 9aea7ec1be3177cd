#pragma once

#include <QPointF>

#include <algorithm>

// The point of the segment from a to b nearest to p, as the fraction of the way
// from a to b: 0 at a, 1 at b, and 0 for a segment of no length. Every rule of
// the program that meets a segment nearest to a point (a place on its street,
// a street's end on another's centre line, a bucket of the street lookup, a
// plot's front) asks this one.
inline double nearestFractionOnSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double squared = QPointF::dotProduct(d, d);
    if (squared <= 0.0)
        return 0.0;
    return std::clamp(QPointF::dotProduct(p - a, d) / squared, 0.0, 1.0);
}

// The point at a fraction of the way from a to b.
inline QPointF pointOnSegment(QPointF a, QPointF b, double fraction)
{
    return a + (b - a) * fraction;
}

// The point of the segment from a to b nearest to p.
inline QPointF nearestPointOnSegment(QPointF p, QPointF a, QPointF b)
{
    return pointOnSegment(a, b, nearestFractionOnSegment(p, a, b));
}
