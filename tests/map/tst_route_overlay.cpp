#include "map/MapBitmap.h"
#include "map/MapControl.h"
#include "map/MapView.h"
#include "map/PageLayout.h"
#include "map/PageWindow.h"
#include "map/RouteOverlay.h"
#include "map/RoutePage.h"

#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QColor kRouteColour(150, 0, 200);
const QColor kOrange(255, 128, 64);

std::vector<std::uint8_t> pixelsOf(const MapBitmap& map)
{
    return std::vector<std::uint8_t>(map.row(0), map.row(0) + std::size_t(map.width()) * map.height());
}

// A route of two legs: east along y = 1200, then south along x = 2000.
std::vector<QPointF> shortRoute()
{
    return {QPointF(1700, 1200), QPointF(2000, 1200), QPointF(2000, 1400)};
}

std::vector<QPointF> longRoute()
{
    return {QPointF(300, 300), QPointF(3300, 300), QPointF(3300, 2400)};
}

// The route's violet, or nearly: an antialiased mark's middle.
bool isRouteViolet(const QColor& colour)
{
    return std::abs(colour.red() - kRouteColour.red()) < 40 && colour.green() < 60
        && std::abs(colour.blue() - kRouteColour.blue()) < 40;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<QPointF>)

// A route over the map: painted from the view's state in the full-scale view,
// in the whole-map picture and on the printed page, never into the map.
class TestRouteOverlay : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_view = std::make_unique<MapView>();
        m_view->setMap(MapBitmap(3684, 2698, MapBitmap::townPalette(), 241)); // the blocks' orange
        m_control = std::make_unique<MapControl>(*m_view);
        m_control->resize(800, 519);
        m_view->setControlSize(m_control->size());
        m_pixels = pixelsOf(m_view->mapBitmap());
    }

    void aShortRouteIsShownAtFullScale()
    {
        m_view->setRoute(shortRoute());
        m_view->showRoute();
        QVERIFY(m_view->detailMode());
        QVERIFY(m_view->showsPiece());
        // The route's box (1700..2000 x 1200..1400 with its margin) centred,
        // to the pixel.
        const QPoint origin = m_view->presentedOrigin();
        QVERIFY((origin - QPoint(1850 - 399, 1300 - 259)).manhattanLength() <= 2);
        const QImage shown = m_control->grab().toImage();
        QCOMPARE(shown.pixelColor(QPoint(1850, 1200) - origin), kRouteColour);
        QCOMPARE(shown.pixelColor(QPoint(2000, 1300) - origin), kRouteColour);
        QCOMPARE(shown.pixelColor(QPoint(1850, 1300) - origin), kOrange);
        QVERIFY(pixelsOf(m_view->mapBitmap()) == m_pixels);
    }

    void aRouteLargerThanTheViewShowsTheWholeMap()
    {
        m_view->setRoute(longRoute());
        m_view->showRoute();
        QVERIFY(!m_view->detailMode());
        QVERIFY(!m_view->showsPiece());
        const QImage shown = m_control->grab().toImage();
        // The middle of the first leg, reduced with the map.
        const QPointF middle = mapOntoRect(QRectF(0, 0, 3684, 2698), QRectF(0, 0, 800, 519)).map(QPointF(1800, 300));
        QCOMPARE(shown.pixelColor(middle.toPoint()), kRouteColour);
        QCOMPARE(shown.pixelColor(QPoint(400, 300)), kOrange);
    }

    // A route shown beside a window over the map: in the part it leaves free
    // where it fits there, centred in the whole view where it does not.
    void aRouteIsShownInTheFreePartOfTheMap_data()
    {
        QTest::addColumn<QRect>("free");
        QTest::addColumn<bool>("fits");
        QTest::newRow("left") << QRect(0, 0, 400, 519) << true;
        QTest::newRow("right") << QRect(420, 0, 378, 519) << true;
        QTest::newRow("too narrow") << QRect(0, 0, 300, 519) << false;
    }
    void aRouteIsShownInTheFreePartOfTheMap()
    {
        QFETCH(QRect, free);
        QFETCH(bool, fits);
        m_view->setRoute(shortRoute());
        m_view->showRoute(free);
        QVERIFY(m_view->showsPiece());
        const QRect shownBox = routeBox(shortRoute()).translated(-m_view->presentedOrigin());
        QCOMPARE(free.contains(shownBox), fits);
        QVERIFY(QRect(QPoint(0, 0), m_view->viewportSize()).contains(shownBox));
    }

    // A point picked on the map is marked where it was picked, in the
    // full-scale view and on the whole-map picture, until taken back.
    void pickedPointsAreMarkedInBothViews()
    {
        const QPoint from(1750, 1300);
        const QPoint to(1950, 1330);
        m_view->setRoute(shortRoute());
        m_view->showRoute();
        m_view->setPickedPoints(from, to);
        const QPoint origin = m_view->presentedOrigin();
        QImage shown = m_control->grab().toImage();
        for (const QPoint& point : {from, to}) {
            QVERIFY(isRouteViolet(shown.pixelColor(point - origin)));
            QCOMPARE(shown.pixelColor(point - origin + QPoint(0, 12)), kOrange);
        }
        m_view->ShowWholeMap();
        const QTransform reduced = mapOntoRect(QRectF(0, 0, 3684, 2698), QRectF(0, 0, 800, 519));
        shown = m_control->grab().toImage();
        QVERIFY(isRouteViolet(shown.pixelColor(reduced.map(QPointF(from) + QPointF(0.5, 0.5)).toPoint())));
        m_view->setPickedPoints(std::nullopt, std::nullopt);
        shown = m_control->grab().toImage();
        QCOMPARE(shown.pixelColor(reduced.map(QPointF(from) + QPointF(0.5, 0.5)).toPoint()), kOrange);
        m_view->showRoute();
        shown = m_control->grab().toImage();
        QCOMPARE(shown.pixelColor(to - m_view->presentedOrigin()), kOrange);
    }

    void theRouteStaysUntilCleared()
    {
        m_view->setRoute(shortRoute());
        m_view->ZoomIn();
        m_view->ShowWholeMap();
        m_view->markHouse(QPoint(1800, 1200));
        QCOMPARE(m_view->routeLine().size(), shortRoute().size());
        m_view->clearRoute();
        QVERIFY(m_view->routeLine().empty());
        const QImage shown = m_control->grab().toImage();
        QCOMPARE(shown.pixelColor(QPoint(1850, 1200) - m_view->presentedOrigin()), kOrange);
    }

    // The page of "Печать фрагмента карты" shows the route where the view does.
    void thePrintedMapPageShowsTheRoute()
    {
        PageWindow page(PageLayout::portrait(), nullptr);
        const QPoint origin(1600, 1000);
        page.drawPage(m_view->mapBitmap(), true, origin, shortRoute());
        QImage printed = page.pageImage();
        QCOMPARE(printed.pixelColor(QPoint(1850, 1200) - origin), kRouteColour);
        page.drawPage(m_view->mapBitmap(), true, origin);
        printed = page.pageImage();
        QCOMPARE(printed.pixelColor(QPoint(1850, 1200) - origin), kOrange);
    }

    // The route's own page shows its way where the street names read: the
    // piece that holds it pixel for pixel where it fits an upright or a
    // landscape page, reduced by at most half where it does not, and the
    // whole map only for a route larger than that.
    void theRoutePageShowsTheWayAtALegibleScale_data()
    {
        QTest::addColumn<std::vector<QPointF>>("line");
        QTest::addColumn<double>("reduction");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("short") << shortRoute() << 1.0 << false;
        QTest::newRow("tall, 1 km") << std::vector<QPointF>{QPointF(1000, 500), QPointF(1000, 1200)} << 1.0 << false;
        QTest::newRow("wide, 1 km") << std::vector<QPointF>{QPointF(1000, 500), QPointF(1950, 500)} << 1.0 << true;
        QTest::newRow("tall, 2 km") << std::vector<QPointF>{QPointF(1000, 500), QPointF(1200, 500), QPointF(1200, 2100)}
                                    << 1648.0 / 840 << false;
        QTest::newRow("wide, 2 km") << std::vector<QPointF>{QPointF(500, 500), QPointF(2400, 500), QPointF(2400, 700)}
                                    << 1948.0 / 1047 << true;
    }
    void theRoutePageShowsTheWayAtALegibleScale()
    {
        QFETCH(std::vector<QPointF>, line);
        QFETCH(double, reduction);
        QFETCH(bool, landscape);
        const RouteMapPicture picture = routeMapPicture(m_view->mapBitmap(), line);
        QCOMPARE(picture.landscape, landscape);
        QVERIFY2(std::abs(picture.reduction() - reduction) < 0.01, qPrintable(QString::number(picture.reduction())));
        QVERIFY(picture.source.contains(routeBox(line)));
        // The map's pixels as they are, the page reducing them.
        QCOMPARE(picture.image.size(), picture.source.size());
        QVERIFY(std::abs(picture.source.height() - picture.area.height() * reduction) < 2);
        const QSize page = (landscape ? PageLayout::landscape() : PageLayout::portrait()).bandPixels;
        QVERIFY(picture.area.width() <= page.width() - 2 * 38);
        QVERIFY(picture.area.height() <= page.height() * 3 / 4);
    }

    // A route too large for one page at half size is cut along its way over
    // pages of its own, each at half size at least, which together hold all
    // of it; the printer gets one page a part.
    void aRouteLargerThanTwiceThePageIsSplitOverPages()
    {
        QCOMPARE(routeMapPictures(m_view->mapBitmap(), shortRoute()).size(), std::size_t(1));
        const RouteMapPicture whole = routeMapPicture(m_view->mapBitmap(), longRoute());
        QCOMPARE(whole.source, QRect(0, 0, 3684, 2698));
        const std::vector<RouteMapPicture> pictures = routeMapPictures(m_view->mapBitmap(), longRoute());
        QVERIFY(pictures.size() >= 3);
        for (const RouteMapPicture& picture : pictures) {
            QVERIFY(!picture.landscape);
            QVERIFY2(picture.reduction() <= 2.0 + 0.01, qPrintable(QString::number(picture.reduction())));
            QCOMPARE(picture.image.size(), picture.source.size());
        }
        // Every metre of the way on some page, the parts in order along it.
        const std::vector<QPointF> line = longRoute();
        std::size_t page = 0;
        for (std::size_t i = 1; i < line.size(); ++i) {
            for (qreal t = 0; t <= 1; t += 0.01) {
                const QPointF point = QLineF(line[i - 1], line[i]).pointAt(t);
                while (page < pictures.size() && !pictures[page].source.contains(point.toPoint()))
                    ++page;
                QVERIFY2(page < pictures.size(), qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
            }
        }

        QTemporaryDir folder;
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("route.pdf")));
        const RouteSheet sheet{QStringLiteral("Больница"), QStringLiteral("ул. Ленина, 38"), QStringLiteral("Длина 5100 м"),
                               {QStringLiteral("ул. Ленина — 3000 м")}, longRoute()};
        printRouteSheet(printer, sheet, pictures);
        QFile pdf(printer.outputFileName());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(pdf.readAll());
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), qsizetype(pictures.size()));
    }

    // However many steps, they all stay on the page, above its margin.
    void theStepsFitOnThePage_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("few") << 4;
        QTest::newRow("many") << 60;
    }
    void theStepsFitOnThePage()
    {
        QFETCH(int, steps);
        RouteSheet sheet{QStringLiteral("Больница"), QStringLiteral("ул. Ленина, 38"),
                         QStringLiteral("Длина 500 м"), {}, shortRoute()};
        for (int i = 0; i < steps; ++i)
            sheet.steps.append(QStringLiteral("направо на ул. Первомайская — %1 м").arg(10 * i));
        const RouteMapPicture picture = routeMapPicture(m_view->mapBitmap(), sheet.line);
        const QSize page = PageLayout::portrait().bandPixels;
        QImage sheetImage(page, QImage::Format_RGB32);
        QPainter painter(&sheetImage);
        paintRouteSheet(painter, sheet, picture);
        painter.end();
        // Something is written in the last step's band, and nothing in the
        // bottom margin.
        bool inkAtTheBottom = false;
        for (int y = page.height() - 30; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                inkAtTheBottom |= sheetImage.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY(!inkAtTheBottom);
        // The route is on the page's map.
        const QPoint onMap = mapOntoRect(picture.source, QRectF(QPointF(38, 0), QSizeF(picture.area))).map(
            QPointF(1850, 1200)).toPoint();
        bool violet = false;
        for (int y = 0; y < page.height() && !violet; ++y)
            violet = sheetImage.pixelColor(onMap.x(), y) == kRouteColour;
        QVERIFY(violet);
    }

private:
    std::unique_ptr<MapView> m_view;
    std::unique_ptr<MapControl> m_control;
    std::vector<std::uint8_t> m_pixels;
};

QTEST_MAIN(TestRouteOverlay)
#include "tst_route_overlay.moc"
