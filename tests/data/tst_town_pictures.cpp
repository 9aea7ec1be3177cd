// The rendered town pictures: the map's file format and colours, every label
// lying on its white corridor, markers on land, the plan and the rulers, and
// the resources of talv_town_data.

#include "TownTables.h"
#include "TownResources.h"

#include "base/MapImageFormat.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QtMath>
#include <QtTest>

namespace {

using MapImageFormat::kWidth, MapImageFormat::kHeight;
// The pixel bytes start at 1078: a 14-byte file header, a 40-byte info header and 256 four-byte
// palette entries give 14 + 40 + 1024 = 1078.
constexpr int PixelOffset = 1078;
// These are palette indices. By the palette rule, index 255 is RGB(255, 255, 255) and index 3 is
// RGB(0, 0, 255).
constexpr quint8 White = 255, Blue = 3;
const char* const LabelFontFile = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";

// A label's cell may touch a corridor's edge where the street bends; more than
// this share of pixels off white means the label does not lie on its street.
constexpr double OffWhiteTolerance = 0.02;

quint32 le32(const QByteArray& b, int at)
{
    // The top byte is widened to quint32 before the 24-bit shift. A quint8 promotes to int, and
    // shifting 255 into the sign bit would overflow.
    return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24;
}
quint16 le16(const QByteArray& b, int at) { return quint8(b[at]) | quint8(b[at + 1]) << 8; }

// Returns an empty array on any open failure; callers treat empty as a missing file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString generated(const char* name) { return QStringLiteral(TALV_TOWN_DIR "/") + QLatin1String(name); }

}  // namespace

class TownPicturesTest : public QObject {
    Q_OBJECT

private:
    QByteArray map;

    quint8 pixel(int x, int y) const
    {
        // BMP rows are stored bottom-up, so map row y sits at stored row kHeight - 1 - y. For
        // example, y = kHeight - 1 reads from the first stored row at offset 1078.
        return quint8(map[PixelOffset + (kHeight - 1 - y) * kWidth + x]);
    }

private slots:
    void initTestCase()
    {
        map = readAll(generated("map.bmp"));
        QVERIFY2(!map.isEmpty(), "the rendered map is missing");
    }

    void mapFileFormat()
    {
        QCOMPARE(map.size(), 9940510);
        // These are little-endian BMP header fields. Offset 2 holds the file size, 10 the pixel
        // offset, 14 the info header size, 18 and 22 the width and height, 26 the planes, 28 the
        // bits per pixel, 30 the compression (0 for none), and 38 and 42 the resolution.
        QCOMPARE(map.left(2), QByteArray("BM"));
        QCOMPARE(le32(map, 2), quint32(map.size()));
        QCOMPARE(le32(map, 10), quint32(PixelOffset));
        QCOMPARE(le32(map, 14), 40u);
        QCOMPARE(le32(map, 18), quint32(kWidth));
        QCOMPARE(le32(map, 22), quint32(kHeight));  // positive: bottom-up rows
        QCOMPARE(le16(map, 26), quint16(1));
        QCOMPARE(le16(map, 28), quint16(8));
        QCOMPARE(le32(map, 30), 0u);
        QCOMPARE(le32(map, 38), 3780u);
        QCOMPARE(le32(map, 42), 3780u);
    }

    void paletteFollowsTheRule()
    {
        // Entry i gets blue L4[i % 4], green L8[(i / 4) % 8] and red L8[i / 32]. For example, i =
        // 30 gives blue 128, green 255 and red 0, which is RGB(0, 255, 128).
        const int L8[8] = {0, 32, 64, 96, 128, 160, 192, 255};
        const int L4[4] = {0, 64, 128, 255};
        for (int i = 0; i < 256; ++i) {
            // Entries start right after the 54 header bytes and are stored blue, green, red, then
            // a reserved byte.
            const int at = 54 + 4 * i;
            const QList<int> bgr = {quint8(map[at]), quint8(map[at + 1]), quint8(map[at + 2])};
            QVERIFY2(bgr == QList<int>({L4[i % 4], L8[(i / 4) % 8], L8[i / 32]}),
                     qPrintable(QStringLiteral("palette entry %1").arg(i)));
        }
    }

    // White, black, orange blocks, blue water, green parks, a few RGB(0, 255, 128),
    // and the house numbers' RGB(255, 255, 64) on the blocks.
    void mapUsesExactlySevenColours()
    {
        QMap<int, qint64> used;
        // Counts every pixel byte by palette index, from the pixel offset to the end of the file.
        for (qsizetype i = PixelOffset; i < map.size(); ++i)
            ++used[quint8(map[i])];
        QCOMPARE(QSet<int>(used.keyBegin(), used.keyEnd()), QSet<int>({0, 3, 28, 30, 241, 253, 255}));
        QVERIFY2(used.value(30) < 2000, "RGB(0, 255, 128) is for a few pixels only");
        QVERIFY2(used.value(253) < used.value(241) / 10, "house numbers are small figures on the blocks");
    }

    void labelsLieOnWhiteCorridors()
    {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(LabelFontFile));
        QVERIFY2(id >= 0, LabelFontFile);
        QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
        // Tries pixel sizes 8 to 19 for the first whose ascent plus descent is 14, the cell height
        // used below. Reaching 20 means no size fits.
        int size = 8;
        for (; size < 20; ++size) {
            font.setPixelSize(size);
            if (QFontMetrics(font).ascent() + QFontMetrics(font).descent() == 14)
                break;
        }
        QVERIFY2(size < 20, "no pixel size gives a 14-pixel cell");
        const QFontMetrics metrics(font);
        const Table labels = readTable(dataPath("streets/labels.tsv"));
        QVERIFY2(labels.error.isEmpty(), qPrintable(labels.error));
        for (const TableRow& row : labels.rows) {
            const double a = qDegreesToRadians(double(row.number(3)));
            // u runs along the text and v across it. Since y grows downward, a positive angle
            // turns the text counter-clockwise on screen; for example, a = 90 gives u = (0, -1),
            // so the text runs upward.
            const double ux = std::cos(a), uy = -std::sin(a), vx = std::sin(a), vy = std::cos(a);
            const int w = metrics.horizontalAdvance(row.fields.value(4));
            int off = 0;
            for (int i = 0; i < w; ++i) {
                for (int j = 0; j < 14; ++j) {
                    // Each cell pixel is sampled at its centre, offset (i + 0.5, j + 0.5) from the
                    // label point in columns 1 and 2 and rotated by u and v.
                    const int x = int(std::floor(row.number(1) + ux * (i + 0.5) + vx * (j + 0.5)));
                    const int y = int(std::floor(row.number(2) + uy * (i + 0.5) + vy * (j + 0.5)));
                    // Samples that fall off the map count as off white.
                    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || pixel(x, y) != White)
                        ++off;
                }
            }
            // For example, a label 60 pixels wide covers 840 cell pixels and may have at most 16
            // off white, since 0.02 * 840 is 16.8.
            QVERIFY2(off <= OffWhiteTolerance * w * 14,
                     where(labels, row, QStringLiteral("%1 of %2 cell pixels off white: \"%3\"")
                                            .arg(off).arg(w * 14).arg(row.fields.value(4))));
        }
    }

    void markersStandOnLand()
    {
        const Table markers = readTable(dataPath("landmarks/markers.tsv"));
        QVERIFY2(markers.error.isEmpty(), qPrintable(markers.error));
        // The marker's rectangle is half-open: x runs from column 2 up to but not including column
        // 4, and y from column 3 up to column 5.
        for (const TableRow& row : markers.rows)
            for (int y = row.number(3); y < row.number(5); ++y)
                for (int x = row.number(2); x < row.number(4); ++x)
                    QVERIFY2(pixel(x, y) != Blue, where(markers, row, QStringLiteral("marker on water")));
    }

    void planAndRulers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("plan") << generated("plan.bmp") << QSize(168, 125);
        QTest::newRow("horizontal ruler") << generated("ruler-h.bmp") << QSize(821, 23);
        QTest::newRow("vertical ruler") << generated("ruler-v.bmp") << QSize(23, 568);
    }

    void planAndRulers()
    {
        QFETCH(QString, file);
        const QByteArray bytes = readAll(file);
        QVERIFY2(bytes.size() > 54, qPrintable(file));
        // Offset 28 holds the bits per pixel: these pictures are 24-bit, unlike the 8-bit map.
        QCOMPARE(le16(bytes, 28), quint16(24));
        const QImage image = QImage::fromData(bytes, "BMP");
        QTEST(image.size(), "size");
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.contains(qRgb(0, 0, 0)), "black lines or ink");
        // A width of 168 is what tells the plan apart from the two rulers.
        if (image.width() == 168) {
            // The plan in the map's colours: blocks, water, parks on white.
            for (QRgb c : {qRgb(255, 128, 64), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 255, 255)})
                QVERIFY(colours.remove(c));
            colours.remove(qRgb(0, 0, 0));
            QVERIFY2(colours.isEmpty(), "the plan uses the map's colours only");
        } else {
            // Black ticks and numbers on one light ground colour.
            colours.remove(qRgb(0, 0, 0));
            QCOMPARE(colours.size(), 1);
            // The single remaining colour must have qGray above 200, which keeps the ground light.
            QVERIFY(qGray(*colours.cbegin()) > 200);
        }
    }

    void resourcesHoldTheFiles_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("file");
        const QStringList paths = townResourcePaths();
        const QStringList files = {generated("map.bmp"), generated("plan.bmp"), generated("ruler-h.bmp"),
                                   generated("ruler-v.bmp")};
        for (int i = 0; i < paths.size(); ++i) {
            // The first four resource paths pair by position with the generated pictures. Any
            // later path maps into TALV_DATA_DIR with its first six characters dropped.
            const QString file = i < files.size() ? files[i] : QStringLiteral(TALV_DATA_DIR) + paths[i].mid(6);
            QTest::newRow(qPrintable(paths[i])) << paths[i] << file;
        }
    }

    void resourcesHoldTheFiles()
    {
        QFETCH(QString, resource);
        QFETCH(QString, file);
        const QByteArray embedded = readAll(resource);
        QVERIFY2(!embedded.isEmpty(), qPrintable(resource));
        QVERIFY2(embedded == readAll(file), qPrintable(file));
    }
};

// With QGuiApplication included, QTEST_MAIN creates a GUI application, which QFontDatabase and
// QFontMetrics need.
QTEST_MAIN(TownPicturesTest)
#include "tst_town_pictures.moc"
