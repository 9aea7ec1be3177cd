/*
 * Checks the street-label pixels prepared ahead of time against drawing every label live. On three
 * grounds, putOnto must give the same map as DrawAllStreetLabels, and the rasterized glyphs of
 * each of the 151 placements must carry the black label ink. The byte form must round-trip
 * unchanged, and hand-built byte streams from runsBytes that break its rules must make fromBytes
 * throw AppError. initTestCase loads the label table and the prepared pixels once, and every test
 * shares them.
 */
#include "base/AppError.h"
#include "map/LabelPixels.h"
#include "map/MapBitmap.h"
#include "map/RotatedText.h"
#include "map/StreetLabels.h"
#include "tests/map/MapFixture.h"

#include <QtEndian>
#include <QtTest>

#include <array>
#include <cstring>
#include <functional>

namespace {

using Ground = std::function<MapBitmap()>;

// Where two maps first differ, or nothing where they are the same.
QString firstDifference(const MapBitmap& a, const MapBitmap& b)
{
    // Sizes are compared first, so rows of different widths are never passed to memcmp.
    if (a.width() != b.width() || a.height() != b.height())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y) {
        // memcmp passes over whole equal rows; only a row that differs is scanned pixel by pixel
        // to name its first differing column. An empty QString means the maps are equal, which the
        // tests check by comparing with QString().
        if (std::memcmp(a.row(y), b.row(y), std::size_t(a.width())) == 0)
            continue;
        for (int x = 0; x < a.width(); ++x) {
            if (a.at(x, y) != b.at(x, y))
                return QStringLiteral("(%1, %2): %3 against %4").arg(x).arg(y).arg(a.at(x, y)).arg(b.at(x, y));
        }
    }
    return {};
}

MapBitmap emptyTownSizedMap()
{
    return MapBitmap(3684, 2698, MapBitmap::townPalette(), 255);
}

// Layout as built here: the mark "TLP1", width and height as little-endian 16-bit values, a
// little-endian 32-bit run count, then three 16-bit values per run. The tests use them as row,
// first column and length: in a 10×5 map, {4, 9, 1} covers only (9, 4). The good stream below is 4
// + 2 + 2 + 4 + 2 × 6 = 24 bytes.
QByteArray runsBytes(int width, int height, const QList<std::array<std::uint16_t, 3>>& runs)
{
    QByteArray bytes("TLP1");
    const auto append16 = [&bytes](std::uint16_t value) {
        char le[2];
        qToLittleEndian(value, le);
        bytes.append(le, 2);
    };
    append16(std::uint16_t(width));
    append16(std::uint16_t(height));
    char count[4];
    qToLittleEndian(quint32(runs.size()), count);
    bytes.append(count, 4);
    for (const auto& run : runs) {
        for (std::uint16_t value : run)
            append16(value);
    }
    return bytes;
}

} // namespace

// Registering the std::function type lets it be used as a QTest data column.
Q_DECLARE_METATYPE(Ground)

// The street labels' pixels prepared when the program is built, which
// start-up puts onto its map, against the labels drawn as before: the same
// map pixel for pixel, over any ground, and every label's glyphs among them.
class TestLabelPixels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_labels = StreetLabelTable::load();
        m_prepared = LabelPixels::fromResource();
    }

    void sameMapAsDrawingEveryLabel_data()
    {
        QTest::addColumn<Ground>("ground");
        QTest::newRow("the town map") << Ground(&MapBitmap::loadTownMap);
        QTest::newRow("an empty map") << Ground(&emptyTownSizedMap);
        QTest::newRow("every index") << Ground(&patternedTownSizedMap);
    }
    void sameMapAsDrawingEveryLabel()
    {
        QFETCH(Ground, ground);
        // ground() is called once for each side, so the drawn and the put maps start as separate,
        // equal maps.
        MapBitmap drawn = ground();
        DrawAllStreetLabels(drawn, m_labels);
        MapBitmap put = ground();
        m_prepared.putOnto(put);
        QCOMPARE(firstDifference(put, drawn), QString());
    }

    void everyLabelAmongThePixels_data()
    {
        QTest::addColumn<int>("label");
        const std::vector<LabelPlacement>& placements = m_labels.placements();
        QCOMPARE(placements.size(), std::size_t(151));
        for (int i = 0; i < int(placements.size()); ++i)
            QTest::addRow("%d: street %d, %s", i, placements[i].street, qPrintable(placements[i].text)) << i;
    }
    void everyLabelAmongThePixels()
    {
        QFETCH(int, label);
        // m_empty starts null, so only the first data row builds it and puts the prepared pixels
        // on it; the other 150 rows reuse that map.
        if (m_empty.isNull()) {
            m_empty = emptyTownSizedMap();
            m_prepared.putOnto(m_empty);
        }
        const LabelPlacement& p = m_labels.placements()[std::size_t(label)];
        // The mask's left and top place it on the map. Glyph pixels that fall off the map are
        // skipped, but each label must keep at least one pixel on the map.
        const TextMask mask = rasterizeRotatedText(p.x, p.y, p.angle, p.text);
        // The expected ink is the index that labelInk gives for kLabelBlack on this map's palette.
        const std::uint8_t ink = labelInk(m_empty, std::uint16_t(kLabelBlack));
        int glyphPixels = 0;
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                const QPoint at(mask.left + x, mask.top + y);
                if (!mask.at(x, y) || !m_empty.contains(at.x(), at.y()))
                    continue;
                ++glyphPixels;
                QVERIFY2(m_empty.at(at.x(), at.y()) == ink,
                         qPrintable(QStringLiteral("(%1, %2) missing").arg(at.x()).arg(at.y())));
            }
        }
        QVERIFY(glyphPixels > 0);
    }

    void bytesReadBackAsWritten()
    {
        // After the round trip, writing the bytes again must give the identical byte array, not
        // just the same size and count.
        const LabelPixels again = LabelPixels::fromBytes(m_prepared.toBytes());
        QCOMPARE(again.mapSize(), m_prepared.mapSize());
        QCOMPARE(again.pixelCount(), m_prepared.pixelCount());
        QCOMPARE(again.toBytes(), m_prepared.toBytes());
    }

    void damagedBytesRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = runsBytes(10, 5, {{1, 2, 3}, {4, 0, 10}});
        QTest::newRow("empty") << QByteArray();
        // Ten bytes stop inside the 12-byte header. Cutting six bytes at 323 removes exactly one
        // run while the count still says two.
        QTest::newRow("header cut short") << good.left(10);
        QTest::newRow("another mark") << QByteArray("XLP1") + good.mid(4);
        QTest::newRow("last run cut short") << good.chopped(1);
        QTest::newRow("a byte more") << good + QByteArray(1, '\0');
        QTest::newRow("a run counted but missing") << good.chopped(6);
        // Column 8 with length 3 reaches column 10, one past the last column of a width of 10. Row
        // 5 at 325 is one past the last of 5 rows.
        QTest::newRow("run past the right edge") << runsBytes(10, 5, {{1, 8, 3}});
        QTest::newRow("run below the last row") << runsBytes(10, 5, {{5, 0, 1}});
        QTest::newRow("run of no pixels") << runsBytes(10, 5, {{1, 2, 0}});
    }
    void damagedBytesRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY_THROWS_EXCEPTION(AppError, LabelPixels::fromBytes(bytes));
    }

    void edgesOfTheMapAccepted()
    {
        // The first run fills all of row 0 (10 pixels) and the second adds (9, 4), so 11 pixels in
        // all. (8, 4) next to it must keep the white 255.
        const LabelPixels pixels = LabelPixels::fromBytes(runsBytes(10, 5, {{0, 0, 10}, {4, 9, 1}}));
        MapBitmap map(10, 5, MapBitmap::townPalette(), 255);
        pixels.putOnto(map);
        QCOMPARE(pixels.pixelCount(), qint64(11));
        QCOMPARE(map.at(9, 0), labelInk(map, std::uint16_t(kLabelBlack)));
        QCOMPARE(map.at(9, 4), labelInk(map, std::uint16_t(kLabelBlack)));
        QCOMPARE(map.at(8, 4), std::uint8_t(255));
    }

    void mapOfAnotherSizeRefusedUntouched()
    {
        MapBitmap map(100, 100, MapBitmap::townPalette(), 255);
        // The copy taken before the call shows that a refused put leaves every pixel of the map as
        // it was.
        const MapBitmap before = map;
        QVERIFY_THROWS_EXCEPTION(AppError, m_prepared.putOnto(map));
        QCOMPARE(firstDifference(map, before), QString());
    }

private:
    StreetLabelTable m_labels;
    LabelPixels m_prepared;
    MapBitmap m_empty;
};

QTEST_MAIN(TestLabelPixels)
#include "tst_label_pixels.moc"
