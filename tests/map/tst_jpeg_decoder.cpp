/*
 * Tests decodeJpegFile, decodeJpeg and jpegPictureSize. The inputs are pictures that libjpeg
 * writes in memory in several colour models, a resource picture compared with Qt's own reader, and
 * damaged, oversized or unopenable input. encode drives the libjpeg compressor from an Encoding
 * and a per-pixel fill callback; colourPicture, greyPicture and cmykPicture build the fixtures
 * from the per-quadrant tables. Failures are judged by the message of the thrown AppError, which
 * thrownMessage catches and errorMessage formats from a libjpeg code. File cases first write the
 * bytes into a QTemporaryDir, so that both entry points see the same data.
 */
#include "base/AppError.h"
#include "map/JpegDecoder.h"

#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// The fixtures are 64 x 48 pictures of four solid quadrants; a quadrant's
// middle keeps its colour through JPEG compression within a few steps.
constexpr int kWidth = 64;
constexpr int kHeight = 48;
// Each middle lies 16 pixels from the vertical boundary at x = 32 and 12 from the horizontal one
// at y = 24, away from where neighbouring colours blend.
const std::array<QPoint, 4> kQuadrantMiddles{QPoint(16, 12), QPoint(48, 12), QPoint(16, 36), QPoint(48, 36)};

int quadrantOf(int x, int y)
{
    // Quadrants are numbered 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; for example
    // (40, 30) gives 2 + 1 = 3.
    return (y < kHeight / 2 ? 0 : 2) + (x < kWidth / 2 ? 0 : 1);
}

// components is the sample count fill writes per pixel, input the colour space of those samples,
// stored the colour space written to the file.
struct Encoding {
    int components = 3;
    J_COLOR_SPACE input = JCS_RGB;
    J_COLOR_SPACE stored = JCS_YCbCr;
    bool adobeMarker = false;
    bool progressive = false;
};

// Writes a picture through libjpeg itself, so that every colour model the
// decoder meets can be produced. `fill` gives the samples of one pixel.
QByteArray encode(const Encoding& e, const std::function<void(int x, int y, JSAMPLE* pixel)>& fill)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager must be attached before jpeg_create_compress. libjpeg's standard one exits
    // the process on a fatal error, so a broken fixture ends the run instead of throwing.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates and grows the buffer with malloc and sets size when compression
    // finishes; the copy and std::free below depend on that.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = e.components;
    info.in_color_space = e.input;
    // Defaults depend on in_color_space, so it is set first. jpeg_set_colorspace then chooses the
    // stored model and turns the Adobe marker on for CMYK and YCCK, so the flag is assigned after
    // it; that lets the plain CMYK case drop the marker.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, e.stored);
    info.write_Adobe_marker = e.adobeMarker;
    // Quality 95 with baseline forced keeps the quantisation tables within 8-bit values.
    jpeg_set_quality(&info, 95, TRUE);
    if (e.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(kWidth) * e.components);
    // next_scanline advances with each jpeg_write_scanlines, so fill receives the row about to be
    // written.
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < kWidth; ++x)
            fill(x, int(info.next_scanline), row.data() + std::size_t(x) * e.components);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied before the malloc'd buffer is freed.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

const std::array<QRgb, 4> kColours{qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};

QByteArray colourPicture(bool progressive)
{
    Encoding e;
    e.progressive = progressive;
    return encode(e, [](int x, int y, JSAMPLE* p) {
        const QRgb c = kColours[quadrantOf(x, y)];
        p[0] = JSAMPLE(qRed(c));
        p[1] = JSAMPLE(qGreen(c));
        p[2] = JSAMPLE(qBlue(c));
    });
}

const std::array<int, 4> kGreys{0, 85, 170, 255};

QByteArray greyPicture()
{
    Encoding e;
    e.components = 1;
    e.input = JCS_GRAYSCALE;
    e.stored = JCS_GRAYSCALE;
    return encode(e, [](int x, int y, JSAMPLE* p) { p[0] = JSAMPLE(kGreys[quadrantOf(x, y)]); });
}

// Inks in the order cyan, magenta, yellow, black; 255 is full ink.
const std::array<std::array<int, 4>, 4> kInks{{{0, 255, 255, 0}, {255, 255, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 128}}};
// Expected RGB for each ink set, e.g. no cyan with full magenta and yellow gives red; black at 128
// alone gives 255 - 128 = 127 grey.
const std::array<QRgb, 4> kInkColours{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(127, 127, 127)};

// Adobe's programs store inverted inks and write their marker; a plain CMYK
// file holds the inks as they are.
QByteArray cmykPicture(J_COLOR_SPACE stored, bool adobe)
{
    Encoding e;
    e.components = 4;
    e.input = JCS_CMYK;
    e.stored = stored;
    e.adobeMarker = adobe;
    return encode(e, [adobe](int x, int y, JSAMPLE* p) {
        for (int i = 0; i < 4; ++i) {
            const int ink = kInks[quadrantOf(x, y)][i];
            // With the Adobe convention each ink is stored inverted, e.g. full magenta 255 becomes
            // 0. All three CMYK rows expect the same colours, so the decoder must undo whichever
            // convention the file uses.
            p[i] = JSAMPLE(adobe ? 255 - ink : ink);
        }
    });
}

QList<QRgb> listOf(const std::array<QRgb, 4>& colours)
{
    return QList<QRgb>(colours.begin(), colours.end());
}

// The largest difference of one colour channel.
int colourDistance(QRgb a, QRgb b)
{
    // For example qRgb(250, 3, 0) against qRgb(255, 0, 0) gives 5.
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

// A picture whose frame header claims another size; the data stays as encoded.
QByteArray withClaimedSize(QByteArray bytes, int width, int height)
{
    // Looks for the first baseline (0xC0) or progressive (0xC2) frame marker. After 0xFF and the
    // marker come a two-byte length and a one-byte precision, so the big-endian height sits at
    // offsets 5 and 6 and the width at 7 and 8. The bound i + 9 keeps offset 8 inside the data.
    for (qsizetype i = 0; i + 9 < bytes.size(); ++i) {
        const uchar marker = uchar(bytes[i + 1]);
        if (uchar(bytes[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            bytes[i + 5] = char(height >> 8);
            bytes[i + 6] = char(height & 0xFF);
            bytes[i + 7] = char(width >> 8);
            bytes[i + 8] = char(width & 0xFF);
            return bytes;
        }
    }
    // An empty array comes back when no frame marker is found.
    return {};
}

QString errorMessage(int code)
{
    return QStringLiteral("JPEG error #%1").arg(code);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString thrownMessage(const std::function<void()>& action)
{
    // Only AppError is caught, so any other exception escapes and fails the test. A run that
    // throws nothing returns placeholder text, so QCOMPARE shows the mismatch.
    try {
        action();
    } catch (const AppError& error) {
        return error.message();
    }
    return QStringLiteral("(nothing thrown)");
}

} // namespace

class TestJpegDecoder : public QObject {
    Q_OBJECT
private slots:
    void decodesSizeAndColours_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QList<QRgb>>("expected");
        QTest::newRow("colour") << colourPicture(false) << listOf(kColours);
        QTest::newRow("colour, progressive") << colourPicture(true) << listOf(kColours);
        const auto greys = [] {
            QList<QRgb> list;
            for (int g : kGreys)
                list << qRgb(g, g, g);
            return list;
        }();
        QTest::newRow("greyscale") << greyPicture() << greys;
        // The three CMYK encodings must decode to one set of colours.
        QTest::newRow("CMYK, Adobe") << cmykPicture(JCS_CMYK, true) << listOf(kInkColours);
        QTest::newRow("YCCK, Adobe") << cmykPicture(JCS_YCCK, true) << listOf(kInkColours);
        QTest::newRow("CMYK, plain") << cmykPicture(JCS_CMYK, false) << listOf(kInkColours);
    }
    void decodesSizeAndColours()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QList<QRgb>, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("01.jpg"));
        QVERIFY(writeFile(path, jpeg));

        const QImage fromFile = decodeJpegFile(path);
        QCOMPARE(fromFile.size(), QSize(kWidth, kHeight));
        // Either 32-bit or 24-bit RGB is accepted, so only colours and size are held fixed.
        QVERIFY(fromFile.format() == QImage::Format_RGB32 || fromFile.format() == QImage::Format_RGB888);
        for (int q = 0; q < 4; ++q) {
            const QRgb got = fromFile.pixel(kQuadrantMiddles[q]);
            const QRgb want = expected[q];
            // A difference of up to 6 per channel is allowed for compression loss at quality 95.
            QVERIFY2(colourDistance(got, want) <= 6, qPrintable(QStringLiteral("quadrant %1: got #%2, want #%3")
                                               .arg(q)
                                               .arg(got & 0xffffff, 6, 16, QLatin1Char('0'))
                                               .arg(want & 0xffffff, 6, 16, QLatin1Char('0'))));
        }
        // Decoding from memory must give an image identical to decoding the same bytes from a
        // file.
        QCOMPARE(decodeJpeg(jpeg), fromFile);
    }

    void agreesWithQtsReaderOnTheSponsorPicture()
    {
        QFile file(QStringLiteral(":/pictures/sponsor.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QImage reference;
        QVERIFY(reference.loadFromData(file.readAll(), "JPEG"));
        // Both images are converted to RGB32, so scan lines can be read as QRgb arrays and
        // compared pixel by pixel.
        reference = reference.convertToFormat(QImage::Format_RGB32);

        const QImage decoded = decodeJpegFile(QStringLiteral(":/pictures/sponsor.jpg")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(decoded.size(), QSize(702, 439));
        int worst = 0;
        for (int y = 0; y < decoded.height(); ++y) {
            const QRgb* a = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
            const QRgb* b = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
            for (int x = 0; x < decoded.width(); ++x)
                worst = qMax(worst, colourDistance(a[x], b[x]));
        }
        // A difference of at most 2 per channel is allowed between the two decoders.
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    void damagedDataGivesTheDecodersMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray whole = colourPicture(false);
        const QByteArray progressive = colourPicture(true);
        // Empty input must fail with JERR_INPUT_EMPTY and text with JERR_NO_SOI. Cut data carries
        // the code of the warning JWRN_JPEG_EOF, so the decoder must report libjpeg's
        // premature-end warning as a failure instead of returning a partly filled picture.
        QTest::newRow("empty file") << QByteArray() << errorMessage(JERR_INPUT_EMPTY);
        QTest::newRow("text file named .jpg")
            << QStringLiteral("Тальвинск, ул. Ленина, 1\n").toUtf8() << errorMessage(JERR_NO_SOI);
        QTest::newRow("cut in the header") << whole.left(40) << errorMessage(JWRN_JPEG_EOF);
        QTest::newRow("cut in the picture data") << whole.left(whole.size() / 2) << errorMessage(JWRN_JPEG_EOF);
        QTest::newRow("end marker missing") << whole.chopped(2) << errorMessage(JWRN_JPEG_EOF);
        QTest::newRow("progressive, cut") << progressive.left(progressive.size() / 2) << errorMessage(JWRN_JPEG_EOF);
        // Progressive pictures are assembled in memory as a whole; one claiming
        // 63751 x 65040 pixels would take many gigabytes before its data ran out.
        QTest::newRow("progressive, header claims 63751 x 65040")
            << withClaimedSize(progressive, 63751, 65040) << errorMessage(JERR_NO_BACKING_STORE);
        // The bytes are used as given; like the oversized claim, they must fail with
        // JERR_NO_BACKING_STORE.
        QTest::newRow("progressive, damaged header found by fuzzing")
            << QByteArray::fromBase64(
                   "/9j/4AAQSkZJRgABAQAAAQABAQH/2wBDAA0JCgsKLg0LCgsAAAAAAAAAAAAAAAAAAAAAAA47DQ8TIBUTEhITJxweFyAmKTEw"
                   "LiktLDM6Sj4zNkY3LC1AV0FGTE5SU1IHAAAAAABPT09PT09PT09PT09P/8IAEQj5B/4QAwEiAAIRAQMRAQAAAAAAAAIMAwEA"
                   "AhADEAAA/v///wHLtAECAxEj/9oACAEBAQEFAnwDACEAETVB4f/aANoACAEBOwABPxB6HFWZ/9k=")
            << errorMessage(JERR_NO_BACKING_STORE);
    }
    void damagedDataGivesTheDecodersMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("02.jpg"));
        QVERIFY(writeFile(path, bytes));
        // File and memory decoding must throw the same message for the same bytes.
        QCOMPARE(thrownMessage([&] { decodeJpegFile(path); }), message);
        QCOMPARE(thrownMessage([&] { decodeJpeg(bytes); }), message);
    }

    // The size read from the header alone, which a window takes before its
    // picture is decoded; a header that cannot be read fails as decoding does.
    void sizeFromTheHeaderAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("message");
        const QByteArray whole = colourPicture(false);
        QTest::newRow("colour") << whole << QSize(kWidth, kHeight) << QString();
        QTest::newRow("progressive") << colourPicture(true) << QSize(kWidth, kHeight) << QString();
        QTest::newRow("CMYK") << cmykPicture(JCS_CMYK, true) << QSize(kWidth, kHeight) << QString();
        // Only the header is read, so a missing end marker and an oversized claim still give a
        // size; failure rows carry an empty QSize that is never compared.
        QTest::newRow("end marker missing") << whole.chopped(2) << QSize(kWidth, kHeight) << QString();
        QTest::newRow("claims 63751 x 65040") << withClaimedSize(colourPicture(true), 63751, 65040)
                                              << QSize(63751, 65040) << QString();
        QTest::newRow("empty file") << QByteArray() << QSize() << errorMessage(JERR_INPUT_EMPTY);
        QTest::newRow("text file") << QByteArrayLiteral("Тальвинск\n") << QSize() << errorMessage(JERR_NO_SOI);
        QTest::newRow("cut in the header") << whole.left(40) << QSize() << errorMessage(JWRN_JPEG_EOF);
    }
    void sizeFromTheHeaderAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QString, message);
        // An empty expected message marks a case that must succeed.
        if (message.isEmpty())
            QCOMPARE(jpegPictureSize(bytes), size);
        else
            QCOMPARE(thrownMessage([&] { jpegPictureSize(bytes); }), message);
    }

    void sponsorPictureSizeFromItsHeader()
    {
        QFile file(QStringLiteral(":/pictures/sponsor.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The size from the header must equal the size of the fully decoded picture.
        QCOMPARE(jpegPictureSize(bytes), decodeJpeg(bytes).size());
    }

    void missingFileNamesPathAndReason()
    {
        QTemporaryDir dir;
        // The subfolder does not exist, so opening fails with ENOENT. The expected text puts that
        // reason, converted from local 8-bit, after the quoted path.
        const QString path = dir.filePath(QStringLiteral("talvfoto/33.jpg"));
        QCOMPARE(thrownMessage([&] { decodeJpegFile(path); }),
                 QStringLiteral("Cannot open file \"%1\". %2").arg(path, QString::fromLocal8Bit(std::strerror(ENOENT))));
    }

    void folderInPlaceOfTheFileCannotBeOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("05.jpg"));
        // A directory takes the file's name. The reason text depends on the system, so the test
        // checks only the prefix and that some reason follows it.
        QVERIFY(QDir().mkdir(path));
        const QString message = thrownMessage([&] { decodeJpegFile(path); });
        const QString opening = QStringLiteral("Cannot open file \"%1\". ").arg(path);
        QVERIFY2(message.startsWith(opening) && message.size() > opening.size(), qPrintable(message));
    }
};

QTEST_MAIN(TestJpegDecoder)
#include "tst_jpeg_decoder.moc"
