/*
 * Checks that StreetFinder finds a street only by its exact catalogue name, moves the MapView's
 * origin to that street, shows a piece of the map, and repaints the street's labels in palette
 * index kRed. QtTest calls init before every test function, so each test gets a fresh view with a
 * blank 3684x2698 map, a fresh finder and freshly drawn labels, and starts with no street
 * highlighted. The table test covers found and not-found names, and the two other tests check
 * which pixels a lookup changes.
 */
#include "map/MapView.h"
#include "map/RotatedText.h"
#include "map/StreetFinder.h"

#include <QtTest>

namespace {
constexpr std::uint8_t kRed = 224;

// Counts the pixels equal to the given palette index by scanning every row and column; an empty
// bitmap gives 0.
int countIndex(const MapBitmap& map, std::uint8_t index)
{
    int n = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            n += map.at(x, y) == index;
    return n;
}
} // namespace

class TestStreetFinder : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_view = std::make_unique<MapView>();
        m_view->setControlSize(QSize(800, 519));
        m_view->setMap(MapBitmap(3684, 2698, MapBitmap::townPalette(), 255));
        m_finder = std::make_unique<StreetFinder>(*m_view, m_catalogue, StreetLabelTable::load());
        // The labels are drawn before any lookup, so any pixel that changes later comes from
        // GoToStreet alone.
        DrawAllStreetLabels(m_view->mapBitmap(), m_finder->labels());
        m_view->setDetailMode(true);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("street");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("found") << "Ленина" << 2 << QPoint(1319, 1540);
        QTest::newRow("words with digits") << "50 лет Октября" << 15 << QPoint(1587, 738);
        // Streets 47 and 48 take their names from the catalogue and both expect the same origin
        // (43, 1618).
        QTest::newRow("47 shares its anchor") << m_names(47) << 47 << QPoint(43, 1618);
        QTest::newRow("48 shares it too") << m_names(48) << 48 << QPoint(43, 1618);
        // The expected x of 2884 is the map width less the control width: 3684 - 800.
        QTest::newRow("anchor beyond 2884") << "40 лет Победы" << 78 << QPoint(2884, 1349);
        // A name that is not found expects street 0 and the origin (1500, 1500); leading or
        // trailing spaces and a lower-case first letter also count as not found.
        QTest::newRow("in the list but not on the map") << "Линейная" << 0 << QPoint(1500, 1500);
        QTest::newRow("leading space") << " Ленина" << 0 << QPoint(1500, 1500);
        QTest::newRow("trailing space") << "Ленина " << 0 << QPoint(1500, 1500);
        QTest::newRow("lower-case first letter") << "ленина" << 0 << QPoint(1500, 1500);
    }
    void lookups()
    {
        QFETCH(QString, name);
        QFETCH(int, street);
        QFETCH(QPoint, origin);
        // A street number of 0 in the table means the lookup must fail, show no piece and leave no
        // red pixel.
        const bool found = street != 0;
        QCOMPARE(m_finder->GoToStreet(name), found);
        QCOMPARE(m_finder->highlightedStreet(), street);
        QCOMPARE(m_view->viewOrigin(), origin);
        QCOMPARE(m_view->showsPiece(), found);
        if (found)
            QCOMPARE(m_view->presentedOrigin(), origin);
        QCOMPARE(countIndex(m_view->mapBitmap(), kRed) > 0, found);
    }

    void firstLookupOnlyTurnsTheStreetRed()
    {
        // Every pixel that changes must turn red, and the red count must equal the changed count,
        // so no pixel was red before the lookup.
        const MapBitmap before = m_view->mapBitmap();
        QVERIFY(m_finder->GoToStreet("Мира"));
        const MapBitmap& after = m_view->mapBitmap();
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.at(x, y) != before.at(x, y)) {
                    QCOMPARE(int(after.at(x, y)), int(kRed));
                    ++changed;
                }
        QCOMPARE(changed, countIndex(after, kRed));
    }

    void theRedStreetMovesOn()
    {
        QVERIFY(m_finder->GoToStreet("Ленина"));
        const int leninRed = countIndex(m_view->mapBitmap(), kRed);
        // Looking up the same street again must leave the same number of red pixels.
        QVERIFY(m_finder->GoToStreet("Ленина"));
        QCOMPARE(countIndex(m_view->mapBitmap(), kRed), leninRed);
        QVERIFY(m_finder->GoToStreet("Мира"));
        // Drawing only street 38's labels in red on a blank map gives the red count that must
        // remain after the switch to Мира. Only the counts are compared, not the positions of the
        // pixels.
        MapBitmap onlyMira(3684, 2698, MapBitmap::townPalette(), 255);
        DrawStreetLabels(onlyMira, m_finder->labels(), 38, kLabelRed);
        QCOMPARE(countIndex(m_view->mapBitmap(), kRed), countIndex(onlyMira, kRed));
        QCOMPARE(m_finder->highlightedStreet(), 38);
    }

private:
    QString m_names(int street) const
    {
        // Street numbers start at 1, but row indices start at 0.
        return StreetCatalogue::load().rows()[std::size_t(street - 1)].name;
    }

    std::unique_ptr<MapView> m_view;
    const StreetCatalogue m_catalogue = StreetCatalogue::load();
    std::unique_ptr<StreetFinder> m_finder;
};

QTEST_MAIN(TestStreetFinder)
#include "tst_street_finder.moc"
