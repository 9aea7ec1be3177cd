/*
 * Checks that MapBitmap::loadTownMap reads the embedded town map in place, and that the first
 * write, by set or through row(), copies it out. Copies taken before that write go on reading in
 * place, and release leaves a null map. The same file checks MapView: drawings queued by
 * drawWhenNeeded run in order, once, only when mapBitmap is asked for. Setting or releasing a map
 * drops them unrun. m_copied, read by fromBmp from the same embedded bytes, is the copied
 * reference the in-place maps are compared with.
 */
#include "base/FileReading.h"
#include "map/MapBitmap.h"
#include "map/MapView.h"

#include <QtTest>

#include <cstring>

namespace {

bool sameRows(const MapBitmap& a, const MapBitmap& b)
{
    // Only size and pixel rows are compared; the palette is checked separately at 659.
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.row(y), b.row(y), std::size_t(a.width())) != 0)
            return false;
    }
    return true;
}

} // namespace

// The town map read where it lies in the program until it is written on, and
// the drawings the map view keeps waiting until its map is asked for.
class TestMapInPlace : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_copied = MapBitmap::fromBmp(embeddedBytes(QStringLiteral(":/map/town.bmp"))); }

    void townMapReadInPlace()
    {
        const MapBitmap town = MapBitmap::loadTownMap();
        QVERIFY(town.isReadInPlace());
        QVERIFY(!m_copied.isReadInPlace());
        QVERIFY(sameRows(town, m_copied));
        QCOMPARE(town.palette(), m_copied.palette());
    }

    void writingCopiesOutFirst_data()
    {
        QTest::addColumn<bool>("byRow");
        QTest::newRow("a pixel set") << false;
        QTest::newRow("a row written") << true;
    }
    void writingCopiesOutFirst()
    {
        QFETCH(bool, byRow);
        MapBitmap town = MapBitmap::loadTownMap();
        const MapBitmap before = town;
        // XOR with 0xFF always gives a value that differs from the current pixel.
        const std::uint8_t other = std::uint8_t(town.at(1000, 700) ^ 0xFF);
        if (byRow)
            town.row(700)[1000] = other;
        else
            town.set(1000, 700, other);
        QVERIFY(!town.isReadInPlace());
        QCOMPARE(town.at(1000, 700), other);
        // The copy taken before still reads the program's map.
        QVERIFY(before.isReadInPlace());
        QVERIFY(sameRows(before, m_copied));
        // Putting back the one pixel makes all rows equal again, so the write changed nothing
        // else.
        town.set(1000, 700, m_copied.at(1000, 700));
        QVERIFY(sameRows(town, m_copied));
    }

    void releasedMapIsNull()
    {
        MapBitmap town = MapBitmap::loadTownMap();
        town.release();
        QVERIFY(town.isNull());
        QVERIFY(!town.isReadInPlace());
    }

    void drawingsWaitForTheMap_data()
    {
        QTest::addColumn<bool>("reader");
        QTest::newRow("asked for to draw on") << false;
        QTest::newRow("asked for to read") << true;
    }
    void drawingsWaitForTheMap()
    {
        QFETCH(bool, reader);
        MapView view;
        view.loadMap();
        QStringList done;
        // The second drawing adds 1 to what the first wrote, 0 + 1 = 1, so 721 shows that both ran
        // and in this order.
        view.drawWhenNeeded([&done](MapBitmap& map) {
            done << QStringLiteral("first");
            map.set(10, 10, 0);
        });
        view.drawWhenNeeded([&done](MapBitmap& map) {
            done << QStringLiteral("second");
            map.set(10, 10, std::uint8_t(map.at(10, 10) + 1));
        });
        // The map's size needs no drawing.
        QVERIFY(view.hasMap());
        QCOMPARE(view.mapSize(), QSize(m_copied.width(), m_copied.height()));
        QVERIFY(done.isEmpty());
        // The const and the non-const mapBitmap both run the waiting drawings.
        const MapBitmap& map = reader ? std::as_const(view).mapBitmap() : view.mapBitmap();
        QCOMPARE(done, (QStringList{"first", "second"}));
        QCOMPARE(map.at(10, 10), std::uint8_t(1));
        // A second request runs nothing more; the count stays 2.
        view.mapBitmap();
        QCOMPARE(done.size(), 2);
    }

    void newMapDropsTheWaitingDrawings_data()
    {
        QTest::addColumn<bool>("released");
        QTest::newRow("another map") << false;
        QTest::newRow("map released") << true;
    }
    void newMapDropsTheWaitingDrawings()
    {
        QFETCH(bool, released);
        MapView view;
        view.loadMap();
        bool drawn = false;
        // The drawing is queued on the loaded map. Replacing or releasing that map discards it, so
        // a later request does not run it.
        view.drawWhenNeeded([&drawn](MapBitmap&) { drawn = true; });
        if (released)
            view.releaseMap();
        else
            view.setMap(MapBitmap(20, 10, MapBitmap::townPalette(), 255));
        view.mapBitmap();
        QVERIFY(!drawn);
    }

private:
    MapBitmap m_copied;
};

QTEST_GUILESS_MAIN(TestMapInPlace)
#include "tst_map_in_place.moc"
