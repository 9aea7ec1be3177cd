#include "map/MapBitmap.h"
#include "map/PaletteColours.h"

#include <QtTest>

#include <climits>
#include <vector>

// The town palette's colours are computed from the index bits; they must be the
// palette's own entries for every index, at every position in a run.
class TestPaletteColours : public QObject {
    Q_OBJECT
private slots:
    void computedColoursAreThePalettes()
    {
        std::vector<std::uint8_t> indices;
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 256; ++i)
                indices.push_back(std::uint8_t(i * (2 * round + 1)));
        const auto& palette = MapBitmap::townPalette();
        // Every start and a length that is not a multiple of sixteen, so the
        // sixteen-wide part and the remainder see every index.
        for (int start = 0; start < 33; ++start) {
            const int count = int(indices.size()) - start - 5;
            std::vector<QRgb> computed(std::size_t(count), 0);
            std::vector<QRgb> looked(std::size_t(count), 0);
            townPaletteColours(indices.data() + start, computed.data(), count);
            paletteColours(indices.data() + start, looked.data(), count, palette);
            for (int i = 0; i < count; ++i) {
                if (computed[std::size_t(i)] != looked[std::size_t(i)])
                    QFAIL(qPrintable(QString("index %1 at start %2").arg(indices[std::size_t(start + i)]).arg(start)));
            }
        }
    }

    // The nearest entry of the town palette, found channel by channel, is the
    // one a search of the whole palette finds: the least squared distance,
    // the lowest index on a tie. Every value of one channel, the others held.
    void nearestEntryOfTheTownPalette_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QRgb>("others");
        QTest::newRow("red, others dark") << 0 << qRgb(0, 17, 40);
        QTest::newRow("green, others mid") << 1 << qRgb(150, 0, 96);
        QTest::newRow("blue, others light") << 2 << qRgb(224, 240, 0);
        QTest::newRow("every channel alike") << 3 << qRgb(0, 0, 0);
    }
    void nearestEntryOfTheTownPalette()
    {
        QFETCH(int, channel);
        QFETCH(QRgb, others);
        const MapBitmap map(1, 1, MapBitmap::townPalette(), 0);
        const auto& palette = MapBitmap::townPalette();
        for (int value = 0; value < 256; ++value) {
            const QRgb colour = channel == 3 ? qRgb(value, value, value)
                : channel == 0               ? qRgb(value, qGreen(others), qBlue(others))
                : channel == 1               ? qRgb(qRed(others), value, qBlue(others))
                                             : qRgb(qRed(others), qGreen(others), value);
            int best = 0;
            int bestDistance = INT_MAX;
            for (int i = 0; i < 256; ++i) {
                const int dr = qRed(colour) - qRed(palette[i]);
                const int dg = qGreen(colour) - qGreen(palette[i]);
                const int db = qBlue(colour) - qBlue(palette[i]);
                if (dr * dr + dg * dg + db * db < bestDistance) {
                    bestDistance = dr * dr + dg * dg + db * db;
                    best = i;
                }
            }
            QVERIFY2(map.nearestIndex(colour) == best, qPrintable(QString("value %1").arg(value)));
        }
    }

    void bitmapWithAnotherPaletteLooksUp()
    {
        MapBitmap::Palette grey{};
        for (int i = 0; i < 256; ++i)
            grey[i] = qRgb(i, i, i);
        MapBitmap bitmap(20, 1, grey, 200);
        QVERIFY(!bitmap.hasTownPalette());
        QCOMPARE(bitmap.toImage().pixel(19, 0), qRgb(200, 200, 200));
        QVERIFY(MapBitmap(1, 1, MapBitmap::townPalette(), 0).hasTownPalette());
    }
};

QTEST_GUILESS_MAIN(TestPaletteColours)
#include "tst_palette_colours.moc"
