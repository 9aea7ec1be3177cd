#include "map/MapBitmap.h"
#include "map/MapControl.h"
#include "map/MapView.h"

#include <QtTest>

namespace {

std::vector<std::uint8_t> pixelsOf(const MapBitmap& map)
{
    return std::vector<std::uint8_t>(map.row(0), map.row(0) + std::size_t(map.width()) * map.height());
}

} // namespace

// The mark of a record's house: the full-scale view centred on the house and a
// pin painted over the map there, until another house, the whole map or
// "Увеличение" replaces it; the map itself is never drawn into.
class TestHouseMark : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_view = std::make_unique<MapView>();
        MapBitmap map(3684, 2698, MapBitmap::townPalette(), 241); // the blocks' orange
        m_view->setMap(std::move(map));
        m_control = std::make_unique<MapControl>(*m_view);
        m_control->resize(800, 519);
        m_view->setControlSize(m_control->size());
        m_pixels = pixelsOf(m_view->mapBitmap());
    }

    void markCentresTheViewOnTheHouse_data()
    {
        QTest::addColumn<QPoint>("house");
        QTest::addColumn<QPoint>("origin");
        // The viewport is 798 x 519: its centre lies 399 and 259 from its corner.
        QTest::newRow("middle of the town") << QPoint(1800, 1200) << QPoint(1401, 941);
        // Near the right edge the view is moved left, as every presentation is.
        QTest::newRow("at the right edge") << QPoint(3600, 1200) << QPoint(2884, 941);
    }
    void markCentresTheViewOnTheHouse()
    {
        QFETCH(QPoint, house);
        QFETCH(QPoint, origin);
        m_view->markHouse(house);
        QVERIFY(m_view->detailMode());
        QVERIFY(m_view->showsPiece());
        QCOMPARE(m_view->presentedOrigin(), origin);
        QCOMPARE(m_view->viewOrigin(), origin);
        QCOMPARE(m_view->houseMark(), std::optional<QPoint>(house));
        // The pin's head stands above the house's point; the map around it is
        // the map's own colour.
        const QImage shown = m_control->grab().toImage();
        const QPoint tip = house - origin;
        QCOMPARE(shown.pixelColor(tip + QPoint(0, -32)), QColor(0, 0, 160));
        QCOMPARE(shown.pixelColor(tip + QPoint(30, 0)), QColor(255, 128, 64));
        QVERIFY(pixelsOf(m_view->mapBitmap()) == m_pixels);
    }

    void markGoesWithTheWholeMapOrZoomIn_data()
    {
        QTest::addColumn<int>("then");
        QTest::newRow("Всю карту в окно") << 0;
        QTest::newRow("Увеличение") << 1;
        QTest::newRow("another house") << 2;
    }
    void markGoesWithTheWholeMapOrZoomIn()
    {
        QFETCH(int, then);
        const QPoint house(1800, 1700);
        m_view->markHouse(house);
        if (then == 0)
            m_view->ShowWholeMap();
        else if (then == 1)
            m_view->ZoomIn();
        else
            m_view->markHouse(QPoint(1000, 900));
        QCOMPARE(m_view->houseMark(), then == 2 ? std::optional<QPoint>(QPoint(1000, 900)) : std::nullopt);
        if (then == 1) {
            // The start view of "Увеличение" holds the old house's point: no pin there.
            const QImage shown = m_control->grab().toImage();
            QCOMPARE(shown.pixelColor(house - m_view->presentedOrigin() + QPoint(0, -32)),
                     QColor(255, 128, 64));
        }
    }

private:
    std::unique_ptr<MapView> m_view;
    std::unique_ptr<MapControl> m_control;
    std::vector<std::uint8_t> m_pixels;
};

QTEST_MAIN(TestHouseMark)
#include "tst_house_mark.moc"
