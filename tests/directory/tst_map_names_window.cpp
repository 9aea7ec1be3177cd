// The names under the mouse in the running program: the map's tool tips in
// both ways of showing the map, a double click on a street that shows it and
// lists its people, a double click on no street, and a double click on a row
// of the directory grid; and one address read alike by every part that reads
// one.
#include "tests/support/NavigatorTestMain.h"
#include "NavigatorFixture.h"
#include "tests/support/SmallTown.h"

#include "base/AddressReader.h"
#include "base/HouseAddress.h"
#include "base/HouseTable.h"
#include "directory/DirectoryModel.h"
#include "directory/TForm2.h"
#include "base/LandmarkTable.h"
#include "map/MapControl.h"
#include "map/MapPointNames.h"
#include "map/MapView.h"
#include "base/StreetAtPoint.h"
#include "base/StreetCatalogue.h"
#include "map/StreetFinder.h"
#include "map/WholeMapPoint.h"
#include "route/TRouteForm.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace DirectoryFixture;

namespace {

// The records on Ленина and two on other streets.
const QList<Row> kTown = {kSmallTown[0], kSmallTown[1], kSmallTown[3], kSmallTown[4], kSmallTown[7]};

// Map points the tables of the town put on Ленина, on a block and in the hot
// spot of landmark 04.
constexpr QPoint kOnLenina(1300, 1793);
constexpr QPoint kOnBlock(1250, 1700);
constexpr QPoint kInHotSpot04(1890, 1470);
// Where the map point stands in the full-scale view.
constexpr QPoint kInView(200, 150);

// What a window system sends for a double click: press, release, the double
// click, release.
void doubleClick(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

} // namespace

class TestMapNamesWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(m_app.startWith(QStringLiteral(TALV_APPDATA_DIR), kTown), QString());
        m_main = m_app.main;
        m_view = m_app.view;
        m_control = &m_main->mapControl();
        QVERIFY(m_main->mapNames());
        const MapBitmap& map = m_main->mapView().mapBitmap();
        m_mapSize = QSize(map.width(), map.height());
        m_streets = StreetAtPoint::load(m_mapSize);
    }

    void init()
    {
        writeDirectory(m_app.prdata(), kTown);
        m_view->OpenDirectory(m_app.folder());
        m_view->SetSortMark(SortField::None);
        m_app.windows.form2->Button2Click();
        QToolTip::hideText();
    }

    // --- Tool tips ----------------------------------------------------------

    void toolTips_data()
    {
        QTest::addColumn<bool>("fullScale");
        QTest::addColumn<QPoint>("mapPoint");
        QTest::addColumn<QString>("text");
        const LandmarkTable landmarks = LandmarkTable::load();
        const QString culture = landmarks.hitsAt(kInHotSpot04).empty() ? QString()
                                                                       : landmarks.hitsAt(kInHotSpot04).front()->caption;
        QVERIFY(!culture.isEmpty());
        QTest::newRow("full scale: street") << true << kOnLenina << "ул. Ленина";
        QTest::newRow("full scale: block") << true << kOnBlock << "";
        QTest::newRow("full scale: landmark") << true << kInHotSpot04 << culture;
        QTest::newRow("whole map: street") << false << kOnLenina << "ул. Ленина";
        QTest::newRow("whole map: block") << false << kOnBlock << "";
    }
    void toolTips()
    {
        QFETCH(bool, fullScale);
        QFETCH(QPoint, mapPoint);
        QFETCH(QString, text);
        const QPoint at = fullScale ? showFullScale(mapPoint) : showWholeMap(mapPoint);
        QHelpEvent help(QEvent::ToolTip, at, m_control->mapToGlobal(at));
        QApplication::sendEvent(m_control, &help);
        if (text.isEmpty()) {
            QTRY_VERIFY(!QToolTip::isVisible());
        } else {
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), text);
        }
    }

    // Over a landmark in the whole-map view the tool tip names what lies
    // under the marker, not the landmark.
    void noLandmarkInTheWholeMap()
    {
        const QPoint at = showWholeMap(kInHotSpot04);
        const std::optional<QPoint> mapPoint = m_main->mapNames()->mapPointAt(at);
        QVERIFY(mapPoint);
        QCOMPARE(m_main->mapNames()->toolTipAt(at).isEmpty(), m_streets.streetAt(*mapPoint) == 0);
        QVERIFY(!m_main->mapNames()->toolTipAt(at).contains(QStringLiteral("Дом Культуры")));
    }

    // --- A double click on the map -------------------------------------------

    void doubleClickOnAStreet_data() { bothViews(); }
    void doubleClickOnAStreet()
    {
        QFETCH(bool, fullScale);
        TForm2& f = *m_app.windows.form2;
        f.Edit1->setText(QStringLiteral("214"));
        f.Edit2->setText(QStringLiteral("Иванов"));
        f.ComboBox1->setEditText(QStringLiteral("Мира"));
        m_main->streetFinder()->GoToStreet(QStringLiteral("Мира"));
        QImage before(m_main->mapView().viewportSize(), QImage::Format_RGB32);
        MapControl::renderPiece(m_main->mapView().mapBitmap(), QPoint(1319, 1540), before);
        const int redBefore = redPixels(before);
        const QPoint at = fullScale ? showFullScale(kOnLenina) : showWholeMap(kOnLenina);

        doubleClick(m_control, at);

        // What "Найти" does for Ленина.
        QVERIFY(m_main->mapView().detailMode());
        QCOMPARE(m_main->streetFinder()->highlightedStreet(), 2);
        QCOMPARE(m_main->mapView().viewOrigin(), QPoint(1319, 1540));
        QVERIFY(m_main->mapView().showsPiece());
        QCOMPARE(m_main->mapView().presentedOrigin(), QPoint(1319, 1540));
        // Its labels are red on the screen, where there was no red before.
        const int red = redPixels(m_control->grab().toImage());
        QVERIFY2(red > redBefore + 50, qPrintable(QStringLiteral("%1 red pixels, %2 before").arg(red).arg(redBefore)));
        // The search with the street alone.
        QCOMPARE(f.Edit1->text(), QString());
        QCOMPARE(f.Edit2->text(), QString());
        QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("Ленина"));
        QCOMPARE(column(1), QStringList({"Иванов И.И.", "Аптека №1", "Елкин А.А."}));
        QCOMPARE(m_app.label3->text(), QStringLiteral(" Выбрано 3 записей"));
        // The next sort keeps the filter and leaves the count.
        m_app.action("N2")->trigger();
        QCOMPARE(column(0), QStringList({"21455", "24488", "26002"}));
        QCOMPARE(m_app.label3->text(), QStringLiteral(" Выбрано 3 записей"));
        m_app.action("N4")->trigger();
        QCOMPARE(column(1), QStringList({"Аптека №1", "Елкин А.А.", "Иванов И.И."}));
        QCOMPARE(m_app.label3->text(), QStringLiteral(" Выбрано 3 записей"));
    }

    // A double click on no street does what its two clicks do: nothing that
    // stays, in either view.
    void doubleClickOnNoStreet_data() { bothViews(); }
    void doubleClickOnNoStreet()
    {
        QFETCH(bool, fullScale);
        TForm2& f = *m_app.windows.form2;
        f.Edit2->setText(QStringLiteral("Иванов"));
        m_main->streetFinder()->GoToStreet(QStringLiteral("Мира"));
        const QPoint at = fullScale ? showFullScale(kOnBlock) : showWholeMap(kOnBlock);
        const QPoint origin = m_main->mapView().viewOrigin();
        const QString count = m_app.label3->text();

        doubleClick(m_control, at);

        QCOMPARE(m_main->mapView().detailMode(), fullScale);
        QCOMPARE(m_main->mapView().showsPiece(), fullScale);
        QCOMPARE(m_main->mapView().viewOrigin(), origin);
        QCOMPARE(m_main->streetFinder()->highlightedStreet(), 38);
        QCOMPARE(f.Edit2->text(), QStringLiteral("Иванов"));
        QCOMPARE(f.ComboBox1->currentText(), QString());
        QCOMPARE(column(1).size(), kTown.size());
        QCOMPARE(m_app.label3->text(), count);
    }

    // A double click whose second press goes on as a drag is a drag: the view
    // follows the mouse and no street is looked up.
    void doubleClickThatDrags()
    {
        m_main->streetFinder()->GoToStreet(QStringLiteral("Мира"));
        const QPoint at = showFullScale(kOnLenina);
        const QPoint origin = m_main->mapView().viewOrigin();
        QTest::mousePress(m_control, Qt::LeftButton, {}, at);
        QTest::mouseRelease(m_control, Qt::LeftButton, {}, at);
        QTest::mouseDClick(m_control, Qt::LeftButton, {}, at);
        QTest::mouseMove(m_control, at + QPoint(40, 0));
        QTest::mouseRelease(m_control, Qt::LeftButton, {}, at + QPoint(40, 0));
        QCOMPARE(m_main->streetFinder()->highlightedStreet(), 38);
        QCOMPARE(m_main->mapView().viewOrigin(), origin - QPoint(40, 0));
        QCOMPARE(m_app.windows.form2->ComboBox1->currentText(), QString());
    }

    // --- A double click on the grid ------------------------------------------

    void doubleClickOnAGridRow()
    {
        m_main->streetFinder()->GoToStreet(QStringLiteral("Ленина"));
        m_main->mapView().ShowWholeMap();
        QTableView& grid = m_view->grid();
        const int row = int(column(1).indexOf(QStringLiteral("Петрова А.С.")));
        QVERIFY(row >= 0);
        const QModelIndex cell = m_view->model().index(row, 2);
        grid.scrollTo(cell);
        doubleClick(grid.viewport(), grid.visualRect(cell).center());
        QCOMPARE(grid.currentIndex().row(), row);
        QVERIFY(m_main->mapView().detailMode());
        const StreetRow* mira = m_main->streetFinder()->catalogue().find(QStringLiteral("Мира"));
        QVERIFY(mira);
        QCOMPARE(m_main->streetFinder()->highlightedStreet(), mira->street);
        QCOMPARE(m_main->mapView().viewOrigin(), mira->anchor);
        // The grid is not filtered by it.
        QCOMPARE(column(1).size(), kTown.size());
    }

    // A record whose address is a house of the town: its street in red, the
    // view centred on the middle of the house's plot and the house marked.
    void doubleClickOnARowMarksItsHouse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("house");
        QTest::newRow("Ленина 25 кв 3") << "Иванов И.И." << QPoint(1545, 1733);
        QTest::newRow("ул. Ленина 5") << "Елкин А.А." << QPoint(1149, 1775);
    }
    void doubleClickOnARowMarksItsHouse()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, house);
        m_main->mapView().ShowWholeMap();
        QTableView& grid = m_view->grid();
        const int row = int(column(1).indexOf(name));
        QVERIFY(row >= 0);
        const QModelIndex cell = m_view->model().index(row, 2);
        grid.scrollTo(cell);
        doubleClick(grid.viewport(), grid.visualRect(cell).center());
        MapView& view = m_main->mapView();
        QVERIFY(view.detailMode());
        QCOMPARE(m_main->streetFinder()->highlightedStreet(), 2);
        QCOMPARE(view.houseMark(), std::optional<QPoint>(house));
        QCOMPARE(view.viewOrigin(), house - QPoint(399, 259));
        QCOMPARE(view.presentedOrigin(), view.viewOrigin());
        // "Всю карту в окно" takes the mark away.
        view.ShowWholeMap();
        QCOMPARE(view.houseMark(), std::nullopt);
    }

    // --- One address, every reader ------------------------------------------

    // An address in any form a person writes names the same house wherever
    // the program reads it: as the end of a route, as a record shown on the
    // map by "Поиск на карте" and by a double click on its row, and the tool
    // tip over that house names the house the address names.
    void everyCallerReadsTheSameHouse_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("street");
        QTest::addColumn<QString>("number");
        QTest::newRow("the add dialog's form") << "Ленина 25 кв 3" << 2 << "25";
        QTest::newRow("kind and д.") << "ул. Ленина, д. 25" << 2 << "25";
        QTest::newRow("number first") << "25 Ленина" << 2 << "25";
        QTest::newRow("kind after, an office") << "Ленина ул., 25, оф. 3" << 2 << "25";
        // The "e" of this "Лeнина" is the Latin letter.
        QTest::newRow("town, a Latin e") << "г. Тальвинск, Л" "e" "нина 25" << 2 << "25";
        QTest::newRow("a street of two words") << "Буденовское шоссе 4" << 82 << "4";
        QTest::newRow("a name that begins with a number") << "50 лет Октября, 3" << 15 << "3";
    }
    void everyCallerReadsTheSameHouse()
    {
        QFETCH(QString, address);
        QFETCH(int, street);
        QFETCH(QString, number);
        TownTables& town = m_app.windows.tables.town;
        const House* house = town.houses().find(street, number);
        QVERIFY(house);
        const QString spelled = houseAddress(*house, town.catalogue());

        QList<Row> rows = kTown;
        rows.append({QStringLiteral("99999"), QStringLiteral("Проверкин П.П."), address, QString()});
        writeDirectory(m_app.prdata(), rows);
        m_view->OpenDirectory(m_app.folder());
        const int row = int(column(1).indexOf(QStringLiteral("Проверкин П.П.")));
        QVERIFY(row >= 0);
        QCOMPARE(column(2).at(row), address);

        // "Поиск на карте".
        MapView& view = m_main->mapView();
        view.ShowWholeMap();
        m_view->grid().setCurrentIndex(m_view->model().index(row, 1));
        m_main->findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click();
        QCOMPARE(view.houseMark(), std::optional<QPoint>(plotCentre(*house)));
        QCOMPARE(m_main->streetFinder()->highlightedStreet(), street);

        // A double click on the record's row.
        view.ShowWholeMap();
        QTableView& grid = m_view->grid();
        const QModelIndex cell = m_view->model().index(row, 2);
        grid.scrollTo(cell);
        doubleClick(grid.viewport(), grid.visualRect(cell).center());
        QCOMPARE(view.houseMark(), std::optional<QPoint>(plotCentre(*house)));

        // The tool tip over the house names it, and reads back as it.
        const QPoint at = showFullScale(plotCentre(*house));
        QHelpEvent help(QEvent::ToolTip, at, m_control->mapToGlobal(at));
        QApplication::sendEvent(m_control, &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), spelled);
        QCOMPARE(town.addresses().read(QToolTip::text()).house, house);

        // The route window, the address typed as where to.
        m_main->RouteButtonClick();
        TRouteForm* route = m_main->routeForm();
        QVERIFY(route);
        route->fromField->setText(QStringLiteral("Больница"));
        route->toField->setText(address);
        route->buildRoute();
        QVERIFY2(route->route() && route->route()->found,
                 qPrintable(route->fromMessage->text() + route->toMessage->text()));
        QCOMPARE(route->stepsList->item(route->stepsList->count() - 1)->text(),
                 QStringLiteral("прибытие: ") + spelled);
        route->clearRoute();
        route->close();
    }

private:
    static void bothViews()
    {
        QTest::addColumn<bool>("fullScale");
        QTest::newRow("full scale") << true;
        QTest::newRow("whole map") << false;
    }

    // Shows the full-scale view with the map point at kInView; the control's
    // point of the map point.
    QPoint showFullScale(QPoint mapPoint)
    {
        MapView& view = m_main->mapView();
        view.setDetailMode(true);
        view.setViewOrigin(view.PresentViewAt(mapPoint - kInView));
        const QPoint at = mapPoint - view.viewOrigin();
        [&] { QVERIFY(QRect(QPoint(0, 0), m_main->mapView().viewportSize()).contains(at)); }();
        return at;
    }

    // Shows the whole map; a point of the control where the reduction shows
    // a pixel of the same street as the map point (or, off the streets, of
    // none), near it.
    QPoint showWholeMap(QPoint mapPoint)
    {
        m_main->mapView().ShowWholeMap();
        const QSize picture = m_control->wholeMapPicture().size();
        const QPoint guess(mapPoint.x() * picture.width() / m_mapSize.width(),
                           mapPoint.y() * picture.height() / m_mapSize.height());
        const int street = m_streets.streetAt(mapPoint);
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint at = guess + QPoint(dx, dy);
                const std::optional<QPoint> shown = wholeMapPointAt(at, picture, m_mapSize);
                if (shown && m_streets.streetAt(*shown) == street)
                    return at;
            }
        }
        [] { QFAIL("no point of the whole-map picture shows the street"); }();
        return guess;
    }

    static int redPixels(const QImage& picture)
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        int red = 0;
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                red += rgb.pixel(x, y) == qRgb(255, 0, 0);
        return red;
    }

    QStringList column(int c)
    {
        DirectoryModel& model = m_view->model();
        while (model.canFetchMore())
            model.fetchMore();
        QStringList values;
        for (int r = 0; r < model.rowCount(); ++r)
            values << model.data(model.index(r, c)).toString();
        return values;
    }

    NavigatorFixture m_app;
    TForm1* m_main = nullptr;
    DirectoryView* m_view = nullptr;
    MapControl* m_control = nullptr;
    QSize m_mapSize;
    StreetAtPoint m_streets;
};

NAVIGATOR_TEST_MAIN(TestMapNamesWindow)
#include "tst_map_names_window.moc"
