/*
 * Builds the walkable street graph from the model's street layer and answers where a point lies on
 * it. The constructor takes the model's street items as centre lines, lets findJunctions choose
 * the nodes, sort each line's cuts and find the end links, then turns every two neighbouring cuts
 * on different nodes into an edge, and each link into a two-point edge. nearestPosition(),
 * position() and stretch() all measure an edge by summing segmentMetres over its points, so an
 * offset found by one method means the same place in the others.
 */
#include "route/StreetGraph.h"

#include "base/AppError.h"
#include "base/FileReading.h"
#include "base/SegmentPoint.h"
#include "base/TownModel.h"
#include "route/StreetJunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

double segmentMetres(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y()) * MetresPerMapPixel;
}

// Far beyond the plan (some 3700 by 2700 pixels), yet small enough that the
// junctions' products of coordinate differences stay exact in 64 bits.
constexpr int kFarthestPoint = 1'000'000;

std::vector<CentreLine> centreLines(const TownModel& model)
{
    std::vector<CentreLine> lines;
    for (const TownItem* item : model.layer(TownLayer::Street)) {
        for (const ModelPoint& p : item->points)
            if (std::abs(p.x) > kFarthestPoint || std::abs(p.y) > kFarthestPoint)
                throw AppError(QStringLiteral("%1: точка улицы (%2, %3) лежит далеко за пределами плана")
                                   .arg(item->where)
                                   .arg(p.x)
                                   .arg(p.y));
        // The half width becomes the corridor within which findJunctions links another line's end
        // to this one.
        lines.push_back({item->streetId, item->width / 2.0, item->points});
    }
    return lines;
}

} // namespace

double polylineMetres(const std::vector<QPointF>& points)
{
    double metres = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        metres += segmentMetres(points[i], points[i + 1]);
    return metres;
}

StreetGraph::StreetGraph(const TownModel& model)
{
    const std::vector<CentreLine> lines = centreLines(model);
    StreetJunctions junctions = findJunctions(lines);
    m_nodes = std::move(junctions.nodes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<ModelPoint>& p = lines[i].points;
        const std::vector<LineCut>& cuts = junctions.cuts[i];
        for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
            const LineCut& a = cuts[c];
            const LineCut& b = cuts[c + 1];
            if (a.node == b.node)
                continue;  // one junction found from two segments, or a line of one point
            // An edge begins and ends at its nodes' own coordinates, so edges that share a node
            // share that exact point. The strict comparisons below leave out a line point that
            // coincides with a cut. For example, a cut at segment 2 with t = 0 lies at 2.0, so
            // point 2 is not added a second time after the node.
            StreetEdge edge{lines[i].street, a.node, b.node, 0, {m_nodes[a.node]}};
            // The line's own points between the two cuts; point v lies at v
            // segments along the line, a cut at segment + t.
            for (int v = a.segment + 1; v <= b.segment; ++v)
                if (double(v) > a.segment + a.t && double(v) < b.segment + b.t)
                    edge.points.emplace_back(p[v].x, p[v].y);
            edge.points.push_back(m_nodes[b.node]);
            // Measured over the same points that position() and stretch() walk, so their offsets
            // stay within this length.
            edge.length = polylineMetres(edge.points);
            m_edges.push_back(std::move(edge));
        }
    }
    // A link is a straight edge with just its two nodes and the number of the street whose end it
    // joins.
    for (const EndLink& link : junctions.links) {
        const std::vector<QPointF> points{m_nodes[link.from], m_nodes[link.to]};
        m_edges.push_back({link.street, link.from, link.to, polylineMetres(points), points});
    }
}

StreetGraph StreetGraph::load()
{
    return StreetGraph(parseTownModel(embeddedBytes(QStringLiteral(":/data/town/streets.txt")),
                                      QStringLiteral("streets.txt")));
}

std::optional<StreetPosition> StreetGraph::nearestPosition(QPointF mapPoint) const
{
    return nearest(mapPoint, nullptr);
}

std::optional<StreetPosition> StreetGraph::nearestPosition(QPointF mapPoint, int street) const
{
    return nearest(mapPoint, &street);
}

// Every segment of every edge is measured: the town has a few thousand, and a
// way is asked for once a click.
std::optional<StreetPosition> StreetGraph::nearest(QPointF mapPoint, const int* street) const
{
    // Distances are compared in map pixels, while offsets are in metres.
    std::optional<StreetPosition> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t e = 0; e < m_edges.size(); ++e) {
        const StreetEdge& edge = m_edges[e];
        if (street && edge.street != *street)
            continue;
        double offset = 0;
        for (std::size_t i = 0; i + 1 < edge.points.size(); ++i) {
            const QPointF a = edge.points[i];
            const double t = nearestFractionOnSegment(mapPoint, a, edge.points[i + 1]);
            const QPointF point = pointOnSegment(a, edge.points[i + 1], t);
            const double distance = std::hypot(mapPoint.x() - point.x(), mapPoint.y() - point.y());
            const double segment = segmentMetres(a, edge.points[i + 1]);
            // Strictly nearer only, so on a tie the earlier edge or segment wins. For example, a
            // click exactly on a node keeps the first edge listed there.
            if (distance < bestDistance) {
                bestDistance = distance;
                // The metres of this edge's earlier segments, plus the fraction of this one.
                best = StreetPosition{int(e), offset + segment * t, point};
            }
            offset += segment;
        }
    }
    return best;
}

StreetPosition StreetGraph::position(int edge, double offset) const
{
    const std::vector<QPointF>& p = m_edges.at(edge).points;
    offset = std::clamp(offset, 0.0, m_edges[edge].length);
    // The last point exactly, not as summed up again, so that stretches of
    // neighbouring edges meet at their node.
    if (offset == m_edges[edge].length)
        return {edge, offset, p.back()};
    double walked = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const double segment = segmentMetres(p[i], p[i + 1]);
        // A segment of no length, from a repeated point, is passed over, so there is no division
        // by zero.
        if (offset <= walked + segment && segment > 0)
            return {edge, offset, pointOnSegment(p[i], p[i + 1], (offset - walked) / segment)};
        walked += segment;
    }
    // Reached when the summed segments fall just short of the stored length through rounding.
    return {edge, offset, p.back()};
}

std::vector<QPointF> StreetGraph::stretch(int edge, double from, double to) const
{
    if (from > to) {
        // Built in the forward direction and then reversed, so both directions give the same
        // points.
        std::vector<QPointF> points = stretch(edge, to, from);
        std::reverse(points.begin(), points.end());
        return points;
    }
    const std::vector<QPointF>& p = m_edges.at(edge).points;
    std::vector<QPointF> points{position(edge, from).point};
    double walked = 0;
    // Only interior points are tested: walked is point i's distance from the edge's start. The
    // strict bounds leave the ends to position(). For example, with points at 0, 10 and 25 metres,
    // stretch(e, 5, 20) gives position(5), p[1] and position(20).
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        walked += segmentMetres(p[i - 1], p[i]);
        if (walked > from && walked < to)
            points.push_back(p[i]);
    }
    points.push_back(position(edge, to).point);
    return points;
}
