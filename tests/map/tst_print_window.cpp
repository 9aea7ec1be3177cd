/*
 * Drives the print set-up window as a user would and checks what it prints. Before each test a map
 * view holding the town map is built, with a portrait page window, a landscape page window and the
 * set-up window attached to all three. A ModalDriver catches the modal dialogs that a button press
 * opens; its handler inspects the print preview and closes it, so the click returns only after the
 * whole preview round has run. The checks then compare the chosen page's picture with the map. In
 * detail mode the page is a pixel-for-pixel piece of the map from the view origin, and in
 * whole-map mode it is a reduced copy. Screenshots go to /tmp/print-shots so they can be looked at
 * by eye.
 */
#include "tests/support/ModalDriver.h"

#include "map/AndStretch.h"
#include "map/MapView.h"
#include "map/TForm11.h"
#include "map/TForm12.h"
#include "map/TForm13.h"

#include <QDir>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// The print set-up window as the user works it: a press on an orientation
// button draws the page from the map view, shows the preview, reports the
// preview's closing while the window is still open, and closes the window.
class TestPrintWindow : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The set-up window is attached to the view and to both page windows, so all of them are
        // built before the attach calls.
        m_view = std::make_unique<MapView>();
        m_view->setControlSize(QSize(800, 519));
        // The town itself, so that the pictures of the preview show a real page.
        m_view->setMap(MapBitmap::loadTownMap());
        m_form11 = std::make_unique<TForm11>();
        m_form13 = std::make_unique<TForm13>();
        m_form12 = std::make_unique<TForm12>();
        m_form12->attachMap(*m_view);
        m_form12->attachLayouts(*m_form11, *m_form13);
    }

    void cleanup()
    {
        // The set-up window is destroyed first, so it never outlives the view or the page windows
        // it was attached to.
        m_form12.reset();
        m_form11.reset();
        m_form13.reset();
        m_view.reset();
    }

    void setUpWindowLooksAsDesigned()
    {
        QCOMPARE(m_form12->windowTitle(), QStringLiteral("Настройка"));
        QCOMPARE(m_form12->size(), QSize(115, 74));
        auto* label = m_form12->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Ориентация бумаги"));
        QCOMPARE(label->pos(), QPoint(8, 8));
        // The right edge must fall inside the window's width of 115, and the width must reach the
        // size hint so that the caption shows in full.
        QVERIFY2(label->geometry().right() < m_form12->width(), "the label is cut off by the window's edge");
        QVERIFY(label->width() >= label->sizeHint().width());
        // The two orientation buttons are both 41 px square and sit 56 px apart on the same row.
        for (auto [name, at] : {std::pair{"SpeedButton1", QPoint(8, 32)}, std::pair{"SpeedButton2", QPoint(64, 32)}}) {
            auto* button = m_form12->findChild<QToolButton*>(QString::fromLatin1(name));
            QVERIFY2(button, name);
            QCOMPARE(button->geometry(), QRect(at, QSize(41, 41)));
            QVERIFY(button->autoRaise());
            QVERIFY(!button->icon().isNull());
        }
        QDir().mkpath(QStringLiteral("/tmp/print-shots"));
        // The grab is scaled three times, so the 115 x 74 window is saved as 345 x 222.
        m_form12->grab().scaled(m_form12->size() * 3).save(QStringLiteral("/tmp/print-shots/set-up.png"));
    }

    void buttonPrintsTheViewAndClosesAfterThePreview_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("detailMode");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<QString>("shot");
        QTest::newRow("portrait detail") << "SpeedButton1" << true << QPoint(1500, 1500) << QPageLayout::Portrait
                                         << "portrait-detail";
        QTest::newRow("landscape detail") << "SpeedButton2" << true << QPoint(2900, 2200) << QPageLayout::Landscape
                                          << "landscape-detail";
        QTest::newRow("portrait whole map") << "SpeedButton1" << false << QPoint(1500, 1500) << QPageLayout::Portrait
                                            << "portrait-whole-map";
        QTest::newRow("landscape whole map") << "SpeedButton2" << false << QPoint(1500, 1500)
                                             << QPageLayout::Landscape << "landscape-whole-map";
    }

    void buttonPrintsTheViewAndClosesAfterThePreview()
    {
        QFETCH(QString, button);
        QFETCH(bool, detailMode);
        QFETCH(QPoint, origin);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(QString, shot);
        m_view->setDetailMode(detailMode);
        m_view->setViewOrigin(origin);
        m_form12->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form12.get()));

        // The spy counts the closing reports, and the lambda records whether the window was still
        // visible at the moment of each emission.
        QSignalSpy closed(m_form12.get(), &TForm12::previewClosed);
        bool openAtClosing = false;
        connect(m_form12.get(), &TForm12::previewClosed, this, [&] { openAtClosing = m_form12->isVisible(); });

        ModalDriving::ModalDriver watcher;
        QPageLayout::Orientation previewed = QPageLayout::Portrait;
        int pages = 0;
        bool setUpOpenDuringPreview = false;
        // Dialogs that are not a print preview are ignored here; they are still closed by the
        // handler below.
        const auto inspect = [&](QWidget* modal) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
            if (!preview)
                return;
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            previewed = widget->orientation();
            pages = widget->pageCount();
            setUpOpenDuringPreview = m_form12->isVisible();
            // A picture of the preview for a look by eye, once it is laid out.
            QVERIFY(QTest::qWaitForWindowExposed(preview));
            // This short wait lets the preview finish laying out its pages before the grab.
            QTest::qWait(100);
            QDir().mkpath(QStringLiteral("/tmp/print-shots"));
            preview->grab().save(QStringLiteral("/tmp/print-shots/%1.png").arg(shot));
        };
        // Each modal that reaches this handler is inspected and then closed the way a user closes
        // it, which lets click() return.
        watcher.otherwise = [&](QWidget* modal) {
            inspect(modal);
            ModalDriving::ModalDriver::closeAsTheUserDoes(modal);
        };

        auto* pressed = m_form12->findChild<QToolButton*>(button);
        QVERIFY(pressed);
        pressed->click();

        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen.first().className, QStringLiteral("QPrintPreviewDialog"));
        QCOMPARE(previewed, orientation);
        QCOMPARE(pages, 1);
        // Taken together, these checks fix the order: the set-up window stays open during the
        // preview, it is still open when previewClosed fires, and it is hidden afterwards.
        QVERIFY(setUpOpenDuringPreview);
        QCOMPARE(closed.size(), 1);
        QVERIFY(openAtClosing);
        QVERIFY(!m_form12->isVisible());

        // The page of the chosen orientation carries the view; the other
        // orientation's picture is not made.
        PageWindow* printed = orientation == QPageLayout::Portrait ? static_cast<PageWindow*>(m_form11.get())
                                                                   : static_cast<PageWindow*>(m_form13.get());
        PageWindow* other = printed == m_form11.get() ? static_cast<PageWindow*>(m_form13.get())
                                                      : static_cast<PageWindow*>(m_form11.get());
        // Only the page window of the chosen orientation may create its picture.
        QVERIFY(!other->pagePicture().isCreated());
        const MapBitmap& page = printed->pagePicture().bitmap();
        QCOMPARE(QSize(page.width(), page.height()), printed->layout().picturePixels);
        const MapBitmap& map = m_view->mapBitmap();
        if (detailMode) {
            for (int y = 0; y < page.height(); ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    const QPoint m = origin + QPoint(x, y);
                    // With origin (1500, 1500), page pixel (10, 20) must equal map pixel (1510,
                    // 1520); a page pixel that falls past the map's edge must be 255.
                    const std::uint8_t expected = map.contains(m.x(), m.y()) ? map.at(m.x(), m.y()) : 255;
                    if (page.at(x, y) != expected)
                        QFAIL(qPrintable(QStringLiteral("page pixel (%1, %2) is not map pixel (%3, %4)")
                                             .arg(x).arg(y).arg(m.x()).arg(m.y())));
                }
            }
        } else {
            const MapBitmap reduced = reducedCopy(map, printed->layout().picturePixels);
            // The comparison walks width × height bytes starting at row 0, so both bitmaps are
            // read as rows stored back to back.
            QVERIFY(std::equal(page.row(0), page.row(0) + std::size_t(page.width()) * page.height(), reduced.row(0)));
        }
    }

    // Without attached layouts the window prints with layouts of its own and
    // still reports the preview's closing.
    void printsBeforeLayoutsAreAttached()
    {
        TForm12 alone;
        // This window gets a map but no layouts, and the landscape slot is called directly instead
        // of through a button click.
        alone.attachMap(*m_view);
        QSignalSpy closed(&alone, &TForm12::previewClosed);
        ModalDriving::ModalDriver watcher;
        alone.show();
        alone.SpeedButton2Click();
        // The watcher has no handler set here; the test only counts the one modal it saw and the
        // one closing report.
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!alone.isVisible());
    }

private:
    // These members are fresh for each test function and each data row, because init and cleanup
    // run around every one of them.
    std::unique_ptr<MapView> m_view;
    std::unique_ptr<TForm11> m_form11;
    std::unique_ptr<TForm13> m_form13;
    std::unique_ptr<TForm12> m_form12;
};

QTEST_MAIN(TestPrintWindow)
#include "tst_print_window.moc"
