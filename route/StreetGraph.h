#pragma once

#include <QPointF>

#include <optional>
#include <vector>

struct TownModel;

// A stretch of a street's centre line between two nodes of the graph.
struct StreetEdge {
    int street = 0;       // catalogue number, 0 for a street without a name
    int from = 0;         // the node at points.front()
    int to = 0;           // the node at points.back()
    double length = 0;    // metres along the points
    std::vector<QPointF> points;  // map points
};

// A place on the centre lines: `offset` metres along edge `edge` from its
// first point, at map point `point`.
struct StreetPosition {
    int edge = -1;
    double offset = 0;
    QPointF point;
};

// The town's streets as a graph for finding a way: the centre lines of the
// named and unnamed streets, cut into edges wherever two of them cross or
// touch and where one of them ends inside another's corridor (a T-junction),
// such an end being linked to the nearest point of the other centre line by a
// short edge of its own street (see route/StreetJunctions.h). Nodes are the
// junctions and the lines' ends.
class StreetGraph {
public:
    // Knows no street.
    StreetGraph() = default;
    // The street items of the model; other layers are left alone. Throws
    // AppError for a point far beyond the plan.
    explicit StreetGraph(const TownModel& model);
    // The street centre lines embedded in the program; throws AppError when
    // they cannot be read.
    static StreetGraph load();

    const std::vector<QPointF>& nodes() const { return m_nodes; }
    const std::vector<StreetEdge>& edges() const { return m_edges; }

    // The place on the centre lines nearest to a map point, where a way starts
    // or ends: a point picked on the map. None when the graph has no edge.
    std::optional<StreetPosition> nearestPosition(QPointF mapPoint) const;
    // The same on one street's centre line only: a house's front on its own
    // street. None when the graph has no edge of that street.
    std::optional<StreetPosition> nearestPosition(QPointF mapPoint, int street) const;

    // The place `offset` metres along an edge (kept within the edge).
    StreetPosition position(int edge, double offset) const;
    // The map points of an edge between two offsets, in the order from `from`
    // to `to` (backwards along the edge where `to` is the smaller), both ends
    // included.
    std::vector<QPointF> stretch(int edge, double from, double to) const;

private:
    std::optional<StreetPosition> nearest(QPointF mapPoint, const int* street) const;

    std::vector<QPointF> m_nodes;
    std::vector<StreetEdge> m_edges;
};

// The length in metres of a line through map points.
double polylineMetres(const std::vector<QPointF>& points);
