#include "route/StreetJunctions.h"

#include "base/SegmentPoint.h"

#include <algorithm>
#include <limits>

namespace {

// Crossing points found from different pairs of segments through one point
// differ in the last bits only; closer than this they are one node.
constexpr double kSameNode = 1e-6;

long long cross(long long ax, long long ay, long long bx, long long by)
{
    return ax * by - ay * bx;
}

QPointF pointF(ModelPoint p)
{
    return QPointF(p.x, p.y);
}

// Squared, so that the many comparisons of building the graph take no root.
double squaredDistance(QPointF a, QPointF b)
{
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

QPointF along(ModelPoint a, ModelPoint b, double t)
{
    return pointOnSegment(pointF(a), pointF(b), t);
}

class JunctionFinder {
public:
    explicit JunctionFinder(const std::vector<CentreLine>& lines) : m_lines(lines)
    {
        m_result.cuts.resize(lines.size());
    }

    StreetJunctions find()
    {
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const std::vector<ModelPoint>& p = m_lines[i].points;
            cut(int(i), 0, 0.0, pointF(p.front()));
            cut(int(i), int(p.size()) - 2, 1.0, pointF(p.back()));
        }
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            for (std::size_t j = i; j < m_lines.size(); ++j)
                crossLines(int(i), int(j));
        // Ends are linked only once every crossing is known, so that a line
        // that already crosses the one its end stands in is left as it is.
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            linkEnd(int(i), 0);
            linkEnd(int(i), int(m_lines[i].points.size()) - 1);
        }
        for (std::vector<LineCut>& cuts : m_result.cuts)
            std::sort(cuts.begin(), cuts.end(), [](const LineCut& a, const LineCut& b) {
                return a.segment != b.segment ? a.segment < b.segment : a.t < b.t;
            });
        return std::move(m_result);
    }

private:
    int nodeAt(QPointF point)
    {
        std::vector<QPointF>& nodes = m_result.nodes;
        for (std::size_t n = 0; n < nodes.size(); ++n)
            if (squaredDistance(nodes[n], point) < kSameNode * kSameNode)
                return int(n);
        nodes.push_back(point);
        return int(nodes.size()) - 1;
    }

    int cut(int line, int segment, double t, QPointF point)
    {
        const int node = nodeAt(point);
        m_result.cuts[line].push_back({segment, t, node});
        return node;
    }

    void crossLines(int i, int j)
    {
        const std::vector<ModelPoint>& a = m_lines[i].points;
        const std::vector<ModelPoint>& b = m_lines[j].points;
        for (int k = 0; k + 1 < int(a.size()); ++k) {
            // A line's neighbouring segments share their point and do not cross.
            for (int m = i == j ? k + 2 : 0; m + 1 < int(b.size()); ++m)
                crossSegments(i, k, j, m);
        }
    }

    // Exact in whole numbers: the model's points are whole map pixels, so
    // whether two segments meet, and whether at one of their ends, is decided
    // without rounding.
    void crossSegments(int i, int k, int j, int m)
    {
        const ModelPoint p1 = m_lines[i].points[k], p2 = m_lines[i].points[k + 1];
        const ModelPoint q1 = m_lines[j].points[m], q2 = m_lines[j].points[m + 1];
        if (std::max(p1.x, p2.x) < std::min(q1.x, q2.x) || std::max(q1.x, q2.x) < std::min(p1.x, p2.x) ||
            std::max(p1.y, p2.y) < std::min(q1.y, q2.y) || std::max(q1.y, q2.y) < std::min(p1.y, p2.y))
            return;
        const long long rx = p2.x - p1.x, ry = p2.y - p1.y, sx = q2.x - q1.x, sy = q2.y - q1.y;
        const long long wx = q1.x - p1.x, wy = q1.y - p1.y;
        if ((rx == 0 && ry == 0) || (sx == 0 && sy == 0))
            return;  // a repeated point: the renderer draws no band for it either
        long long d = cross(rx, ry, sx, sy), tn = cross(wx, wy, sx, sy), un = cross(wx, wy, rx, ry);
        if (d == 0) {
            if (un == 0)
                overlap(i, k, j, m);
            return;
        }
        if (d < 0) {
            d = -d;
            tn = -tn;
            un = -un;
        }
        if (tn < 0 || tn > d || un < 0 || un > d)
            return;
        const double t = double(tn) / double(d), u = double(un) / double(d);
        // Where the meeting is at a segment's end, that end is the point itself.
        const QPointF point = tn == 0   ? pointF(p1)
                              : tn == d ? pointF(p2)
                              : un == 0 ? pointF(q1)
                              : un == d ? pointF(q2)
                                        : along(p1, p2, t);
        const int node = cut(i, k, t, point);
        m_result.cuts[j].push_back({m, u, node});
    }

    // Two segments along one straight line: each is cut where the other ends
    // within it.
    void overlap(int i, int k, int j, int m)
    {
        const auto endsWithin = [this](int line, int segment, int otherLine, int otherSegment) {
            const ModelPoint a = m_lines[line].points[segment], b = m_lines[line].points[segment + 1];
            const long long dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
            for (int end = 0; end < 2; ++end) {
                const ModelPoint e = m_lines[otherLine].points[otherSegment + end];
                const long long dot = (e.x - a.x) * dx + (e.y - a.y) * dy;
                if (dot < 0 || dot > squared)
                    continue;
                const int node = cut(line, segment, double(dot) / double(squared), pointF(e));
                m_result.cuts[otherLine].push_back({otherSegment, double(end), node});
            }
        };
        endsWithin(i, k, j, m);
        endsWithin(j, m, i, k);
    }

    bool meetNear(int i, int j, QPointF end, double reach) const
    {
        for (const LineCut& a : m_result.cuts[i]) {
            if (squaredDistance(m_result.nodes[a.node], end) > reach * reach)
                continue;
            for (const LineCut& b : m_result.cuts[j])
                if (b.node == a.node)
                    return true;
        }
        return false;
    }

    void linkEnd(int i, int endIndex)
    {
        const QPointF end = pointF(m_lines[i].points[endIndex]);
        int nearestLine = -1, nearestSegment = 0;
        double nearest = std::numeric_limits<double>::infinity(), nearestT = 0;  // squared
        for (int j = 0; j < int(m_lines.size()); ++j) {
            if (j == i)
                continue;
            const std::vector<ModelPoint>& q = m_lines[j].points;
            const double reach = m_lines[j].halfWidth + JoinSlack;
            for (int m = 0; m + 1 < int(q.size()); ++m) {
                const double t = nearestFractionOnSegment(end, pointF(q[m]), pointF(q[m + 1]));
                const double d = squaredDistance(end, along(q[m], q[m + 1], t));
                if (d <= reach * reach && d < nearest) {
                    nearest = d;
                    nearestLine = j;
                    nearestSegment = m;
                    nearestT = t;
                }
            }
        }
        if (nearestLine < 0 || nearest < kSameNode * kSameNode)
            return;  // stands clear of every corridor, or meets a line as a touch
        if (meetNear(i, nearestLine, end, m_lines[nearestLine].halfWidth + JoinSlack))
            return;
        const ModelPoint a = m_lines[nearestLine].points[nearestSegment];
        const ModelPoint b = m_lines[nearestLine].points[nearestSegment + 1];
        const int to = cut(nearestLine, nearestSegment, nearestT, along(a, b, nearestT));
        m_result.links.push_back({m_lines[i].street, nodeAt(end), to});
    }

    const std::vector<CentreLine>& m_lines;
    StreetJunctions m_result;
};

} // namespace

StreetJunctions findJunctions(const std::vector<CentreLine>& lines)
{
    return JunctionFinder(lines).find();
}
