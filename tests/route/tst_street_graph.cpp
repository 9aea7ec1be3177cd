// The street graph: how a small grid is cut into edges at its crossings and
// its T-junction, the place nearest to a point, and on the town itself that
// every crossing of two centre lines is a junction, that a street ending in
// another's corridor is joined to it there, and that every named street can
// be reached from every other.

#include "StreetGridFixture.h"

#include "base/AppError.h"
#include "base/FileReading.h"
#include "base/StreetCatalogue.h"
#include "base/TownModel.h"
#include "route/StreetGraph.h"
#include "route/StreetJunctions.h"
#include "route/StreetRoute.h"

#include <QtTest>

#include <cmath>
#include <optional>
#include <set>

namespace {

// Parses the town's street plan from the embedded resource, giving the file name as the second
// argument.
TownModel townModel()
{
    return parseTownModel(embeddedBytes(QStringLiteral(":/data/town/streets.txt")), QStringLiteral("streets.txt"));
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The nearest point of a segment to a point.
QPointF nearestOnSegment(QPointF p, QPointF a, QPointF b)
{
    // Projects p onto the segment and clamps the projection into the segment. For p=(150,90),
    // a=(100,100), b=(300,100): d=(200,0), squared=40000, dot((50,-10),(200,0))=10000, t=0.25, so
    // the result is (150,100).
    const QPointF d = b - a;
    const double squared = QPointF::dotProduct(d, d);
    // A segment of zero length (a == b) has nothing to project onto, so t is 0 and a itself is
    // returned.
    const double t = squared > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / squared, 0.0, 1.0) : 0.0;
    return a + d * t;
}

// The nearest point of an item's centre line to a point.
QPointF nearestOnItem(QPointF p, const TownItem& item)
{
    // Starts at infinity so that the first segment's point always wins. An item with fewer than
    // two points returns (inf, inf), whose distance from any point is infinite.
    QPointF best(INFINITY, INFINITY);
    for (std::size_t i = 0; i + 1 < item.points.size(); ++i) {
        const QPointF a(item.points[i].x, item.points[i].y), b(item.points[i + 1].x, item.points[i + 1].y);
        const QPointF q = nearestOnSegment(p, a, b);
        if (distance(p, q) < distance(p, best))
            best = q;
    }
    return best;
}

// The point where two segments cross strictly inside both, if they do.
std::optional<QPointF> properCrossing(QPointF p1, QPointF p2, QPointF q1, QPointF q2)
{
    // d is the cross product of the two directions. t and u are the crossing's fractions along p
    // and q. For p (0,0)-(2,0) and q (1,-1)-(1,1): d=4, t=2/4, u=2/4, so they cross at (1,0).
    const QPointF r = p2 - p1, s = q2 - q1, w = q1 - p1;
    const double d = r.x() * s.y() - r.y() * s.x();
    // Parallel segments, collinear overlaps included, never count as a crossing.
    if (d == 0)
        return std::nullopt;
    const double t = (w.x() * s.y() - w.y() * s.x()) / d, u = (w.x() * r.y() - w.y() * r.x()) / d;
    // The strict bounds leave out meetings at a segment's end, so T-junctions and shared vertices
    // are not crossings here.
    if (t <= 0 || t >= 1 || u <= 0 || u >= 1)
        return std::nullopt;
    return p1 + r * t;
}

} // namespace

class TestStreetGraph : public QObject {
    Q_OBJECT

private:
    // Loaded once in initTestCase and shared by the town tests; m_graph is the loaded graph that
    // those tests check against m_town's street lines.
    TownModel m_town;
    StreetGraph m_graph;

private slots:
    void initTestCase()
    {
        m_town = townModel();
        m_graph = StreetGraph::load();
    }

    // One row per edge the small grid must have, with street 0 for the unnamed road. Row 6 ends at
    // y=108 and an 8-long edge of street 6 links it to street 1 at y=100. Street 7 starts 13 past
    // street 5 and stays unlinked.
    void gridEdges_data()
    {
        QTest::addColumn<int>("street");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<double>("length");
        QTest::newRow("1 up to 4") << 1 << QPointF(100, 100) << QPointF(300, 100) << 200.0;
        QTest::newRow("1 from 4 to the link") << 1 << QPointF(300, 100) << QPointF(400, 100) << 100.0;
        QTest::newRow("1 from the link to 5") << 1 << QPointF(400, 100) << QPointF(500, 100) << 100.0;
        QTest::newRow("2 up to the road") << 2 << QPointF(100, 300) << QPointF(200, 300) << 100.0;
        QTest::newRow("2 from the road to 4") << 2 << QPointF(200, 300) << QPointF(300, 300) << 100.0;
        QTest::newRow("2 from 4 to 6") << 2 << QPointF(300, 300) << QPointF(400, 300) << 100.0;
        QTest::newRow("2 from 6 to 5") << 2 << QPointF(400, 300) << QPointF(500, 300) << 100.0;
        QTest::newRow("3 past the corner") << 3 << QPointF(100, 94) << QPointF(100, 100) << 6.0;
        QTest::newRow("3 corner to corner") << 3 << QPointF(100, 100) << QPointF(100, 300) << 200.0;
        QTest::newRow("4 past 1") << 4 << QPointF(300, 50) << QPointF(300, 100) << 50.0;
        QTest::newRow("4 between 1 and 2") << 4 << QPointF(300, 100) << QPointF(300, 300) << 200.0;
        QTest::newRow("4 past 2") << 4 << QPointF(300, 300) << QPointF(300, 350) << 50.0;
        QTest::newRow("5 corner to corner") << 5 << QPointF(500, 100) << QPointF(500, 300) << 200.0;
        QTest::newRow("6 to its end") << 6 << QPointF(400, 300) << QPointF(400, 108) << 192.0;
        QTest::newRow("6 linked to 1") << 6 << QPointF(400, 108) << QPointF(400, 100) << 8.0;
        QTest::newRow("unnamed, off 2") << 0 << QPointF(200, 300) << QPointF(200, 400) << 100.0;
        QTest::newRow("unnamed, round the corner") << 0 << QPointF(200, 400) << QPointF(350, 400) << 150.0;
        QTest::newRow("7 alone") << 7 << QPointF(513, 200) << QPointF(700, 200) << 187.0;
    }
    // Looks for an edge joining the row's two nodes in either order, because the order of from and
    // to is not fixed.
    void gridEdges()
    {
        QFETCH(int, street);
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(double, length);
        const StreetGraph graph(streetGridModel());
        int found = 0;
        for (const StreetEdge& edge : graph.edges()) {
            // Edges name their end nodes by index into nodes().
            const QPointF first = graph.nodes()[edge.from], last = graph.nodes()[edge.to];
            if (!((first == a && last == b) || (first == b && last == a)))
                continue;
            ++found;
            QCOMPARE(edge.street, street);
            // QCOMPARE on doubles compares fuzzily, so a length computed from coordinates still
            // matches the whole numbers in the rows.
            QCOMPARE(edge.length, length);
            // The edge's polyline runs from its from node to its to node, in the edge's own
            // direction.
            QCOMPARE(edge.points.front(), first);
            QCOMPARE(edge.points.back(), last);
        }
        // Exactly one match: this catches both a missing edge and an edge duplicated between the
        // same two nodes.
        QCOMPARE(found, 1);
    }

    // Nothing but the edges of gridEdges' rows, one for each.
    void gridHasNoOtherEdge()
    {
        // 18 is the number of rows in gridEdges_data. Since each row is found exactly once, the
        // grid has those edges and no others.
        QCOMPARE(StreetGraph(streetGridModel()).edges().size(), std::size_t(18));
    }

    // Between (290,150) and the two streets, street 4 at x=300 is 10 away and street 3 at x=100 is
    // 190 away. For (420,104), street 1 is 4 away and the link at x=400 is 20 away.
    void nearestPosition_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("onStreet");  // -1: any street
        QTest::addColumn<int>("street");
        QTest::addColumn<QPointF>("nearest");
        QTest::newRow("beside a street") << QPointF(150, 90) << -1 << 1 << QPointF(150, 100);
        QTest::newRow("a house front on its edge") << QPointF(250, 110) << 1 << 1 << QPointF(250, 100);
        QTest::newRow("between two streets") << QPointF(290, 150) << -1 << 4 << QPointF(300, 150);
        QTest::newRow("on the farther street asked for") << QPointF(290, 150) << 3 << 3 << QPointF(100, 150);
        // The point lies past the end of street 7, so the clamped projection lands on the end
        // (700,200).
        QTest::newRow("past a line's end") << QPointF(720, 210) << -1 << 7 << QPointF(700, 200);
        QTest::newRow("nearer a street than the link") << QPointF(420, 104) << -1 << 1 << QPointF(420, 100);
        QTest::newRow("the unnamed road") << QPointF(195, 390) << -1 << 0 << QPointF(200, 390);
    }
    void nearestPosition()
    {
        QFETCH(QPointF, point);
        QFETCH(int, onStreet);
        QFETCH(int, street);
        QFETCH(QPointF, nearest);
        const StreetGraph graph(streetGridModel());
        const std::optional<StreetPosition> place =
            onStreet < 0 ? graph.nearestPosition(point) : graph.nearestPosition(point, onStreet);
        QVERIFY(place);
        QCOMPARE(graph.edges()[place->edge].street, street);
        QCOMPARE(place->point, nearest);
        // The offset names the same point.
        QVERIFY(distance(graph.position(place->edge, place->offset).point, nearest) < 1e-9);
    }

    // Two streets drawn along one straight line for a stretch share it: each
    // is cut where the other ends, and a way leads from one to the other.
    void overlappingLinesShareTheirStretch()
    {
        // Street 1 covers x 100 to 300 and street 2 covers 400 to 200, so x 200 to 300 is drawn by
        // both.
        const StreetGraph graph(parseTownModel("street 1 20 : 100,100 300,100\n"
                                               "street 2 20 : 400,100 200,100\n",
                                               QStringLiteral("overlap")));
        QStringList edges;
        for (const StreetEdge& edge : graph.edges()) {
            const QPointF a = graph.nodes()[edge.from], b = graph.nodes()[edge.to];
            // Each edge is labelled by street and by its x range smallest first; sorting the
            // labels makes the comparison independent of edge order and direction.
            edges << QStringLiteral("%1: %2-%3").arg(edge.street).arg(std::min(a.x(), b.x())).arg(std::max(a.x(), b.x()));
        }
        edges.sort();
        // Each street is split at the other's end (x 200 and 300), so both streets have an edge
        // over the shared stretch.
        QCOMPARE(edges, QStringList({"1: 100-200", "1: 200-300", "2: 200-300", "2: 300-400"}));
        const Route route = shortestRoute(graph, *graph.nearestPosition(QPointF(150, 100), 1),
                                          *graph.nearestPosition(QPointF(350, 100), 2));
        QVERIFY(route.found);
        // From x=150 on street 1 to x=350 on street 2 the way runs straight along the line: 200 m,
        // changing street at a shared node.
        QCOMPARE(route.length, 200.0);
    }

    void aPointFarBeyondThePlanIsRefused()
    {
        const TownModel far = parseTownModel("street 1 20 : 100,100 2000000000,100\n", QStringLiteral("far"));
        // Building the graph from a plan with a coordinate of two thousand million throws
        // AppError.
        QVERIFY_THROWS_EXCEPTION(AppError, StreetGraph{far});
    }

    void noPositionWithoutTheStreet()
    {
        const StreetGraph graph(streetGridModel());
        QVERIFY(!graph.nearestPosition(QPointF(100, 100), 99));
        // A street id with no edges, or a default-constructed graph with no edges at all, yields
        // no position.
        QVERIFY(!StreetGraph().nearestPosition(QPointF(100, 100)));
    }

    // Every point where two centre lines of the town cross is a node that
    // edges of both streets meet at.
    void townCrossingsAreJunctions()
    {
        // Each unordered pair of street lines is checked once (j > i), segment against segment;
        // the segments of a single line are not checked against each other.
        const std::vector<const TownItem*> lines = m_town.layer(TownLayer::Street);
        int crossings = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                const std::vector<ModelPoint>& p = lines[i]->points;
                const std::vector<ModelPoint>& q = lines[j]->points;
                for (std::size_t k = 0; k + 1 < p.size(); ++k) {
                    for (std::size_t m = 0; m + 1 < q.size(); ++m) {
                        const std::optional<QPointF> x =
                            properCrossing(QPointF(p[k].x, p[k].y), QPointF(p[k + 1].x, p[k + 1].y),
                                           QPointF(q[m].x, q[m].y), QPointF(q[m + 1].x, q[m + 1].y));
                        if (!x)
                            continue;
                        ++crossings;
                        std::set<int> streets;
                        // Collects the streets of every edge that has an end node within 1e-6 of
                        // the crossing; both lines' streets must be among them.
                        for (const StreetEdge& edge : m_graph.edges())
                            for (const int node : {edge.from, edge.to})
                                if (distance(m_graph.nodes()[node], *x) < 1e-6)
                                    streets.insert(edge.street);
                        QVERIFY2(streets.count(lines[i]->streetId) && streets.count(lines[j]->streetId),
                                 qPrintable(QStringLiteral("%1 and %2 at (%3, %4)")
                                                .arg(lines[i]->where, lines[j]->where)
                                                .arg(x->x())
                                                .arg(x->y())));
                    }
                }
            }
        }
        // Guards against passing vacuously, for example if the street layer were empty or no
        // crossing were detected.
        QVERIFY(crossings > 100);
    }

    // A street that ends inside another's corridor (up to the slack beyond
    // it) is joined to it there: the way from its end to the other centre
    // line stays within the corridor, rather than going round a block.
    void townEndsInCorridorsAreJoined()
    {
        const std::vector<const TownItem*> lines = m_town.layer(TownLayer::Street);
        int joined = 0;
        for (const TownItem* line : lines) {
            for (const ModelPoint end : {line->points.front(), line->points.back()}) {
                const QPointF endPoint(end.x, end.y);
                for (const TownItem* other : lines) {
                    // The corridor is half the other street's width plus JoinSlack. For a width of
                    // 20 the reach is 10 + JoinSlack.
                    const double reach = other->width / 2.0 + JoinSlack;
                    const QPointF onOther = nearestOnItem(endPoint, *other);
                    // Ends farther than the reach from the other centre line are skipped, and so
                    // are items without a segment, whose nearest point lies at infinity.
                    if (other == line || distance(endPoint, onOther) > reach)
                        continue;
                    // Both positions come from the search over every street, so they may land on
                    // any street's edge, not only the two lines being tested.
                    const std::optional<StreetPosition> from = m_graph.nearestPosition(endPoint);
                    const std::optional<StreetPosition> to = m_graph.nearestPosition(onOther);
                    QVERIFY(from && to);
                    const Route route = shortestRoute(m_graph, *from, *to);
                    // The way may be at most twice the reach; a way that goes round a block would
                    // be far longer.
                    QVERIFY2(route.found && route.length <= 2 * reach,
                             qPrintable(QStringLiteral("%1: end (%2, %3) into %4, %5 m")
                                            .arg(line->where)
                                            .arg(end.x)
                                            .arg(end.y)
                                            .arg(other->where)
                                            .arg(route.length)));
                    ++joined;
                }
            }
        }
        // As in the crossings test, this requires that enough joins were actually checked.
        QVERIFY(joined > 100);
    }

    // From Ленина, a walk over the edge list reaches every street of the
    // catalogue: so each named street can be reached from every other.
    void everyNamedStreetIsReached()
    {
        // Builds an undirected adjacency list from the edges. The walk starts at the from node of
        // the first edge of street 2.
        std::vector<std::vector<int>> around(m_graph.nodes().size());
        std::vector<int> queue;
        for (const StreetEdge& edge : m_graph.edges()) {
            around[edge.from].push_back(edge.to);
            around[edge.to].push_back(edge.from);
            if (edge.street == 2 && queue.empty())
                queue.push_back(edge.from);
        }
        QVERIFY(!queue.empty());
        // A node is marked when it is pushed, so it enters the stack at most once. Popping from
        // the back makes this a depth-first walk; the order does not change what is reached.
        std::vector<bool> reached(m_graph.nodes().size());
        reached[queue.front()] = true;
        while (!queue.empty()) {
            const int node = queue.back();
            queue.pop_back();
            for (const int next : around[node])
                if (!reached[next])
                    reached[next] = true, queue.push_back(next);
        }
        QStringList notReached;
        const StreetCatalogue catalogue = StreetCatalogue::load();
        for (const StreetRow& row : catalogue.rows()) {
            // A catalogue street fails if it has no edge at all (any stays false) or if an end
            // node of any of its edges was not reached.
            bool any = false, all = true;
            for (const StreetEdge& edge : m_graph.edges()) {
                if (edge.street != row.street)
                    continue;
                any = true;
                all = all && reached[edge.from] && reached[edge.to];
            }
            if (!any || !all)
                notReached << QStringLiteral("%1 %2").arg(row.street).arg(row.name);
        }
        // Comparing the joined names against an empty string puts every failing street into the
        // failure message.
        QCOMPARE(notReached.join(QStringLiteral(", ")), QString());
    }
};

QTEST_MAIN(TestStreetGraph)
#include "tst_street_graph.moc"
