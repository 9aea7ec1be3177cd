// Turns at a junction: a street comes into it and another leaves it in every
// direction, on the map, whose y grows downwards; the turn is read from the
// legs of the way from the one street's start to the other's end.

#include "base/TownModel.h"
#include "route/StreetGraph.h"
#include "route/StreetRoute.h"

#include <QtTest>

Q_DECLARE_METATYPE(Turn)

namespace {

QPointF pointOf(const QString& text)
{
    const QStringList xy = text.split(QLatin1Char(','));
    return QPointF(xy[0].toDouble(), xy[1].toDouble());
}

} // namespace

class TestRouteTurns : public QObject {
    Q_OBJECT

private slots:
    void turnAtAJunction_data()
    {
        QTest::addColumn<QString>("coming");   // street 1, ending at the junction
        QTest::addColumn<QString>("leaving");  // street 2, starting there
        QTest::addColumn<Turn>("turn");
        // Northwards: up the map, y falling.
        const QString north = QStringLiteral("500,800 500,500");
        QTest::newRow("north, on north") << north << "500,500 500,200" << Turn::Straight;
        QTest::newRow("north, 10° right") << north << "500,500 552,205" << Turn::Straight;
        QTest::newRow("north, 10° left") << north << "500,500 448,205" << Turn::Straight;
        QTest::newRow("north, 30° right") << north << "500,500 650,240" << Turn::SlightRight;
        QTest::newRow("north, 30° left") << north << "500,500 350,240" << Turn::SlightLeft;
        QTest::newRow("north, 70° right") << north << "500,500 782,397" << Turn::Right;
        QTest::newRow("north, east") << north << "500,500 800,500" << Turn::Right;
        QTest::newRow("north, west") << north << "500,500 200,500" << Turn::Left;
        QTest::newRow("north, 120° left") << north << "500,500 240,650" << Turn::Left;
        QTest::newRow("north, 165° right") << north << "500,500 578,790" << Turn::UTurn;
        QTest::newRow("north, 165° left") << north << "500,500 422,790" << Turn::UTurn;
        // Eastwards, southwards and westwards: right is south, west and north.
        const QString east = QStringLiteral("200,500 500,500");
        QTest::newRow("east, south") << east << "500,500 500,800" << Turn::Right;
        QTest::newRow("east, north") << east << "500,500 500,200" << Turn::Left;
        QTest::newRow("east, 30° up") << east << "500,500 760,350" << Turn::SlightLeft;
        const QString south = QStringLiteral("500,200 500,500");
        QTest::newRow("south, west") << south << "500,500 200,500" << Turn::Right;
        QTest::newRow("south, east") << south << "500,500 800,500" << Turn::Left;
        const QString west = QStringLiteral("800,500 500,500");
        QTest::newRow("west, north") << west << "500,500 500,200" << Turn::Right;
        QTest::newRow("west, south") << west << "500,500 500,800" << Turn::Left;
        // The last 7 m bend 45° to the right before the junction, and the way
        // goes on north: over the last 20 m that is some 16°, straight on
        // (the last segment alone would make it a slight left).
        QTest::newRow("a bend just before the junction")
            << "500,800 500,505 505,500" << "505,500 505,200" << Turn::Straight;
        // A street that turns east 10 m after the junction leaves it, over
        // its first 20 m, at 45°: a slight right, though it starts straight on.
        QTest::newRow("a bend just after the junction") << north << "500,500 500,490 800,490" << Turn::SlightRight;
    }
    void turnAtAJunction()
    {
        QFETCH(QString, coming);
        QFETCH(QString, leaving);
        QFETCH(Turn, turn);
        const StreetGraph graph(parseTownModel(
            QStringLiteral("street 1 20 : %1\nstreet 2 20 : %2\n").arg(coming, leaving).toUtf8(), "junction"));
        const std::optional<StreetPosition> from = graph.nearestPosition(pointOf(coming.section(' ', 0, 0)), 1);
        const std::optional<StreetPosition> to = graph.nearestPosition(pointOf(leaving.section(' ', -1)), 2);
        QVERIFY(from && to);
        const Route route = shortestRoute(graph, *from, *to);
        QCOMPARE(route.legs.size(), std::size_t(2));
        QCOMPARE(route.legs[0].turn, Turn::None);
        QCOMPARE(route.legs[1].turn, turn);
    }
};

QTEST_MAIN(TestRouteTurns)
#include "tst_route_turns.moc"
