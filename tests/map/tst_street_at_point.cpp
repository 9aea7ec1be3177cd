// The street under a map point: the rules on a small model of a few streets,
// then the town itself against the corridors its renderer paints and against
// the rendered map.

#include "IndexedCanvas.h"

#include "base/AppError.h"
#include "base/TsvTable.h"
#include "map/MapBitmap.h"
#include "base/StreetAtPoint.h"
#include "base/StreetCatalogue.h"
#include "base/TownModel.h"

#include <QFile>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Five streets on a 400 x 300 map: 5 across, 6 down through it with a bend,
// an unnamed road with 7 across it down to the bottom edge, and 9 running
// out of the map on the right; a building stands on 5.
const QByteArray kFixture = "street 5 20 : 100,100 300,100\n"
                            "street 6 10 : 200,0 200,160 260,220\n"
                            "street 0 30 : 100,250 300,250\n"
                            "street 7 10 : 150,240 150,300\n"
                            "street 9 10 : 300,150 420,150\n"
                            "building : 120,95 140,95 140,105 120,105\n";
const QSize kFixtureMap(400, 300);

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TownModel dataModel(const char* file)
{
    const QString path = QStringLiteral(TALV_DATA_DIR "/town/") + QLatin1String(file);
    return parseTownModel(readFile(path), QLatin1String(file));
}

// The corridors of the numbered streets as the renderer paints them, each
// pixel marked with the number of the street painted last over it, and the
// buildings over them.
IndexedCanvas paintedStreets(const TownModel& model, QSize map, bool reversed)
{
    IndexedCanvas canvas(map.width(), map.height(), 0);
    std::vector<const TownItem*> streets = model.layer(TownLayer::Street);
    if (reversed)
        std::reverse(streets.begin(), streets.end());
    for (const TownItem* street : streets)
        if (street->streetId != 0)
            canvas.strokePolyline(street->points, street->width, std::uint8_t(street->streetId));
    for (const TownItem* building : model.layer(TownLayer::Building))
        canvas.fillPolygon(building->points, 0);
    return canvas;
}

QString pointText(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

} // namespace

class TestStreetAtPoint : public QObject {
    Q_OBJECT

private:
    TownModel m_town;
    StreetAtPoint m_streets;
    QSize m_mapSize;

private slots:
    void initTestCase()
    {
        const MapBitmap map = MapBitmap::loadTownMap();
        m_mapSize = QSize(map.width(), map.height());
        m_town = dataModel("streets.txt");
        const TownModel buildings = dataModel("buildings.txt");
        QVERIFY(!buildings.layer(TownLayer::Building).empty());
        m_town.items.insert(m_town.items.end(), buildings.items.begin(), buildings.items.end());
        m_streets = StreetAtPoint::load(m_mapSize);
    }

    void rulesOnASmallModel_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("street");
        QTest::newRow("middle of a corridor") << QPoint(150, 100) << 5;
        QTest::newRow("inside the top edge") << QPoint(150, 90) << 5;
        QTest::newRow("past the top edge") << QPoint(150, 89) << 0;
        QTest::newRow("inside the bottom edge") << QPoint(150, 109) << 5;
        QTest::newRow("past the bottom edge") << QPoint(150, 110) << 0;
        QTest::newRow("first column of a square end") << QPoint(100, 100) << 5;
        QTest::newRow("corner of a square end") << QPoint(100, 90) << 5;
        QTest::newRow("before a square end") << QPoint(99, 100) << 0;
        QTest::newRow("last column of a square end") << QPoint(299, 109) << 5;
        QTest::newRow("past a square end") << QPoint(300, 100) << 0;
        QTest::newRow("round join outside a bend") << QPoint(196, 160) << 6;
        QTest::newRow("beside the join") << QPoint(193, 163) << 0;
        QTest::newRow("crossing, nearer the lane's line") << QPoint(201, 104) << 6;
        QTest::newRow("crossing, nearer the street's line") << QPoint(203, 100) << 5;
        QTest::newRow("crossing, as near to both") << QPoint(202, 102) << 5;
        QTest::newRow("before a building") << QPoint(119, 100) << 5;
        QTest::newRow("building's first column") << QPoint(120, 100) << 0;
        QTest::newRow("building's top row") << QPoint(130, 95) << 0;
        QTest::newRow("above a building") << QPoint(130, 94) << 5;
        QTest::newRow("building's last column") << QPoint(139, 104) << 0;
        QTest::newRow("past a building") << QPoint(140, 100) << 5;
        QTest::newRow("unnamed road") << QPoint(120, 250) << 0;
        QTest::newRow("street across an unnamed road") << QPoint(154, 250) << 7;
        QTest::newRow("open ground") << QPoint(50, 50) << 0;
        QTest::newRow("top row of the map") << QPoint(200, 0) << 6;
        QTest::newRow("above the map") << QPoint(200, -1) << 0;
        QTest::newRow("bottom row of the map") << QPoint(150, 299) << 7;
        QTest::newRow("below the map") << QPoint(150, 300) << 0;
        QTest::newRow("last column of the map") << QPoint(399, 150) << 9;
        QTest::newRow("right of the map") << QPoint(400, 150) << 0;
        QTest::newRow("left of the map") << QPoint(-1, 100) << 0;
        QTest::newRow("far away") << QPoint(-100000, 5000000) << 0;
    }
    void rulesOnASmallModel()
    {
        QFETCH(QPoint, point);
        const StreetAtPoint streets(parseTownModel(kFixture, QStringLiteral("fixture")), kFixtureMap);
        QTEST(streets.streetAt(point), "street");
        // Lines ended the Windows way read the same.
        QByteArray crlf = kFixture;
        crlf.replace("\n", "\r\n");
        QTEST(StreetAtPoint(parseTownModel(crlf, QStringLiteral("fixture")), kFixtureMap).streetAt(point), "street");
    }

    void knowingNoStreetNamesNone()
    {
        const StreetAtPoint none;
        for (const QPoint p : {QPoint(0, 0), QPoint(1300, 1793), QPoint(-1, -1)})
            QCOMPARE(none.streetAt(p), 0);
    }

    void malformedModelNamesItsLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("point") << QByteArray("# streets\nstreet 1 20 : 1,2 3;4\n") << "streets.txt:2: \"3;4\" is not a point x,y";
        QTest::newRow("width") << QByteArray("street 1 : 1,2 3,4\n") << "streets.txt:1: street takes 2 numbers before the colon";
        QTest::newRow("one point") << QByteArray("\nstreet 1 20 : 1,2\n") << "streets.txt:2: too few points";
    }
    void malformedModelNamesItsLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        try {
            parseTownModel(text, QStringLiteral("streets.txt"));
            QFAIL("no error");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), message);
        }
    }

    // Walking along each street's centre line finds the street: everywhere but
    // where another street's corridor crosses it.
    void everyStreetIsFoundAlongItsLine()
    {
        std::map<int, std::pair<int, int>> foundOf;  // street: found, samples
        for (const TownItem* item : m_town.layer(TownLayer::Street)) {
            const std::vector<ModelPoint>& p = item->points;
            for (std::size_t i = 0; i + 1 < p.size(); ++i) {
                const double dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y;
                const int steps = int(std::hypot(dx, dy) / 2);
                for (int s = 0; s < steps; ++s) {
                    const QPoint at(int(std::floor(p[i].x + dx * s / steps)), int(std::floor(p[i].y + dy * s / steps)));
                    if (at.x() >= m_mapSize.width() || at.y() >= m_mapSize.height())
                        continue;
                    auto& [found, samples] = foundOf[item->streetId];
                    ++samples;
                    found += m_streets.streetAt(at) == item->streetId;
                }
            }
        }
        const StreetCatalogue catalogue = StreetCatalogue::load();
        for (const StreetRow& row : catalogue.rows()) {
            const auto [found, samples] = foundOf[row.street];
            QVERIFY2(found > samples / 2, qPrintable(QStringLiteral("street %1 %2: found at %3 of %4 points")
                                                         .arg(row.street).arg(row.name).arg(found).arg(samples)));
        }
    }

    // Over the whole map the lookup names a street exactly where the renderer
    // paints a numbered corridor that no building covers; where one street's
    // corridor alone lies, it names that street.
    void agreesWithTheRenderedCorridors()
    {
        const IndexedCanvas lastPainted = paintedStreets(m_town, m_mapSize, false);
        const IndexedCanvas firstPainted = paintedStreets(m_town, m_mapSize, true);
        QStringList wrong;
        for (int y = 0; y < m_mapSize.height(); ++y) {
            for (int x = 0; x < m_mapSize.width(); ++x) {
                const int found = m_streets.streetAt(QPoint(x, y));
                const int painted = lastPainted.at(x, y);
                const bool crossing = painted != firstPainted.at(x, y);
                if (crossing ? found == 0 : found != painted)
                    wrong << QStringLiteral("%1 gives %2, painted %3").arg(pointText(x, y)).arg(found).arg(painted);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 pixels: %2").arg(wrong.size()).arg(wrong.mid(0, 8).join("; "))));
    }

    // On the map a person sees, every pixel the lookup calls a street is white
    // road, but for the railway's track where it crosses a street; a pixel of a
    // block, a park, water or a mark is never a street.
    void namesOnlyRoadOnTheMap()
    {
        const MapBitmap map = MapBitmap::loadTownMap();
        const TownModel railway = dataModel("railway.txt");
        QVERIFY(!railway.items.empty());
        IndexedCanvas track(map.width(), map.height(), 0);
        for (const TownItem* line : railway.layer(TownLayer::Railway))
            track.strokePolyline(line->points, line->width, 1);
        const std::uint8_t white = map.nearestIndex(qRgb(255, 255, 255));
        const std::uint8_t black = map.nearestIndex(qRgb(0, 0, 0));
        QStringList wrong;
        int named = 0;
        for (int y = 0; y < map.height(); ++y) {
            for (int x = 0; x < map.width(); ++x) {
                if (m_streets.streetAt(QPoint(x, y)) == 0)
                    continue;
                ++named;
                const std::uint8_t c = map.at(x, y);
                if (c != white && !(c == black && track.at(x, y)))
                    wrong << QStringLiteral("%1 is #%2").arg(pointText(x, y)).arg(map.colorAt(x, y) & 0xffffff, 6, 16, QLatin1Char('0'));
            }
        }
        QVERIFY(named > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 pixels: %2").arg(wrong.size()).arg(wrong.mid(0, 8).join("; "))));
    }
};

QTEST_MAIN(TestStreetAtPoint)
#include "tst_street_at_point.moc"
