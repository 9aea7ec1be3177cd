#include "tests/support/NavigatorTestMain.h"
#include "AppFolderFixture.h"

#include "app/NavigatorApplication.h"
#include "app/NavigatorWindows.h"
#include "app/Startup.h"
#include "map/AndStretch.h"
#include "map/LandmarkMarkers.h"
#include "map/MapControl.h"
#include "map/MapView.h"
#include "map/PagePicture.h"
#include "map/StreetLabels.h"
#include "tests/map/MapFixture.h"

#include <QtTest>

#include <cstring>

// The pictures the program shows of its map, made by its vectorised loops,
// equal byte for byte those made a pixel at a time with the palette looked up:
// the whole-map picture at start-up and after "Всю карту в окно", the
// full-scale view after "Увеличение", and the page pictures; and the map in
// memory after start-up equals the town map with its labels and markers drawn
// by the drawing code, in the order start-up hands them over. The program is
// started as its main starts it, so that `make test-cpus`, which runs this
// test on every processor level, also shows that it reaches its main window.
class TestMapPixels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.ready() && m_folder.enter());
        auto& app = *static_cast<NavigatorApplication*>(qApp);
        app.installRussianTranslations();
        QCOMPARE(startNavigator(app, m_windows), StartOutcome::Running);
        QVERIFY(QTest::qWaitForWindowExposed(m_windows.form1.get()));
    }

    void mapAfterStartUp()
    {
        // The map in memory after start-up is the town map with every label
        // drawn black and then the markers drawn from the sheet, as the
        // drawing code makes them, once the map is first asked for.
        MapBitmap expected = MapBitmap::loadTownMap();
        DrawAllStreetLabels(expected, StreetLabelTable::load());
        DrawLandmarkMarkers(expected, MarkerTable::load(), m_folder.path() + QStringLiteral("/dtdn2.sd"));
        const MapBitmap& map = m_windows.form1->mapView().mapBitmap();
        QCOMPARE(map.width(), expected.width());
        QCOMPARE(map.height(), expected.height());
        for (int y = 0; y < map.height(); ++y) {
            if (std::memcmp(map.row(y), expected.row(y), std::size_t(map.width())) == 0)
                continue;
            for (int x = 0; x < map.width(); ++x)
                QVERIFY2(map.at(x, y) == expected.at(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }

    void wholeMapAtStart()
    {
        // The picture made at start-up is of the map before labels and markers.
        const MapControl& control = m_windows.form1->mapControl();
        const QImage expected = plainColours(reducedCopy(MapBitmap::loadTownMap(), control.size()));
        QCOMPARE(control.wholeMapPicture(), expected);
        QCOMPARE(shown(), expected);
    }

    void fullScaleAfterZoomIn()
    {
        MapView& view = m_windows.form1->mapView();
        view.ZoomIn();
        QVERIFY(view.showsPiece());
        // The piece fills the viewport; the control's last two columns keep
        // showing the whole-map picture.
        QImage expected = m_windows.form1->mapControl().wholeMapPicture();
        const QSize viewport = view.viewportSize();
        const QPoint origin = view.presentedOrigin();
        const MapBitmap& map = view.mapBitmap();
        for (int y = 0; y < viewport.height(); ++y) {
            for (int x = 0; x < viewport.width(); ++x) {
                const QPoint at = origin + QPoint(x, y);
                const bool onMap = at.x() >= 0 && at.y() >= 0 && at.x() < map.width() && at.y() < map.height();
                expected.setPixel(x, y, onMap ? map.colorAt(at.x(), at.y()) : qRgb(255, 255, 255));
            }
        }
        QCOMPARE(shown(), expected);
    }

    void wholeMapAfterShowWholeMap()
    {
        MapView& view = m_windows.form1->mapView();
        view.ShowWholeMap();
        const MapControl& control = m_windows.form1->mapControl();
        const QImage expected = plainColours(reducedCopy(view.mapBitmap(), control.size()));
        QCOMPARE(control.wholeMapPicture(), expected);
        QCOMPARE(shown(), expected);
    }

    void pagePictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("portrait") << QSize(793, 1121);
        QTest::newRow("landscape") << QSize(1121, 793);
    }
    void pagePictures()
    {
        QFETCH(QSize, size);
        const MapBitmap& map = m_windows.form1->mapView().mapBitmap();
        PagePicture page(size);
        drawMapOntoPage(map, false, {}, page);
        QCOMPARE(page.toImage(), plainColours(reducedCopy(map, size)));
    }

private:
    // The map control as a person sees it.
    QImage shown()
    {
        MapControl& control = m_windows.form1->mapControl();
        return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    AppFolderFixture m_folder;
    NavigatorWindows m_windows;
};

NAVIGATOR_TEST_MAIN(TestMapPixels)
#include "tst_map_pixels.moc"
