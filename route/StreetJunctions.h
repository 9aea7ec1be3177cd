#pragma once

#include "base/ModelPoint.h"

#include <QPointF>

#include <vector>

// Where the street graph cuts the town's centre lines into edges: the points at
// which two centre lines meet, and the short links that join a line ending
// inside another street's corridor to that street's centre line.

// One street item of the town model: a centre line and its corridor's width.
struct CentreLine {
    int street = 0;  // catalogue number, 0 for a street without a name
    double halfWidth = 0;
    std::vector<ModelPoint> points;
};

// A point where a centre line is cut: on its segment `segment` (from point
// `segment` to the next), at the fraction t of that segment, at node `node`.
struct LineCut {
    int segment = 0;
    double t = 0;
    int node = 0;
};

// A straight link from the end of a line (node `from`) that stops inside
// another street's corridor to the nearest point of that street's centre line
// (node `to`). It carries the number of the street that ends there, since it
// is that street's way into the junction.
struct EndLink {
    int street = 0;
    int from = 0;
    int to = 0;
};

// How far beyond a corridor's half width (in map pixels) an end still joins
// it: the renderer paints a pixel when its centre lies within the half width,
// so a street drawn up to the edge of another may end a pixel or so outside
// it; two pixels take that in and stay far below the depth of any block.
inline constexpr double JoinSlack = 2.0;

struct StreetJunctions {
    std::vector<QPointF> nodes;
    // For every line, its cuts in order along it; its two ends are always cut.
    std::vector<std::vector<LineCut>> cuts;
    std::vector<EndLink> links;
};

// Cuts every line where it crosses or touches another line (or itself), and
// where another line's end is linked to it. Ends that stop exactly on another
// centre line meet it as a touch; an end within the half width (and the
// slack) of other centre lines is linked to the nearest of them, unless its
// own line already crosses that one within the same reach of the end (a line
// drawn a little past the centre line it meets). The points must lie within a
// million pixels of the origin, as StreetGraph makes sure, so that the
// products of their differences stay exact in 64 bits.
StreetJunctions findJunctions(const std::vector<CentreLine>& lines);
