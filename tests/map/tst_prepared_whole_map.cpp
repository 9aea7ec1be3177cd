#include "base/AppError.h"
#include "map/MapBitmap.h"
#include "map/PreparedWholeMap.h"
#include "map/WholeMapPicture.h"

#include <QResource>
#include <QtTest>

#include <cstring>
#include <functional>

Q_DECLARE_METATYPE(std::function<MapBitmap()>)

// The whole-map pictures the build reduces from the bare town map, against
// the reduction itself; and only the bare town map is shown from them.
class TestPreparedWholeMap : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_town = MapBitmap::loadTownMap(); }

    void preparedEqualsReducing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("designed, 1024 x 768 and larger") << QSize(800, 519);
        QTest::newRow("77 %, 800 x 600") << QSize(616, 400);
    }
    void preparedEqualsReducing()
    {
        QFETCH(QSize, size);
        QVERIFY(m_town.isBareTownMap());
        const QImage prepared = preparedWholeMap(size);
        QCOMPARE(prepared.size(), size);
        // Shown where it lies in the program, not copied.
        QCOMPARE(static_cast<const void*>(prepared.constBits()),
                 static_cast<const void*>(QResource(preparedWholeMapResource(size)).data()));
        WholeMapPicture shown;
        WholeMapPicture reduced;
        QCOMPARE(reduced.reduce(m_town, size), prepared);
        QCOMPARE(shown.make(m_town, size), prepared);
        // Made again from a map drawn on, the picture takes buffers of its own.
        MapBitmap drawn = m_town;
        drawn.set(0, 0, drawn.at(0, 0));
        QCOMPARE(shown.make(drawn, size), reduced.picture());
        QCOMPARE(preparedWholeMap(size), prepared);
    }

    void otherSizesAreReduced()
    {
        const QSize size(640, 480);
        QVERIFY(preparedWholeMap(size).isNull());
        WholeMapPicture shown;
        WholeMapPicture reduced;
        QCOMPARE(shown.make(m_town, size), reduced.reduce(m_town, size));
    }

    void mapWrittenOnIsReducedAgain()
    {
        // A pixel written where the whole-map picture shows it: the picture
        // made afterwards is the map as it is now, not the prepared one.
        MapBitmap map = m_town;
        QVERIFY(map.isBareTownMap());
        const QSize size(800, 519);
        WholeMapPicture before;
        before.make(map, size);
        for (int y = 0; y < map.height(); ++y)
            std::memset(map.row(y), 0, std::size_t(map.width()) / 2);
        QVERIFY(!map.isBareTownMap());
        WholeMapPicture shown;
        WholeMapPicture reduced;
        QCOMPARE(shown.make(map, size), reduced.reduce(map, size));
        QVERIFY(shown.picture() != before.picture());
    }

    void bareOnlyAsLoaded_data()
    {
        QTest::addColumn<bool>("bare");
        QTest::addColumn<std::function<MapBitmap()>>("made");
        QTest::newRow("loaded") << true << std::function<MapBitmap()>([this] { return m_town; });
        QTest::newRow("one pixel set") << false << std::function<MapBitmap()>([this] {
            MapBitmap map = m_town;
            map.set(10, 10, map.at(10, 10));
            return map;
        });
        QTest::newRow("drawn by size and palette") << false << std::function<MapBitmap()>([this] {
            return MapBitmap(m_town.width(), m_town.height(), MapBitmap::townPalette(), 255);
        });
        QTest::newRow("released") << false << std::function<MapBitmap()>([this] {
            MapBitmap map = m_town;
            map.release();
            return map;
        });
    }
    void bareOnlyAsLoaded()
    {
        QFETCH(bool, bare);
        QFETCH(std::function<MapBitmap()>, made);
        QCOMPARE(made().isBareTownMap(), bare);
    }

private:
    MapBitmap m_town;
};

QTEST_MAIN(TestPreparedWholeMap)
#include "tst_prepared_whole_map.moc"
