#pragma once

#include "route/RouteTurn.h"

#include <QPointF>

#include <vector>

class StreetGraph;
struct StreetPosition;

// A stretch of a way along one street: consecutive edges of the same street
// are one leg, however many crossings they pass straight over. Edges of
// streets without a name are one leg only while the way goes on straight:
// with no name to tell two such roads apart, a bend between them must stay a
// step of its own.
struct RouteLeg {
    int street = 0;      // catalogue number, 0 for a street without a name
    double length = 0;   // metres
    Turn turn = Turn::None;  // onto this leg from the one before
};

// The shortest way along the centre lines from one place to another.
struct Route {
    bool found = false;    // false where no street leads from one to the other
    double length = 0;     // metres
    std::vector<QPointF> points;  // map points from the start to the end, for drawing
    std::vector<RouteLeg> legs;   // none where start and end are one place
};

// The shortest way by length (Dijkstra's search of the Boost Graph Library)
// between two places of the graph, each of which may lie anywhere within an
// edge. Throws AppError for a place that is not on the graph (no such edge,
// or an offset beyond it).
Route shortestRoute(const StreetGraph& graph, const StreetPosition& from, const StreetPosition& to);
