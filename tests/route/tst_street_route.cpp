// The shortest way: on the small grid against lengths worked out by hand, in
// both directions, with its legs and turns; on the town against a plain
// Bellman–Ford relaxation over the graph's list of edges.

#include "StreetGridFixture.h"

#include "base/AppError.h"
#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"
#include "route/StreetGraph.h"
#include "route/StreetRoute.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Each name starts with a space so that legsText can append it directly, as in "1 400 right".
// Turn::None gives nothing, so a leg without a turn shows only its street and metres. " ?" covers
// values outside the listed enumerators.
QString turnName(Turn turn)
{
    switch (turn) {
    case Turn::None: return QString();
    case Turn::Straight: return QStringLiteral(" straight");
    case Turn::SlightRight: return QStringLiteral(" slight-right");
    case Turn::SlightLeft: return QStringLiteral(" slight-left");
    case Turn::Right: return QStringLiteral(" right");
    case Turn::Left: return QStringLiteral(" left");
    case Turn::UTurn: return QStringLiteral(" u-turn");
    }
    return QStringLiteral(" ?");
}

// "3 20, 1 400 right": each leg's street, metres and the turn onto it.
QString legsText(const Route& route)
{
    QStringList legs;
    for (const RouteLeg& leg : route.legs)
        legs << QStringLiteral("%1 %2%3").arg(leg.street).arg(leg.length).arg(turnName(leg.turn));
    return legs.join(QStringLiteral(", "));
}

// Uses qFatal rather than QVERIFY, because a QVERIFY failure cannot return from a function that
// returns a value.
StreetPosition placeOn(const StreetGraph& graph, QPointF point, int street)
{
    const std::optional<StreetPosition> place = graph.nearestPosition(point, street);
    if (!place)
        qFatal("no street %d", street);
    return *place;
}

// What every way found must be: a line from the start to the end as long as
// the way, whose legs add up to it.
void checkLine(const Route& route, const StreetPosition& from, const StreetPosition& to)
{
    QVERIFY(route.found);
    QVERIFY(!route.points.empty());
    QCOMPARE(route.points.front(), from.point);
    // The first point must equal the start exactly; the last only has to come within 1e-9 of the
    // end.
    QVERIFY(std::hypot(route.points.back().x() - to.point.x(), route.points.back().y() - to.point.y()) < 1e-9);
    // The drawn line must measure the way's length, and so must the sum of its legs.
    QVERIFY(std::abs(polylineMetres(route.points) - route.length) < 1e-6);
    double legs = 0;
    for (const RouteLeg& leg : route.legs)
        legs += leg.length;
    QVERIFY(std::abs(legs - route.length) < 1e-6);
}

// The shortest distance between two places, relaxing the edges, split where
// the places lie, until nothing changes; written apart from the search.
double bellmanFord(const StreetGraph& graph, const StreetPosition& from, const StreetPosition& to)
{
    const double inf = std::numeric_limits<double>::infinity();
    // d holds the best distance to each node. The start edge's two nodes are seeded with how far
    // the start lies from each. With offset 30 on an edge of length 100, the from node gets 30 and
    // the to node 70, so offsets count from the edge's from node.
    std::vector<double> d(graph.nodes().size(), inf);
    const StreetEdge& first = graph.edges()[from.edge];
    d[first.from] = from.offset;
    d[first.to] = std::min(d[first.to], first.length - from.offset);
    // Every edge is relaxed in both directions, since edges can be walked either way. Lengths are
    // not negative, so the loop stops once a full pass changes nothing.
    for (bool changed = true; changed;) {
        changed = false;
        for (const StreetEdge& e : graph.edges()) {
            if (d[e.from] + e.length < d[e.to])
                d[e.to] = d[e.from] + e.length, changed = true;
            if (d[e.to] + e.length < d[e.from])
                d[e.from] = d[e.to] + e.length, changed = true;
        }
    }
    const StreetEdge& last = graph.edges()[to.edge];
    // The target is reached through either node of its edge, adding the part of that edge up to
    // the target.
    double best = std::min(d[last.from] + to.offset, d[last.to] + last.length - to.offset);
    // On a shared edge the direct stretch between the two offsets can be shorter than any way
    // through the nodes.
    if (from.edge == to.edge)
        best = std::min(best, std::abs(from.offset - to.offset));
    return best;
}

} // namespace

class TestStreetRoute : public QObject {
    Q_OBJECT

private slots:
    void gridRoutes_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<int>("fromStreet");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("toStreet");
        QTest::addColumn<double>("length");
        QTest::addColumn<QString>("legs");
        // Rows give the way's length worked out on the grid and its legs in legsText form.
        QTest::newRow("within one edge") << QPointF(150, 100) << 1 << QPointF(250, 100) << 1 << 100.0 << "1 100";
        QTest::newRow("within one edge, backwards")
            << QPointF(250, 100) << 1 << QPointF(150, 100) << 1 << 100.0 << "1 100";
        QTest::newRow("over a crossing, one leg")
            << QPointF(250, 100) << 1 << QPointF(350, 100) << 1 << 100.0 << "1 100";
        QTest::newRow("straight over two crossings")
            << QPointF(300, 60) << 4 << QPointF(300, 340) << 4 << 280.0 << "4 280";
        QTest::newRow("round a corner, left")
            << QPointF(100, 200) << 3 << QPointF(150, 300) << 2 << 150.0 << "3 100, 2 50 left";
        // Over street 1 the way is 20+400+150=570. Over street 2 it would be 180+400+50=630, so
        // the first is taken.
        QTest::newRow("the shorter side of the block")
            << QPointF(100, 120) << 3 << QPointF(500, 250) << 5 << 570.0 << "3 20, 1 400 right, 5 150 right";
        QTest::newRow("out of the T-junction, right")
            << QPointF(400, 200) << 6 << QPointF(450, 100) << 1 << 150.0 << "6 100, 1 50 right";
        QTest::newRow("out of the T-junction, left")
            << QPointF(400, 200) << 6 << QPointF(350, 100) << 1 << 150.0 << "6 100, 1 50 left";
        QTest::newRow("into the T-junction")
            << QPointF(450, 100) << 1 << QPointF(400, 250) << 6 << 200.0 << "1 50, 6 150 left";
        QTest::newRow("off the unnamed road")
            << QPointF(200, 380) << 0 << QPointF(250, 300) << 2 << 130.0 << "0 80, 2 50 right";
        QTest::newRow("two unnamed roads round a corner")
            << QPointF(200, 350) << 0 << QPointF(300, 400) << 0 << 150.0 << "0 50, 0 100 left";
        QTest::newRow("from a crossing") << QPointF(300, 100) << 1 << QPointF(300, 200) << 4 << 100.0 << "4 100";
        QTest::newRow("one place") << QPointF(150, 100) << 1 << QPointF(150, 100) << 1 << 0.0 << "";
        // (300,100) is one node on both streets, so the way is 0 m with no legs.
        QTest::newRow("one place, two edges") << QPointF(300, 100) << 1 << QPointF(300, 100) << 4 << 0.0 << "";
    }
    void gridRoutes()
    {
        QFETCH(QPointF, from);
        QFETCH(int, fromStreet);
        QFETCH(QPointF, to);
        QFETCH(int, toStreet);
        QFETCH(double, length);
        const StreetGraph graph(streetGridModel());
        const StreetPosition start = placeOn(graph, from, fromStreet), end = placeOn(graph, to, toStreet);
        const Route route = shortestRoute(graph, start, end);
        checkLine(route, start, end);
        QCOMPARE(route.length, length);
        // QTEST compares against the row's "legs" column.
        QTEST(legsText(route), "legs");
        // The way back is as long.
        const Route back = shortestRoute(graph, end, start);
        checkLine(back, end, start);
        QCOMPARE(back.length, length);
    }

    void noWayToAnUnconnectedStreet()
    {
        const StreetGraph graph(streetGridModel());
        const StreetPosition lone = placeOn(graph, QPointF(600, 200), 7);
        const StreetPosition other = placeOn(graph, QPointF(150, 100), 1);
        // Both directions must report no way, with no points and no legs.
        for (const Route& route : {shortestRoute(graph, lone, other), shortestRoute(graph, other, lone)}) {
            QVERIFY(!route.found);
            QVERIFY(route.points.empty());
            QVERIFY(route.legs.empty());
        }
        // Within the lone street a way is found.
        QCOMPARE(shortestRoute(graph, lone, placeOn(graph, QPointF(650, 200), 7)).length, 50.0);
    }

    // Refused with AppError: a default StreetPosition, an edge index equal to the number of edges,
    // and an offset past either end of its edge.
    void aPlaceOffTheGraphIsRefused()
    {
        const StreetGraph graph(streetGridModel());
        const StreetPosition good = placeOn(graph, QPointF(150, 100), 1);
        QVERIFY_THROWS_EXCEPTION(AppError, shortestRoute(graph, StreetPosition(), good));
        StreetPosition beyond = good;
        beyond.edge = int(graph.edges().size());
        QVERIFY_THROWS_EXCEPTION(AppError, shortestRoute(graph, good, beyond));
        StreetPosition past = good;
        past.offset = graph.edges()[good.edge].length + 1;
        QVERIFY_THROWS_EXCEPTION(AppError, shortestRoute(graph, past, good));
        past.offset = -1;
        QVERIFY_THROWS_EXCEPTION(AppError, shortestRoute(graph, good, past));
    }

    // Ways between houses all over the town (each front on its own street)
    // and between points picked on the map, as long as the relaxation says.
    void townRoutesAgainstBellmanFord()
    {
        const StreetGraph graph = StreetGraph::load();
        const HouseTable houses = HouseTable::load();
        std::vector<StreetPosition> places;
        // Takes every 97th house, each placed on its own street, plus four map points placed on
        // whatever street is nearest.
        for (std::size_t i = 0; i < houses.houses().size(); i += 97) {
            const House& house = houses.houses()[i];
            places.push_back(placeOn(graph, house.front, house.street));
        }
        for (const QPointF point : {QPointF(181, 2235), QPointF(3600, 1900), QPointF(860, 10), QPointF(1800, 1710)})
            places.push_back(*graph.nearestPosition(point));
        QVERIFY(places.size() > 20);
        int found = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const StreetPosition& from = places[i];
            // Pairs place i with place (i*7+3) mod n, giving a fixed spread of pairs across the
            // list.
            const StreetPosition& to = places[(i * 7 + 3) % places.size()];
            const Route route = shortestRoute(graph, from, to);
            const double expected = bellmanFord(graph, from, to);
            // The search must find a way exactly when the relaxation gives a finite distance.
            QCOMPARE(route.found, expected < std::numeric_limits<double>::infinity());
            if (!route.found)
                continue;
            ++found;
            checkLine(route, from, to);
            QVERIFY2(std::abs(route.length - expected) < 1e-6,
                     qPrintable(QStringLiteral("%1 m, %2 m expected").arg(route.length).arg(expected)));
            for (std::size_t k = 1; k < route.legs.size(); ++k)
                QVERIFY(route.legs[k].street != route.legs[k - 1].street || route.legs[k].street == 0);
        }
        QVERIFY(found > 20);
    }
};

QTEST_MAIN(TestStreetRoute)
#include "tst_street_route.moc"
