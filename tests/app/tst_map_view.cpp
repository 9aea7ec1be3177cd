/*
 * init builds a new form for each test, sets it to the 1024 x 768 case with a patterned town-sized
 * map, and shows it in whole-map mode. cleanup destroys that form, so no test sees another's
 * drags. Mouse events go straight to the map control or the plan through sendEvent. expectPieceAt
 * grabs the control and checks four sample pixels against the map at a given origin. Zooming in
 * enters detail mode at origin (1500, 1500), and a drag changes only the drawn piece until the
 * release commits the new origin.
 */
#include "tests/map/MapFixture.h"

#include "app/NavigatorTables.h"
#include "app/TForm1.h"
#include "map/MapControl.h"
#include "map/MapView.h"
#include "map/PlanControl.h"

#include <QDialog>
#include <QTimer>
#include <QtTest>

// Drives the main window's map control and overview plan as a user would, and
// checks the pixels painted against the map in memory.
class TestMapView : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_window = std::make_unique<TForm1>(m_tables);
        m_control = &m_window->mapControl();
        m_plan = m_window->findChild<PlanControl*>(QStringLiteral("Image2"));
        QVERIFY(m_plan);
        m_view = &m_window->mapView();
        // This screen case gives the 800 x 519 control size that wholeMapAtStart checks.
        m_view->setScreenCase(ScreenCase::Standard1024x768);
        m_view->setMap(patternedTownSizedMap());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Every test therefore starts in whole-map mode, which dragInWholeMapModeShowsNothing and
        // planPressInWholeMapModeOnlyMovesTheOrigin rely on.
        m_view->ShowWholeMap();
    }
    void cleanup()
    {
        // The raw pointers into this form are set again by the next init before any use.
        m_window.reset();
    }

    void wholeMapAtStart()
    {
        QVERIFY(!m_view->detailMode());
        const QImage shown = m_control->grab().toImage();
        QCOMPARE(shown.size(), QSize(800, 519));
        // In whole-map mode the control shows exactly its prepared picture. Converting to the
        // grab's format makes the comparison pixel for pixel, whatever the storage format.
        QCOMPARE(shown, m_control->wholeMapPicture().convertToFormat(shown.format()));
    }

    void zoomInShowsTheStartPiece()
    {
        m_view->ZoomIn();
        QVERIFY(m_view->detailMode());
        QCOMPARE(m_view->viewOrigin(), QPoint(1500, 1500));
        expectPieceAt(QPoint(1500, 1500));
        // The two columns right of the Viewport keep the whole-map picture.
        const QImage shown = m_control->grab().toImage();
        // Column 798 lies past the piece's columns 0 to 797, so it still shows the whole-map
        // picture.
        QCOMPARE(shown.pixel(798, 100), m_control->wholeMapPicture().pixel(798, 100));
    }

    void dragMovesTheMapWithTheMouse()
    {
        m_view->ZoomIn();
        QTest::mousePress(m_control, Qt::LeftButton, {}, QPoint(400, 300));
        // The mouse moves by (-100, -50) from the press at (400, 300). The map follows the mouse,
        // so the piece now starts at (1500 + 100, 1500 + 50) = (1600, 1550).
        moveWithButton(QPoint(300, 250));
        expectPieceAt(QPoint(1600, 1550));
        // While the button is held only the picture moves; the view origin changes on release.
        QCOMPARE(m_view->viewOrigin(), QPoint(1500, 1500));
        QTest::mouseRelease(m_control, Qt::LeftButton, {}, QPoint(300, 250));
        QCOMPARE(m_view->viewOrigin(), QPoint(1600, 1550));
        QVERIFY(!m_view->dragging());
    }

    void dragPastTheCornerStopsAtTheLimits()
    {
        m_view->ZoomIn();
        QTest::mousePress(m_control, Qt::LeftButton, {}, QPoint(790, 510));
        moveWithButton(QPoint(1, 1)); // 1500 + 789 = 2289, 1500 + 509 = 2009: inside
        moveWithButton(QPoint(1, 1));
        QTest::mouseRelease(m_control, Qt::LeftButton, {}, QPoint(1, 1));
        // The first release committed (2289, 2009). A second drag of 789 and 509 would reach
        // (3078, 2518), but the view stops at (2884, 2179).
        QTest::mousePress(m_control, Qt::LeftButton, {}, QPoint(790, 510));
        moveWithButton(QPoint(1, 1));
        QTest::mouseRelease(m_control, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(m_view->viewOrigin(), QPoint(2884, 2179));
        expectPieceAt(QPoint(2884, 2179));

        // A modal window over the map, then the refresh that follows it.
        QDialog dialog(m_window.get());
        // The timer accepts the dialog after 50 ms, so exec returns without a user.
        QTimer::singleShot(50, &dialog, &QDialog::accept);
        dialog.exec();
        // The repaint after the modal window must still show the piece at the clamped origin.
        m_window->RepaintViewport();
        expectPieceAt(QPoint(2884, 2179));
    }

    void dragInWholeMapModeShowsNothing()
    {
        const QImage before = m_control->grab().toImage();
        QTest::mousePress(m_control, Qt::LeftButton, {}, QPoint(400, 300));
        moveWithButton(QPoint(100, 100));
        QTest::mouseRelease(m_control, Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(m_control->grab().toImage(), before);
        // Nothing was redrawn, yet the drag from (400, 300) to (100, 100) still shifted the origin
        // by (300, 200): from (1500, 1500) to (1800, 1700).
        QCOMPARE(m_view->viewOrigin(), QPoint(1800, 1700));
    }

    void rightButtonDoesNotDrag()
    {
        m_view->ZoomIn();
        QTest::mousePress(m_control, Qt::RightButton, {}, QPoint(400, 300));
        moveWithButton(QPoint(100, 100), Qt::RightButton);
        // A move with only the right button held leaves the piece at the start origin.
        expectPieceAt(QPoint(1500, 1500));
    }

    void planPressAndDrag()
    {
        m_view->ZoomIn();
        // QTest reads the point (0, 0) as "the centre", so the press is sent by hand.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), m_plan->mapToGlobal(QPointF(0, 0)), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(m_plan, &press);
        // A press at the plan's top-left corner puts the view at (1, 1), not at (0, 0).
        QCOMPARE(m_view->viewOrigin(), QPoint(1, 1));
        expectPieceAt(QPoint(1, 1));
        QMouseEvent move(QEvent::MouseMove, QPointF(90, 68), m_plan->mapToGlobal(QPointF(90, 68)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(m_plan, &move);
        // The move carries the left button as held, so the plan drags the view. Plan point (90,
        // 68) gives origin (1376, 1031).
        expectPieceAt(QPoint(1376, 1031));
        QTest::mouseRelease(m_plan, Qt::LeftButton, {}, QPoint(90, 68));
        QMouseEvent after(QEvent::MouseMove, QPointF(10, 10), m_plan->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                          Qt::NoButton, {});
        QApplication::sendEvent(m_plan, &after);
        // After the release, a move with no button held changes nothing.
        expectPieceAt(QPoint(1376, 1031));
    }

    void planPressInWholeMapModeOnlyMovesTheOrigin()
    {
        const QImage before = m_control->grab().toImage();
        QTest::mousePress(m_plan, Qt::LeftButton, {}, QPoint(180, 135));
        // In whole-map mode the press still sets the origin, to (2882, 2178) for the plan's far
        // corner. The control's picture stays the same, and a right press does not move the
        // origin.
        QCOMPARE(m_view->viewOrigin(), QPoint(2882, 2178));
        QCOMPARE(m_control->grab().toImage(), before);
        QTest::mousePress(m_plan, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(m_view->viewOrigin(), QPoint(2882, 2178));
    }

    void showWholeMapShowsWhatWasDrawnSince()
    {
        // One map pixel is set after the whole-map picture was first made. It appears only if
        // ShowWholeMap rebuilds the picture from the current map.
        m_view->mapBitmap().set(0, 0, 0);
        m_view->ShowWholeMap();
        QVERIFY(!m_view->detailMode());
        QCOMPARE(m_control->wholeMapPicture().pixel(0, 0), qRgb(0, 0, 0));
    }

    void pieceBeyondTheMapIsWhite()
    {
        QImage piece(798, 519, QImage::Format_RGB32);
        // With origin (3300, 2500), the map's last column falls at piece x 383 and its last row at
        // piece y 197. Everything from x 384 or y 198 onward lies off the map and is white.
        MapControl::renderPiece(m_view->mapBitmap(), QPoint(3300, 2500), piece);
        QCOMPARE(piece.pixel(383, 197), m_view->mapBitmap().colorAt(3683, 2697));
        QCOMPARE(piece.pixel(384, 10), qRgb(255, 255, 255));
        QCOMPARE(piece.pixel(10, 198), qRgb(255, 255, 255));
        // With origin (-10, -10), the first ten columns and rows lie before the map and are white,
        // and piece (10, 10) is map point (0, 0).
        MapControl::renderPiece(m_view->mapBitmap(), QPoint(-10, -10), piece);
        QCOMPARE(piece.pixel(9, 50), qRgb(255, 255, 255));
        QCOMPARE(piece.pixel(10, 10), m_view->mapBitmap().colorAt(0, 0));
    }

private:
    void moveWithButton(QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        // The event's own button is NoButton, and the held button goes in the buttons state, as a
        // real move reports it.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), m_control->mapToGlobal(QPointF(to)), Qt::NoButton, button,
                         {});
        QApplication::sendEvent(m_control, &move);
    }

    void expectPieceAt(QPoint origin)
    {
        const QImage shown = m_control->grab().toImage();
        const MapBitmap& map = m_view->mapBitmap();
        // The samples are the two corners of the 798 x 519 piece, its middle and a point near the
        // bottom left. Any sample that falls off the map must be white.
        for (const QPoint p : {QPoint(0, 0), QPoint(797, 518), QPoint(400, 260), QPoint(13, 501)}) {
            const QPoint m = origin + p;
            const QRgb expected = map.contains(m.x(), m.y()) ? map.colorAt(m.x(), m.y()) : qRgb(255, 255, 255);
            if (shown.pixel(p) != expected)
                QFAIL(qPrintable(QString("pixel (%1, %2) is not map pixel (%3, %4)")
                                     .arg(p.x()).arg(p.y()).arg(m.x()).arg(m.y())));
        }
    }

    NavigatorTables m_tables;
    std::unique_ptr<TForm1> m_window;
    // These point into the current form and are set again in each init.
    MapControl* m_control = nullptr;
    PlanControl* m_plan = nullptr;
    MapView* m_view = nullptr;
};

QTEST_MAIN(TestMapView)
#include "tst_map_view.moc"
