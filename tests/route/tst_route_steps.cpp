// A way in words: the steps of ways on the small grid and of ways put
// together leg by leg, the lengths they give, and the times on foot and by
// car.

#include "StreetGridFixture.h"

#include "base/StreetCatalogue.h"
#include "route/RouteSteps.h"
#include "route/StreetGraph.h"
#include "route/StreetRoute.h"
#include "route/TravelTime.h"

#include <QtTest>

// Checks routeSteps, which writes a Route as one line per leg plus an arrival line, and the
// distance and time texts. The grid rows get their route from StreetGraph and shortestRoute, while
// stepsOfLegs builds one by hand.
class TestRouteSteps : public QObject {
    Q_OBJECT

private slots:
    void stepsOfGridWays_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<int>("fromStreet");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("toStreet");
        QTest::addColumn<QStringList>("steps");
        // 20 m north up street 3 to the corner, 400 m east on street 1, 150 m south on street 5.
        // In every row the arrival line repeats the address given to routeSteps.
        QTest::newRow("round the block")
            << QPointF(100, 120) << 3 << QPointF(500, 250) << 5
            << QStringList{"пер. Кирпичный — 20 м", "направо на ул. Ленина — 400 м",
                           "направо на Буденовское шоссе — 150 м", "прибытие: Буденовское шоссе, 7"};
        // Street 0 has no catalogue name and reads проезд. The way runs 80 m north to street 2,
        // then turns right, east, for 50 m.
        QTest::newRow("off the road without a name")
            << QPointF(200, 380) << 0 << QPointF(250, 300) << 2
            << QStringList{"проезд — 80 м", "направо на ул. Гагарина — 50 м", "прибытие: Буденовское шоссе, 7"};
        // The two street-0 roads stay separate legs: 50 m south to (200,400), then left, east, for
        // 100 m.
        QTest::newRow("two roads without a name")
            << QPointF(200, 350) << 0 << QPointF(300, 400) << 0
            << QStringList{"проезд — 50 м", "налево на проезд — 100 м", "прибытие: Буденовское шоссе, 7"};
        // Street 6 reaches street 1 through its corridor, so the way goes west, then left down
        // street 6.
        QTest::newRow("into the T-junction")
            << QPointF(450, 100) << 1 << QPointF(400, 250) << 6
            << QStringList{"ул. Ленина — 50 м", "налево на ул. Мира — 150 м", "прибытие: Буденовское шоссе, 7"};
        // The crossings with streets 1 and 2 add no step: 340 − 60 gives 280 m in one line.
        QTest::newRow("straight over two crossings")
            << QPointF(300, 60) << 4 << QPointF(300, 340) << 4
            << QStringList{"просп. Строителей — 280 м", "прибытие: Буденовское шоссе, 7"};
        QTest::newRow("start and end at one place")
            << QPointF(150, 100) << 1 << QPointF(150, 100) << 1 << QStringList{"прибытие: Буденовское шоссе, 7"};
        // Street 7 ends outside street 5's corridor, so no way exists, and the single line has no
        // arrival after it.
        QTest::newRow("no way") << QPointF(600, 200) << 7 << QPointF(150, 100) << 1
                                << QStringList{"пути нет: эти улицы не связаны"};
    }
    void stepsOfGridWays()
    {
        QFETCH(QPointF, from);
        QFETCH(int, fromStreet);
        QFETCH(QPointF, to);
        QFETCH(int, toStreet);
        const StreetGraph graph(streetGridModel());
        // nearestPosition places each point on the given street; every row's points lie on their
        // streets, so the optionals are dereferenced.
        const Route route =
            shortestRoute(graph, *graph.nearestPosition(from, fromStreet), *graph.nearestPosition(to, toStreet));
        QTEST(routeSteps(route, streetGridCatalogue(), QStringLiteral("Буденовское шоссе, 7")), "steps");
    }

    // Every turn's words, and streets the catalogue does not name.
    void stepsOfLegs()
    {
        Route route;
        route.found = true;
        // Each leg is a street number of the loaded catalogue, its metres and the turn onto it.
        // Numbers 0 and 99 have no name there and read проезд, and the metres round to tens, 4 up
        // to 10 and 1234 down to 1230.
        route.legs = {{2, 347, Turn::None},        {10, 123, Turn::Straight}, {23, 80, Turn::SlightRight},
                      {0, 4, Turn::SlightLeft},    {82, 1234, Turn::Right},   {0, 95, Turn::Left},
                      {99, 30, Turn::UTurn}};
        const QStringList expected{
            "ул. Ленина — 350 м",          "прямо на ул. Гагарина — 120 м",     "чуть правее на пер. Кирпичный — 80 м",
            "чуть левее на проезд — 10 м", "направо на Буденовское шоссе — 1230 м", "налево на проезд — 100 м",
            "разворот на проезд — 30 м",   "прибытие: ул. Гагарина, 14"};
        QCOMPARE(routeSteps(route, StreetCatalogue::load(), QStringLiteral("ул. Гагарина, 14")), expected);
    }

    void stepDistance_data()
    {
        QTest::addColumn<double>("metres");
        QTest::addColumn<QString>("text");
        // Metres round to the nearest ten with halves going up, and a few metres still give 10.
        QTest::newRow("a few metres") << 0.3 << "10 м";
        QTest::newRow("under 15") << 14.9 << "10 м";
        QTest::newRow("15 goes up") << 15.0 << "20 м";
        QTest::newRow("a block") << 347.0 << "350 м";
        QTest::newRow("up to a kilometre") << 995.0 << "1000 м";
        QTest::newRow("across the town") << 3456.0 << "3460 м";
    }
    void stepDistance()
    {
        QFETCH(double, metres);
        QTEST(::stepDistance(metres), "text");
    }

    void durationText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // Under 60 s reads меньше минуты. Minutes round to the nearest with halves up, so 89 s is
        // 1 and 90 s is 2. From 3570 s the rounded 60 minutes read as hours, with minutes in two
        // digits after them: 3900 s gives 1 ч 05 мин.
        QTest::newRow("none") << 0.0 << "меньше минуты";
        QTest::newRow("just under a minute") << 59.9 << "меньше минуты";
        QTest::newRow("a minute") << 60.0 << "1 мин";
        QTest::newRow("a minute and a half less a second") << 89.0 << "1 мин";
        QTest::newRow("a minute and a half") << 90.0 << "2 мин";
        QTest::newRow("twelve minutes") << 720.0 << "12 мин";
        QTest::newRow("just under 59 and a half") << 3569.0 << "59 мин";
        QTest::newRow("59 and a half is the hour") << 3570.0 << "1 ч";
        QTest::newRow("an hour and five minutes") << 3900.0 << "1 ч 05 мин";
        QTest::newRow("two and a half hours") << 9000.0 << "2 ч 30 мин";
    }
    void durationText()
    {
        QFETCH(double, seconds);
        QTEST(::durationText(seconds), "text");
    }

    void travelTimes_data()
    {
        QTest::addColumn<double>("metres");
        QTest::addColumn<QString>("walking");
        QTest::addColumn<QString>("driving");
        // 5 km/h is 12 minutes a kilometre; 30 km/h two.
        QTest::newRow("no way at all") << 0.0 << "меньше минуты" << "меньше минуты";
        // 100 m on foot take 72 s, 1 мин, and by car 12 s. 3600 m take 43.2 and 7.2 minutes, and
        // 5400 m on foot take 64.8 minutes, written 1 ч 05 мин.
        QTest::newRow("a block") << 100.0 << "1 мин" << "меньше минуты";
        QTest::newRow("a kilometre") << 1000.0 << "12 мин" << "2 мин";
        QTest::newRow("across the town") << 3600.0 << "43 мин" << "7 мин";
        QTest::newRow("five kilometres") << 5000.0 << "1 ч" << "10 мин";
        QTest::newRow("five and a half") << 5400.0 << "1 ч 05 мин" << "11 мин";
    }
    void travelTimes()
    {
        QFETCH(double, metres);
        QTEST(walkingTime(metres), "walking");
        QTEST(drivingTime(metres), "driving");
    }
};

QTEST_MAIN(TestRouteSteps)
#include "tst_route_steps.moc"
