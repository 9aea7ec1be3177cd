/*
 * Tests the sponsor window, TForm6. Its picture must equal the decoded sponsor JPEG resource, and
 * it must be stretched across the whole maximized modal window. Closing it, by the close button or
 * by Esc, asks the desktop shell to start "autorun" from the current directory exactly once. The
 * whole-program test closes the main window of a prepared navigator folder that holds an
 * executable "autorun" script, a non-executable one, or none. It then looks for the "started" mark
 * the script writes. init and cleanup restore the current directory, because tests change it.
 */
#include "tests/support/NavigatorTestMain.h"
#include "tests/support/ModalDriver.h"

#include "app/DesktopShell.h"
#include "NavigatorFixture.h"
#include "map/JpegDecoder.h"

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Saves a picture of a window when TALV_SCREENSHOT_DIR names a folder.
void saveScreenshot(QWidget& window, const QString& name)
{
    // An unset or empty variable means no picture is written, so ordinary runs leave no files
    // behind.
    const QString dir = qEnvironmentVariable("TALV_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        window.grab().save(dir + QLatin1Char('/') + name);
}

// The largest single-channel difference, with alpha ignored: (10,200,30) against (40,190,35) gives
// max(30,10,5) = 30.
int colourDistance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

// The three states of the script placed in the program folder before start.
enum class Autorun { Present, NotExecutable, Absent };

// A stand-in for the start menu: a script that leaves a mark in the folder it
// was started from.
void placeAutorun(const QString& dir, Autorun kind)
{
    // With no file at all, the "started" mark can never appear.
    if (kind == Autorun::Absent)
        return;
    QFile script(QDir(dir).filePath(QStringLiteral("autorun")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes its working directory into "started" beside itself, so the mark shows both
    // that it ran and where it ran.
    script.write("#!/bin/sh\npwd > started\n");
    script.close();
    // NotExecutable leaves out ExeOwner, so the script cannot be run as a program, and the test
    // then expects no mark.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (kind == Autorun::Present)
        permissions |= QFile::ExeOwner;
    QVERIFY(script.setPermissions(permissions));
}

} // namespace

// Lets QTest::addColumn<Autorun> and QFETCH carry the enum through the data rows.
Q_DECLARE_METATYPE(Autorun)

class TestSponsor : public QObject {
    Q_OBJECT
private slots:
    void init() { m_previousDir = QDir::currentPath(); }
    // Put back the saved directory, so later tests do not run inside a temporary folder that has
    // already been removed.
    void cleanup() { QDir::setCurrent(m_previousDir); }

    void pictureIsStretchedOverTheMaximizedWindow()
    {
        TForm6 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Спонсор выпуска Ормалин."));
        // 702×439 is the picture's own size; the check at the end of the test requires the window
        // to differ from it.
        QCOMPARE(form.picture().size(), QSize(702, 439));
        QCOMPARE(form.picture(), decodeJpegFile(QStringLiteral(":/pictures/sponsor.jpg")));

        QImage shown;
        QRect imageRect;
        bool maximized = false;
        ModalDriving::ModalDriver watcher;
        // Runs while the modal window is open and records everything by reference, so the checks
        // after showModalMaximized can use it.
        const auto inspect = [&](QWidget* modal) {
            maximized = modal->windowState() & Qt::WindowMaximized;
            // On a busy machine the window may be polled before the window
            // system has given it the maximized size.
            const QSize available = modal->screen()->availableGeometry().size();
            // With 1920 pixels available, this waits until the window is at least 1728 wide, and
            // gives up after 5000 ms without failing.
            const bool sized = QTest::qWaitFor([&] { return modal->width() >= available.width() * 9 / 10; }, 5000);
            Q_UNUSED(sized) // the size is checked below, with the picture
            imageRect = modal->findChild<QLabel*>("Image1")->geometry();
            // RGB32 makes pixel() return plain QRgb values, comparable with those of the decoded
            // picture.
            shown = modal->grab().toImage().convertToFormat(QImage::Format_RGB32);
            saveScreenshot(*modal, QStringLiteral("sponsor.png"));
        };
        watcher.otherwise = [&](QWidget* modal) {
            inspect(modal);
            ModalDriving::ModalDriver::closeAsTheUserDoes(modal);
        };
        form.showModalMaximized();
        QCOMPARE(watcher.seen.size(), 1);
        QVERIFY(maximized);
        // The label named Image1 must cover the whole grabbed window, starting at its corner.
        QCOMPARE(imageRect, QRect(QPoint(0, 0), shown.size()));
        QVERIFY2(shown.size() != form.picture().size(), "the window should be larger than its picture");

        // Every part of the picture lands on the matching part of the window.
        const QImage& picture = form.picture();
        // Each point is relative and scaled to each image's size. For example (0.3, 0.7) is pixel
        // (210, 307) of the 702×439 picture, and (576, 728) of a 1920×1040 window.
        for (const QPointF at : {QPointF(0.02, 0.02), QPointF(0.98, 0.02), QPointF(0.5, 0.5), QPointF(0.02, 0.98),
                                 QPointF(0.98, 0.98), QPointF(0.3, 0.7)}) {
            const QRgb want = picture.pixel(int(at.x() * picture.width()), int(at.y() * picture.height()));
            const QRgb got = shown.pixel(int(at.x() * shown.width()), int(at.y() * shown.height()));
            // A difference of up to 40 of 255 per channel is accepted between the scaled window
            // and the picture.
            QVERIFY2(colourDistance(want, got) <= 40,
                     qPrintable(QStringLiteral("at %1, %2").arg(at.x()).arg(at.y())));
        }
    }

    // Closing the main window shows the sponsor window; closing that starts
    // "autorun" of the current directory, whose start is never examined, and
    // the run ends without a message.
    void closingStartsAutorunAndTheRunEnds_data()
    {
        QTest::addColumn<Autorun>("autorun");
        QTest::newRow("autorun present") << Autorun::Present;
        QTest::newRow("autorun not executable") << Autorun::NotExecutable;
        QTest::newRow("autorun absent") << Autorun::Absent;
    }
    void closingStartsAutorunAndTheRunEnds()
    {
        QFETCH(Autorun, autorun);
        NavigatorFixture program;
        QVERIFY(program.prepare(QStringLiteral(TALV_APPDATA_DIR)));
        const QDir dir(program.folder());
        placeAutorun(dir.path(), autorun);
        // An empty string means the start succeeded; otherwise the text is shown as the failure.
        const QString failure = program.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        NavigatorWindows& windows = program.windows;
        QSignalSpy closed(windows.form1.get(), &TForm1::closed);

        // Made before close, so the sponsor window that comes up is recorded in seen.
        ModalDriving::ModalDriver watcher;
        windows.form1->close();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!windows.form1->isVisible());

        const QString mark = dir.filePath(QStringLiteral("started"));
        if (autorun == Autorun::Present) {
            QTRY_VERIFY(QFile::exists(mark));
            QFile file(mark);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromLocal8Bit(file.readAll()).trimmed(), QDir(dir.path()).canonicalPath());
        } else {
            // For the cases with no runnable script, this waits a while, then requires that no
            // mark was written.
            QTest::qWait(300);
            QVERIFY(!QFile::exists(mark));
        }
        // The sponsor window was the only window to come up.
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].className, QStringLiteral("TForm6"));
    }

    void everyWayOfClosingStartsAutorunOnce_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("close button") << 0;
        QTest::newRow("Esc") << 1;
    }
    void everyWayOfClosingStartsAutorunOnce()
    {
        QFETCH(int, way);
        QTemporaryDir dir;
        // The expected autorun path is in this temporary folder, which is current while the form
        // closes.
        QDir::setCurrent(dir.path());
        QStringList started;
        // The lambda collects each path the shell is asked to start; the folder holds no autorun
        // file, so only the requested path is checked.
        DesktopShell::Replacement shell(nullptr, [&](const QString& path) { started << path; });
        TForm6 form;
        // A zero-delay timer fires once the modal window's loop is running, so it closes the form
        // that is actually shown.
        QTimer::singleShot(0, [&] {
            if (way == 0)
                form.close();
            else
                QTest::keyClick(&form, Qt::Key_Escape);
        });
        form.showModalMaximized();
        QVERIFY(!form.isVisible());
        QCOMPARE(started, QStringList{QDir(dir.path()).filePath(QStringLiteral("autorun"))});
    }

private:
    QString m_previousDir;
};

NAVIGATOR_TEST_MAIN(TestSponsor)
#include "tst_sponsor.moc"
