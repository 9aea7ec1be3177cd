// The house numbers the build draws onto the map: the whole-map picture the
// same as without them, no number under a street label or a marker, and the
// numbers on their houses' plots.

#include "base/HouseTable.h"
#include "map/AndStretch.h"
#include "map/LandmarkMarkers.h"
#include "map/MapBitmap.h"
#include "map/RotatedText.h"
#include "map/StreetLabels.h"

#include <QtTest>

#include <set>

namespace {

// The palette index of the numbers' figures, RGB(255, 255, 64), and of the
// blocks they stand on.
constexpr std::uint8_t HouseNumber = 253;
constexpr std::uint8_t Orange = 241;
// No figure comes nearer to a label's glyph than this, in pixels.
constexpr int LabelClearance = 2;

// The map with every figure of a number turned back into the block under it.
MapBitmap withoutNumbers(const MapBitmap& map)
{
    MapBitmap bare = map;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            if (bare.at(x, y) == HouseNumber)
                bare.set(x, y, Orange);
    return bare;
}

} // namespace

class TestHouseNumbers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_map = MapBitmap::loadTownMap();
        m_houses = HouseTable::load();
        for (int y = 0; y < m_map.height(); ++y)
            for (int x = 0; x < m_map.width(); ++x)
                if (m_map.at(x, y) == HouseNumber)
                    m_figures.emplace_back(x, y);
        QVERIFY(!m_figures.empty());
    }

    // The reduction merges map pixels by AND: a figure beside its block gives
    // the block's index, so the picture keeps no speck of the numbers, in the
    // window's whole-map picture and in the reduced layout's.
    void wholeMapPictureAsWithoutNumbers_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("map control") << QSize(800, 519);
        QTest::newRow("reduced layout") << QSize(616, 400);
        QTest::newRow("overview plan's size") << QSize(168, 125);
    }

    void wholeMapPictureAsWithoutNumbers()
    {
        QFETCH(QSize, size);
        const MapBitmap with = reducedCopy(m_map, size);
        const MapBitmap without = reducedCopy(withoutNumbers(m_map), size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QVERIFY2(with.at(x, y) == without.at(x, y), qPrintable(QStringLiteral("picture pixel (%1, %2)").arg(x).arg(y)));
    }

    // The labels are drawn at start-up over the map: no figure lies under one
    // of their glyphs or beside it, in black as in red.
    void noNumberUnderALabel()
    {
        const StreetLabelTable labels = StreetLabelTable::load();
        for (const LabelPlacement& label : labels.placements()) {
            const TextMask mask = rasterizeRotatedText(label.x, label.y, label.angle, label.text);
            for (int row = 0; row < mask.height; ++row) {
                for (int col = 0; col < mask.width; ++col) {
                    if (!mask.at(col, row))
                        continue;
                    for (int dy = -LabelClearance; dy <= LabelClearance; ++dy) {
                        for (int dx = -LabelClearance; dx <= LabelClearance; ++dx) {
                            const int x = mask.left + col + dx, y = mask.top + row + dy;
                            QVERIFY2(!m_map.contains(x, y) || m_map.at(x, y) != HouseNumber,
                                     qPrintable(QStringLiteral("street %1: a figure at (%2, %3) by \"%4\"")
                                                    .arg(label.street).arg(x).arg(y).arg(label.text)));
                        }
                    }
                }
            }
        }
    }

    void noNumberUnderAMarker()
    {
        const MarkerTable markers = MarkerTable::load();
        for (const QPoint& figure : m_figures)
            for (const Marker& marker : markers.markers())
                QVERIFY2(!marker.destination.contains(figure), qPrintable(QStringLiteral("marker %1 over a figure at (%2, %3)")
                                                                       .arg(marker.code).arg(figure.x()).arg(figure.y())));
    }

    // Every figure stands on a plot, and nearly every house shows its number
    // (a house goes without where no place in its plot is free of labels,
    // markers and other numbers).
    void numbersOnTheirPlots()
    {
        std::set<const House*> numbered;
        for (const QPoint& figure : m_figures) {
            const House* house = m_houses.houseAt(figure);
            QVERIFY2(house, qPrintable(QStringLiteral("a figure off every plot at (%1, %2)").arg(figure.x()).arg(figure.y())));
            numbered.insert(house);
        }
        const double share = double(numbered.size()) / double(m_houses.houses().size());
        QVERIFY2(share > 0.8, qPrintable(QStringLiteral("%1 of %2 houses numbered").arg(numbered.size()).arg(m_houses.houses().size())));
    }

private:
    MapBitmap m_map;
    HouseTable m_houses;
    std::vector<QPoint> m_figures;
};

QTEST_MAIN(TestHouseNumbers)
#include "tst_house_numbers.moc"
