/*
 * Tests the About window: its fixed size, picture, version label and default OK button; link
 * labels that turn green under the mouse and black when it leaves; link clicks that pass the
 * address to a replaced desktop shell; and the main window's help button, which shows the window
 * modally and afterwards presents the moved full-scale view again. init creates and shows a fresh
 * window for each test and cleanup destroys it. The last test drops that window and starts the
 * whole program through NavigatorFixture, using the program's own About window.
 */
#include "tests/support/NavigatorTestMain.h"
#include "app/DesktopShell.h"
#include "base/MakerContacts.h"
#include "NavigatorFixture.h"
#include "map/MapControl.h"
#include "map/MapView.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);

QColor textColour(const QWidget* label)
{
    // The link tests compare the palette's WindowText colour, so any colour change must reach the
    // palette for them to see it.
    return label->palette().color(QPalette::WindowText);
}

QUrl webAddress()
{
    return QUrl(QString::fromUtf8(MakerContacts::kWebAddress));
}

QUrl mailLink()
{
    // The e-mail label shows the bare address but is expected to open it with the mailto: scheme.
    return QUrl(QStringLiteral("mailto:") + QString::fromUtf8(MakerContacts::kEmailAddress));
}

// Saves a picture of a window when TALV_SCREENSHOT_DIR names a folder.
void saveScreenshot(QWidget& window, const QString& name)
{
    // An unset variable gives an empty string, so by default no picture is saved.
    const QString dir = qEnvironmentVariable("TALV_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        window.grab().save(dir + QLatin1Char('/') + name);
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_about = std::make_unique<TAboutBox>();
        m_about->show();
        // Hover and click tests need a mapped window, or no enter and leave events reach the
        // labels.
        QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
    }
    void cleanup() { m_about.reset(); }

    void windowAsDesigned()
    {
        QCOMPARE(m_about->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(m_about->size(), QSize(383, 410));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(m_about->minimumSize(), m_about->maximumSize());
        auto* picture = m_about->findChild<QLabel*>("ProgramIcon");
        QVERIFY(picture);
        QCOMPARE(picture->geometry(), QRect(8, 8, 354, 281));
        // The pixmap is 20 pixels taller than the label and not scaled, so part of it is cut off
        // rather than squeezed.
        QCOMPARE(picture->pixmap().size(), QSize(354, 301));
        QVERIFY(!picture->hasScaledContents());
        QCOMPARE(m_about->findChild<QLabel*>("Label3")->text(), QStringLiteral("v 1.5"));
        auto* ok = m_about->findChild<QPushButton*>("OKButton");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        saveScreenshot(*m_about, QStringLiteral("about.png"));
    }

    void linkColourFollowsTheMouse_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("other");
        // Each row names the link under test and the other link, so both links are checked with
        // their roles swapped.
        QTest::newRow("web address") << "Label1" << "Label2";
        QTest::newRow("e-mail") << "Label2" << "Label1";
    }
    void linkColourFollowsTheMouse()
    {
        QFETCH(QString, link);
        QFETCH(QString, other);
        auto* label = m_about->findChild<QLabel*>(link);
        auto* otherLabel = m_about->findChild<QLabel*>(other);
        auto* ok = m_about->findChild<QPushButton*>("OKButton");
        QVERIFY(label && otherLabel && ok);
        // The mouse starts away from both links.
        QTest::mouseMove(ok, ok->rect().center());
        QCOMPARE(textColour(label), kBlack);
        QCOMPARE(textColour(otherLabel), kBlack);

        QTest::mouseMove(label, label->rect().center());
        // QTRY_COMPARE polls until the colour arrives, because the change follows the enter event
        // rather than the move call itself.
        QTRY_COMPARE(textColour(label), kGreen);
        QCOMPARE(textColour(otherLabel), kBlack);

        // Leaving for a place that is no link turns it black again.
        QTest::mouseMove(ok, ok->rect().center());
        QTRY_COMPARE(textColour(label), kBlack);

        // Going from one link straight to the other: each label keeps its own colour.
        QTest::mouseMove(label, label->rect().center());
        QTRY_COMPARE(textColour(label), kGreen);
        QTest::mouseMove(otherLabel, otherLabel->rect().center());
        QTRY_COMPARE(textColour(otherLabel), kGreen);
        // Moving straight from one link to the other must also return the first one to black.
        QCOMPARE(textColour(label), kBlack);
    }

    void linkOpensItsAddress_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("shownAddress");
        QTest::addColumn<QUrl>("opened");
        QTest::newRow("web address") << "Label1" << QString::fromUtf8(MakerContacts::kWebAddress) << webAddress();
        QTest::newRow("e-mail") << "Label2" << QString::fromUtf8(MakerContacts::kEmailAddress) << mailLink();
    }
    void linkOpensItsAddress()
    {
        QFETCH(QString, link);
        QFETCH(QString, shownAddress);
        QFETCH(QUrl, opened);
        QList<QUrl> urls;
        // urls collects each URL handed to the shell, so the comparisons below see what would have
        // been opened.
        DesktopShell::Replacement shell([&](const QUrl& url) { urls << url; }, nullptr);
        auto* label = m_about->findChild<QLabel*>(link);
        // endsWith is used because the label's text may carry words before the address.
        QVERIFY(label->text().endsWith(shownAddress));

        // A press that is released elsewhere is no click.
        QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
        // The release point is 10 pixels beyond the bottom-right corner, outside the label.
        QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().bottomRight() + QPoint(10, 10));
        QVERIFY(urls.isEmpty());

        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QCOMPARE(urls, QList<QUrl>{opened});
        // A link click leaves the About window open.
        QVERIFY(m_about->isVisible());
    }

    // "Справка" shows the About window modally; once "OK" has closed it, the
    // full-scale view is presented again, while the whole-map view needs nothing.
    void okClosesAndTheViewComesBack_data()
    {
        QTest::addColumn<bool>("detailMode");
        QTest::newRow("full-scale view") << true;
        QTest::newRow("whole map") << false;
    }
    void okClosesAndTheViewComesBack()
    {
        QFETCH(bool, detailMode);
        // Dropping the stand-alone window leaves only the program's own About window as a
        // candidate modal widget.
        m_about.reset();
        NavigatorFixture program;
        QVERIFY(program.prepare(QStringLiteral(TALV_APPDATA_DIR)));
        const QString failure = program.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        NavigatorWindows& windows = program.windows;
        TForm1& main = *program.main;
        main.mapView().setMap(MapBitmap(2000, 1600, MapBitmap::townPalette(), 3));
        main.mapView().ShowWholeMap();
        if (detailMode)
            main.findChild<QToolButton*>("SpeedButton4")->click();
        // The view moves while nothing presents it; only the repaint after
        // the About window can bring it up.
        const QPoint presentedBefore = main.mapView().presentedOrigin();
        const QPoint moved(700, 900);
        main.mapView().setViewOrigin(moved);

        bool sawAbout = false;
        QPoint presentedWhileOpen;
        // The click on SpeedButton7 does not return until the modal window closes, so this zero
        // timer fires inside that window's loop, records what is shown and presses OK.
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            sawAbout = about == windows.aboutBox.get();
            presentedWhileOpen = main.mapView().presentedOrigin();
            if (about)
                QTest::mouseClick(about->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        });
        // The spy must exist before the click, or the single acceptance would be missed.
        QSignalSpy accepted(windows.aboutBox.get(), &QDialog::accepted);
        main.findChild<QToolButton*>("SpeedButton7")->click();

        QVERIFY(sawAbout);
        QCOMPARE(accepted.size(), 1);
        QVERIFY(!windows.aboutBox->isVisible());
        QCOMPARE(presentedWhileOpen, presentedBefore);
        QCOMPARE(main.mapView().showsPiece(), detailMode);
        // With detail mode on, the repaint after closing presents the moved origin (700, 900); the
        // whole-map view keeps the earlier one.
        QCOMPARE(main.mapView().presentedOrigin(), detailMode ? moved : presentedBefore);
    }

private:
    std::unique_ptr<TAboutBox> m_about;
};

NAVIGATOR_TEST_MAIN(TestAbout)
#include "tst_about.moc"
