#include "tests/support/NavigatorTestMain.h"
#include "AppFolderFixture.h"

#include "app/NavigatorApplication.h"
#include "app/TForm1.h"
#include "map/AndStretch.h"
#include "map/MapControl.h"
#include "map/MapView.h"
#include "tests/map/MapFixture.h"

#include <QElapsedTimer>
#include <QtTest>

// The main window's one-shot refresh after a print preview: in the full-scale
// view it presents the view again 50 ms later, in the whole-map view nothing.
class TestViewRefresh : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_form = m_folder.shownMainWindow();
        QVERIFY(m_form);
    }

    void wholeMapAtStartIsTheBareMap()
    {
        // The picture made at start-up comes from the map before labels and
        // markers; "Всю карту в окно" makes it again from the map as it is now.
        const QImage bare = plainColours(reducedCopy(MapBitmap::loadTownMap(), QSize(800, 519)));
        QCOMPARE(m_form->mapControl().wholeMapPicture(), bare);
        m_form->mapView().ShowWholeMap();
        const QImage now = plainColours(reducedCopy(m_form->mapView().mapBitmap(), QSize(800, 519)));
        QCOMPARE(m_form->mapControl().wholeMapPicture(), now);
        QVERIFY(now != bare);
    }

    void refreshPresentsTheViewInDetailMode()
    {
        MapView& view = m_form->mapView();
        view.ZoomIn();
        // Something else is on the screen, as after a preview that covered it.
        view.PresentViewAt(QPoint(10, 10));
        QElapsedTimer clock;
        clock.start();
        m_form->armTimer2();
        QTRY_COMPARE_WITH_TIMEOUT(view.presentedOrigin(), QPoint(1500, 1500), 1000);
        QVERIFY2(clock.elapsed() >= 45, "the refresh waits for the timer");
        auto* timer = m_form->findChild<QTimer*>("Timer2");
        QVERIFY(!timer->isActive());
    }

    void refreshDoesNothingInWholeMapMode()
    {
        MapView& view = m_form->mapView();
        view.ShowWholeMap();
        m_form->armTimer2();
        QTest::qWait(150);
        QVERIFY(!view.showsPiece());
        QVERIFY(!view.detailMode());
    }

private:
    AppFolderFixture m_folder;
    std::unique_ptr<TForm1> m_form;
};

NAVIGATOR_TEST_MAIN(TestViewRefresh)
#include "tst_view_refresh.moc"
