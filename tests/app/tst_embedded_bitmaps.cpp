/*
 * Checks the program's own bitmap reader against Qt's image reader. For each embedded picture,
 * embeddedBitmap must give an RGB32 image equal to what QImage loads, after conversion to RGB32.
 * For a JPEG or a missing resource, it must throw an AppError whose message the test compares.
 */
#include "base/AppError.h"
#include "base/EmbeddedBitmap.h"
#include "WindowPictureResources.h"

#include <QtTest>

// The pictures the program embeds as bitmaps and reads with its own bitmap
// reader are the pictures Qt's image reader makes of them, pixel for pixel.
class TestEmbeddedBitmaps : public QObject {
    Q_OBJECT
private slots:
    void sameAsQtsReader_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("splash") << QString::fromLatin1(WindowPictureResources::kSplash);
        QTest::newRow("About") << QString::fromLatin1(WindowPictureResources::kAbout);
        QTest::newRow("banner 1") << QString::fromLatin1(WindowPictureResources::kBanner1);
        QTest::newRow("banner 2") << QString::fromLatin1(WindowPictureResources::kBanner2);
        QTest::newRow("banner 3") << QString::fromLatin1(WindowPictureResources::kBanner3);
        QTest::newRow("overview plan") << QStringLiteral(":/map/plan.bmp");
        QTest::newRow("horizontal ruler") << QStringLiteral(":/map/ruler-h.bmp");
        QTest::newRow("vertical ruler") << QStringLiteral(":/map/ruler-v.bmp");
    }
    void sameAsQtsReader()
    {
        QFETCH(QString, resource);
        // Qt's reader may load a bitmap in another format, so its result is converted to RGB32
        // before the comparison. A null image here means the resource itself could not be read.
        const QImage expected = QImage(resource).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        const QImage read = embeddedBitmap(resource);
        QCOMPARE(read.format(), QImage::Format_RGB32);
        QCOMPARE(read, expected);
    }

    void notABitmapRefused_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("message");
        QTest::newRow("a JPEG picture") << QString::fromLatin1(WindowPictureResources::kSponsor)
                                        << QStringLiteral("Bitmap image is not valid");
        // The expected message quotes the resource path exactly as it was passed in.
        QTest::newRow("no such resource") << QStringLiteral(":/pictures/none.bmp")
                                          << QStringLiteral("Cannot open file \":/pictures/none.bmp\".");
    }
    void notABitmapRefused()
    {
        QFETCH(QString, resource);
        QFETCH(QString, message);
        // Stays empty when nothing is thrown, so a read that wrongly succeeds fails the comparison
        // below.
        QString thrown;
        try {
            embeddedBitmap(resource);
        } catch (const AppError& error) {
            thrown = error.message();
        }
        QCOMPARE(thrown, message);
    }
};

QTEST_MAIN(TestEmbeddedBitmaps)
#include "tst_embedded_bitmaps.moc"
