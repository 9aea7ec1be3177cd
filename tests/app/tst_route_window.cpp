#include "tests/support/NavigatorTestMain.h"
#include "AppFolderFixture.h"

#include "app/TForm1.h"
#include "base/HouseAddress.h"
#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"
#include "base/TownTables.h"
#include "map/MapBitmap.h"
#include "map/MapControl.h"
#include "map/MapView.h"
#include "map/RouteOverlay.h"
#include "route/StreetGraph.h"
#include "route/TRouteForm.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QCompleter>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

double lineMetres(const std::vector<QPointF>& line)
{
    double metres = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        metres += std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y());
    return metres;
}

QString accessibleName(QWidget* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

} // namespace

// A failure in the check of no route ends the test there.
#define QVERIFY_NO_ROUTE                  \
    do {                                  \
        verifyNoRoute();                  \
        if (QTest::currentTestFailed())   \
            return;                       \
    } while (false)

// The route window of the running program: opened from the tool bar, its key
// and the map; a route built between places of every kind, shown over the map
// and listed; a field that names nothing says so and changes nothing else.
class TestRouteWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_form = m_folder.shownMainWindow();
        QVERIFY(m_form);
        m_mapPixels = mapPixels();
    }

    void theKeyOpensTheWindow()
    {
        auto* button = m_form->findChild<QToolButton*>(QStringLiteral("RouteButton"));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QStringLiteral("Маршрут"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Маршрут"));
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get();
        QTest::keyClick(focus, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(m_form->routeForm());
        QVERIFY(m_form->routeForm()->isVisible());
        QCOMPARE(m_form->routeForm()->windowTitle(), QStringLiteral("Маршрут"));
        QCOMPARE(m_form->routeForm()->fromLabel->buddy(), m_form->routeForm()->fromField);
    }

    void aRouteFromALandmarkToAnOrganisation()
    {
        TRouteForm& window = route();
        window.fromField->setText(QStringLiteral("Больница"));
        window.toField->setText(QStringLiteral("Военкомат"));
        QTest::keyClick(window.toField, Qt::Key_Return);
        QVERIFY2(window.route(), qPrintable(window.fromMessage->text() + window.toMessage->text() + window.summaryLabel->text()));
        const PlannedRoute& route = *window.route();
        QVERIFY(route.found);
        QVERIFY(route.metres > 100);
        QCOMPARE(m_form->mapView().routeLine(), route.line);
        QVERIFY(std::abs(lineMetres(route.line) - route.metres) < 1.0);
        QVERIFY(window.stepsList->count() >= 2);
        QCOMPARE(window.stepsList->item(window.stepsList->count() - 1)->text(),
                 QStringLiteral("прибытие: ул. Пролетарская, 63"));
        QVERIFY2(window.summaryLabel->text().startsWith(QStringLiteral("Длина ")), qPrintable(window.summaryLabel->text()));
        QVERIFY(!window.fromMessage->isVisible() && !window.toMessage->isVisible());
        // Painted over the map, not into it.
        QVERIFY(mapPixels() == m_mapPixels);
        QVERIFY(window.printButton->isEnabled());
    }

    void theStepsAreCopied()
    {
        TRouteForm& window = route();
        QVERIFY(window.route());
        window.stepsList->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window.stepsList, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), window.stepsList->count() + 2);
        QCOMPARE(lines.first(), QStringLiteral("Маршрут: Больница — Военкомат"));
        QCOMPARE(lines[1], window.summaryLabel->text());
        QCOMPARE(lines.last(), QStringLiteral("%1. %2").arg(window.stepsList->count())
                                   .arg(window.stepsList->item(window.stepsList->count() - 1)->text()));
    }

    // The copied and the printed title name the places as read: an address as
    // the map writes it, a landmark's caption, a subscriber with the house.
    void theTitleNamesThePlacesAsRead_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("title");
        QTest::newRow("addresses") << "ленина 38" << "14, Гагарина" << "ул. Ленина, 38 — ул. Гагарина, 14";
        QTest::newRow("landmark, organisation") << "больница" << "АРХИВ" << "Больница — Архив";
        QTest::newRow("subscriber by phone, street")
            << "56102" << "титова" << "Абрамов И.А., ул. Титова, 15 — ул. Титова";
    }
    void theTitleNamesThePlacesAsRead()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, title);
        TRouteForm& window = route();
        QVERIFY(showRouteBetween(from, to));
        QCOMPARE(window.stepsText().split(QLatin1Char('\n')).first(), QStringLiteral("Маршрут: ") + title);
        RouteSheet printed;
        // The sheet as it is sent to the print preview, which is not opened.
        QObject::disconnect(&window, &TRouteForm::printRequested, m_form.get(), nullptr);
        const QMetaObject::Connection taken = connect(&window, &TRouteForm::printRequested, this,
                                                      [&printed](const RouteSheet& sheet) { printed = sheet; });
        window.printButton->click();
        disconnect(taken);
        QCOMPARE(printed.from + QStringLiteral(" — ") + printed.to, title);
    }

    // A field that names nothing says so beneath it, and the route that
    // answered the fields before is gone.
    void aFailedBuildLeavesNoOldRoute()
    {
        TRouteForm& window = route();
        QVERIFY(showRouteBetween(QStringLiteral("Больница"), QStringLiteral("Военкомат")));
        window.toField->setText(QStringLiteral("Абвгд 5"));
        window.buildRoute();
        QVERIFY(window.toMessage->isVisible());
        QCOMPARE(window.toMessage->text(), QStringLiteral("Адрес не найден: Абвгд 5"));
        QVERIFY(!window.fromMessage->isVisible());
        QVERIFY_NO_ROUTE;
        // Typing into the field takes its message away.
        QTest::keyClick(window.toField, Qt::Key_A);
        QVERIFY(!window.toMessage->isVisible());
    }

    // A field typed in: the route shown goes with the first key; once the
    // typing pauses, a field that names a place again brings its route.
    void aTypedFieldAnswersAtOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("arrival");
        QTest::newRow("nothing known") << "Военкоматы и архивы" << QString();
        QTest::newRow("another place") << "Архив" << "прибытие: ул. Ленина, 38";
    }
    void aTypedFieldAnswersAtOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, arrival);
        TRouteForm& window = route();
        QVERIFY(showRouteBetween(QStringLiteral("Больница"), QStringLiteral("Военкомат")));
        window.toField->setFocus();
        window.toField->selectAll();
        // As typed: the field's own insert reports an edit.
        window.toField->insert(typed);
        QVERIFY_NO_ROUTE;
        if (arrival.isEmpty()) {
            QTest::qWait(600);
            QVERIFY_NO_ROUTE;
            return;
        }
        QTRY_VERIFY(window.route());
        QCOMPARE(window.stepsList->item(window.stepsList->count() - 1)->text(), arrival);
        QCOMPARE(m_form->mapView().routeLine(), window.route()->line);
    }

    // "⇅" turns the route round at once; where a field names nothing, no route
    // stays.
    void swappedFieldsAnswerAtOnce()
    {
        TRouteForm& window = route();
        QVERIFY(showRouteBetween(QStringLiteral("Архив"), QStringLiteral("Больница")));
        const std::vector<QPointF> there = window.route()->line;
        window.swapButton->click();
        QVERIFY(window.route());
        QCOMPARE(window.stepsList->item(window.stepsList->count() - 1)->text(),
                 QStringLiteral("прибытие: ул. Ленина, 38"));
        QCOMPARE(window.route()->line.front(), there.back());
        QCOMPARE(window.route()->line.back(), there.front());
        QCOMPARE(m_form->mapView().routeLine(), window.route()->line);

        window.toField->setText(QStringLiteral("Абвгд 5"));
        window.swapButton->click();
        QVERIFY_NO_ROUTE;
    }

    // A point picked on the map changes the route at once.
    void aPickedPointAnswersAtOnce()
    {
        TRouteForm& window = route();
        QVERIFY(showRouteBetween(QStringLiteral("Архив"), QStringLiteral("Больница")));
        const QPointF archive = window.route()->line.front();
        QVERIFY(showRouteBetween(QStringLiteral("Больница"), QStringLiteral("Военкомат")));
        window.pickPoint(TRouteForm::To, archive.toPoint());
        QVERIFY(window.route());
        QVERIFY(QLineF(window.route()->line.back(), archive).length() < 120);
        QCOMPARE(m_form->mapView().routeLine(), window.route()->line);
    }

    void oneHouseToItselfIsNoWayAtAll()
    {
        TRouteForm& window = route();
        window.fromField->setText(QStringLiteral("ул. Ленина, 38"));
        window.toField->setText(QStringLiteral("Ленина 38"));
        window.buildRoute();
        QVERIFY(window.route() && window.route()->found);
        QCOMPARE(window.route()->metres, 0.0);
        QCOMPARE(window.stepsList->count(), 1);
        QCOMPARE(window.stepsList->item(0)->text(), QStringLiteral("прибытие: ул. Ленина, 38"));
    }

    void theFieldsChangePlaces()
    {
        TRouteForm& window = route();
        window.fromField->setText(QStringLiteral("Архив"));
        window.toField->setText(QStringLiteral("Больница"));
        window.swapButton->click();
        QCOMPARE(window.fromField->text(), QStringLiteral("Больница"));
        QCOMPARE(window.toField->text(), QStringLiteral("Архив"));
        window.buildRoute();
        QVERIFY(window.route() && window.route()->found);
        QCOMPARE(window.stepsList->item(window.stepsList->count() - 1)->text(),
                 QStringLiteral("прибытие: ул. Ленина, 38"));
    }

    void theCompletionListOffersEveryKind()
    {
        TRouteForm& window = route();
        window.fromField->clear();
        window.fromField->setFocus();
        // As typed: the field's own insert reports an edit (QTest types Latin
        // letters only).
        window.fromField->insert(QStringLiteral("больн"));
        QCompleter* completer = window.fromField->completer();
        QVERIFY(completer);
        QTRY_VERIFY(completer->popup()->isVisible());
        const QString first = completer->popup()->model()->index(0, 0).data().toString();
        // The organisation and the landmark of that name before the
        // subscriber whose name only holds the word.
        QVERIFY2(first.startsWith(QStringLiteral("Больница (организация, ")), qPrintable(first));
        const QString second = completer->popup()->model()->index(1, 0).data().toString();
        QVERIFY2(second.startsWith(QStringLiteral("Больница (достопримечательность, ")), qPrintable(second));
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        QCOMPARE(window.fromField->text(), QStringLiteral("Больница"));
    }

    // "Абрамов" names many subscribers: Enter and "Построить" take none the
    // person did not move to and build nothing; the field says so and the
    // list stays open to choose from.
    void enterTakesOnlyARowMovedTo()
    {
        TRouteForm& window = route();
        QVERIFY(showRouteBetween(QStringLiteral("Больница"), QStringLiteral("Военкомат")));
        window.toField->setFocus();
        window.toField->selectAll();
        window.toField->insert(QStringLiteral("Абрамов"));
        QAbstractItemView* list = window.toField->completer()->popup();
        QTRY_VERIFY(list->isVisible());
        QVERIFY2(list->model()->rowCount() > 1, qPrintable(QString::number(list->model()->rowCount()) + list->model()->index(0, 0).data().toString()));
        QVERIFY(!list->currentIndex().isValid());
        const QString several = QStringLiteral("«Абрамов» называет несколько мест: выберите одно из списка");
        for (const bool button : {false, true}) {
            if (button)
                window.buildButton->click();
            else
                QTest::keyClick(list, Qt::Key_Return);
            QCOMPARE(window.toField->text(), QStringLiteral("Абрамов"));
            QCOMPARE(window.toMessage->text(), several);
            QVERIFY(window.toMessage->isVisible());
            QVERIFY(list->isVisible());
            QVERIFY(!list->currentIndex().isValid());
            QVERIFY_NO_ROUTE;
        }
        // The list closed, Enter in the field says so and opens it again; so
        // does Enter pressed before the list came.
        list->hide();
        QTest::keyClick(window.toField, Qt::Key_Return);
        QCOMPARE(window.toField->text(), QStringLiteral("Абрамов"));
        QCOMPARE(window.toMessage->text(), several);
        QVERIFY(list->isVisible());
        QVERIFY_NO_ROUTE;
        list->hide();
        window.toField->selectAll();
        window.toField->insert(QStringLiteral("Абрамов"));
        QTest::keyClick(window.toField, Qt::Key_Return);
        QCOMPARE(window.toMessage->text(), several);
        QVERIFY(list->isVisible());
        QVERIFY(!list->currentIndex().isValid());
        QVERIFY_NO_ROUTE;
        // Moved to the second row, Enter takes it and its route follows.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        const QString second = list->model()->index(1, 0).data().toString();
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QVERIFY2(second.startsWith(window.toField->text() + QStringLiteral(" (абонент, ")),
                 qPrintable(window.toField->text() + QStringLiteral(" / ") + second));
        QVERIFY(!window.toMessage->isVisible());
        QVERIFY(window.route());
    }

    // A text that names one place: the first Enter only closes the list.
    void enterFirstClosesTheList()
    {
        TRouteForm& window = route();
        window.toField->setFocus();
        window.toField->selectAll();
        window.toField->insert(QStringLiteral("Военкомат"));
        QAbstractItemView* list = window.toField->completer()->popup();
        QTRY_VERIFY(list->isVisible());
        QVERIFY2(list->model()->rowCount() > 1, qPrintable(QString::number(list->model()->rowCount()) + list->model()->index(0, 0).data().toString()));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QCOMPARE(window.toField->text(), QStringLiteral("Военкомат"));
        QVERIFY(!window.toMessage->isVisible());
    }

    // A screen reader hears the answer itself: the length and the times, and
    // a field's message, read as the accessibility bus reads them.
    void aScreenReaderHearsTheAnswer()
    {
        TRouteForm& window = route();
        QVERIFY(showRouteBetween(QStringLiteral("Больница"), QStringLiteral("Военкомат")));
        const QString summary = accessibleName(window.summaryLabel);
        QVERIFY2(summary.startsWith(QStringLiteral("Длина ")), qPrintable(summary));
        QCOMPARE(summary, window.summaryLabel->text());
        window.toField->setText(QStringLiteral("<b>Ленна</b> 5"));
        window.buildRoute();
        QCOMPARE(accessibleName(window.toMessage),
                 QStringLiteral("Адрес не найден: <b>Ленна</b> 5"));
        QCOMPARE(accessibleName(window.fromMessage), QString());
    }

    // However long a message, the window keeps the size the person left it
    // at, within the screen, and a message that comes moves no button.
    void aLongMessageMovesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("120 characters in words") << QStringLiteral("Ленна ").repeated(20);
        QTest::newRow("10,000 characters in one word") << QStringLiteral("Ж").repeated(10'000);
    }
    void aLongMessageMovesNothing()
    {
        QFETCH(QString, typed);
        TRouteForm& window = route();
        closeLists();
        window.fromField->setText(QStringLiteral("Больница"));
        window.toField->setText(QStringLiteral("Военкомат"));
        window.buildRoute();
        QVERIFY(!window.toMessage->isVisible());
        window.resize(window.width() + 40, window.height() + 30);
        QTRY_COMPARE(window.closeButton->isVisible(), true);
        const QSize size = window.size();
        const std::array<QWidget*, 5> controls{window.buildButton, window.closeButton, window.swapButton,
                                               window.summaryLabel, window.stepsList};
        std::vector<QRect> places;
        for (QWidget* control : controls)
            places.push_back(QRect(control->mapTo(&window, QPoint()), control->size()));

        window.toField->setText(typed);
        window.buildRoute();
        QVERIFY(window.toMessage->isVisible());
        QVERIFY(window.toMessage->toolTip().contains(typed.trimmed())
                || window.toMessage->text().contains(typed.trimmed()));
        QApplication::processEvents();
        window.layout()->activate();
        QApplication::processEvents();
        QCOMPARE(window.size(), size);
        QVERIFY(window.frameGeometry().width() <= window.screen()->availableGeometry().width());
        QVERIFY(window.toMessage->width() <= window.toField->width());
        for (std::size_t i = 0; i < controls.size(); ++i)
            QCOMPARE(QRect(controls[i]->mapTo(&window, QPoint()), controls[i]->size()), places[i]);
        // Closed and opened again, it keeps its size.
        window.close();
        m_form->RouteButtonClick();
        QCOMPARE(window.size(), size);
    }

    // The completion list is as wide as its longest line, here wider than
    // the field, within the screen.
    void theCompletionListShowsItsLongestLine()
    {
        TRouteForm& window = route();
        closeLists();
        window.resize(window.minimumSizeHint());
        QTRY_COMPARE(window.size(), window.minimumSizeHint());
        window.toField->setFocus();
        window.toField->selectAll();
        window.toField->insert(QStringLiteral("Редакция газеты"));
        QAbstractItemView* list = window.toField->completer()->popup();
        QTRY_VERIFY(list->isVisible());
        int widest = 0;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->model()->index(row, 0).data().toString()));
        QVERIFY2(widest > window.toField->width(), qPrintable(QStringLiteral("%1 %2").arg(widest).arg(window.toField->width())));
        QVERIFY2(list->viewport()->width() >= widest, qPrintable(QString::number(list->viewport()->width())));
        QVERIFY(list->width() <= list->screen()->availableGeometry().width());
        closeLists();
    }

    // Ctrl+click and Shift+click on the full-scale map: the start and the end.
    void pointsArePickedOnTheMap()
    {
        TRouteForm& window = route();
        MapView& view = m_form->mapView();
        view.ZoomIn();
        const QPoint origin = view.presentedOrigin();
        const QPoint before = view.viewOrigin();
        QTest::mouseClick(&m_form->mapControl(), Qt::LeftButton, Qt::ControlModifier, QPoint(300, 200));
        QTest::mouseClick(&m_form->mapControl(), Qt::LeftButton, Qt::ShiftModifier, QPoint(500, 300));
        QVERIFY2(window.fromField->text().startsWith(QStringLiteral("Точка на карте")), qPrintable(window.fromField->text()));
        QVERIFY(window.toField->text().startsWith(QStringLiteral("Точка на карте")));
        // The route comes at once, drawn where the map is: the view does
        // not move under the person's clicks.
        QVERIFY(window.route() && window.route()->found);
        QCOMPARE(view.viewOrigin(), before);
        QCOMPARE(view.routeLine(), window.route()->line);
        // The route runs from the street nearest the first point to the one
        // nearest the second, each within a street's reach of its point.
        const std::vector<QPointF>& line = window.route()->line;
        QVERIFY(QLineF(line.front(), QPointF(origin + QPoint(300, 200))).length() < 120);
        QVERIFY(QLineF(line.back(), QPointF(origin + QPoint(500, 300))).length() < 120);
    }

    // A point on a house's plot: the field names the house, and the route
    // leaves from the house's front on its own street, even where another
    // street's centre line is nearer the click. The map marks the click.
    void aPickedHouseIsWhereTheRouteStarts()
    {
        TRouteForm& window = route();
        TownTables town;
        const StreetGraph graph = StreetGraph::load();
        const House* house = nullptr;
        for (const House& candidate : town.houses().houses()) {
            const QPoint centre = plotCentre(candidate);
            const auto nearest = graph.nearestPosition(QPointF(centre));
            if (town.houses().houseAt(centre) == &candidate && nearest
                && graph.edges()[std::size_t(nearest->edge)].street != candidate.street
                && graph.nearestPosition(QPointF(candidate.front), candidate.street)) {
                house = &candidate;
                break;
            }
        }
        QVERIFY(house);
        const QPoint clicked = plotCentre(*house);
        window.toField->setText(QStringLiteral("Больница"));
        window.pickPoint(TRouteForm::From, clicked);
        QCOMPARE(window.fromField->text(),
                 QStringLiteral("Точка на карте: ") + houseAddress(*house, town.catalogue()));
        QVERIFY(window.route());
        const QPointF onItsStreet = graph.nearestPosition(QPointF(house->front), house->street)->point;
        QVERIFY2(QLineF(window.route()->line.front(), onItsStreet).length() < 0.5,
                 qPrintable(QStringLiteral("%1,%2").arg(window.route()->line.front().x()).arg(window.route()->line.front().y())));
        MapView& view = m_form->mapView();
        QCOMPARE(view.pickedFrom(), std::optional<QPoint>(clicked));
        QCOMPARE(view.pickedTo(), std::optional<QPoint>());
        // Swapped, the mark goes with its field; gone once the field names
        // something else, and after "Очистить".
        window.swapButton->click();
        QCOMPARE(view.pickedTo(), std::optional<QPoint>(clicked));
        QCOMPARE(view.pickedFrom(), std::optional<QPoint>());
        QCOMPARE(window.route()->line.back(), onItsStreet);
        window.toField->setText(QStringLiteral("Архив"));
        window.buildRoute();
        QCOMPARE(view.pickedTo(), std::optional<QPoint>());
        window.pickPoint(TRouteForm::To, clicked);
        QCOMPARE(view.pickedTo(), std::optional<QPoint>(clicked));
        window.clearButton->click();
        QCOMPARE(view.pickedTo(), std::optional<QPoint>());
    }

    // A point on no house: the field names the street the route leaves from.
    void aPointOffTheHousesNamesItsStreet()
    {
        TRouteForm& window = route();
        TownTables town;
        const StreetGraph graph = StreetGraph::load();
        const StreetRow* street = nullptr;
        QPoint clicked;
        for (const StreetEdge& edge : graph.edges()) {
            const QPoint middle = edge.points[edge.points.size() / 2].toPoint();
            const auto nearest = graph.nearestPosition(QPointF(middle));
            if (edge.street != 0 && !town.houses().houseAt(middle) && nearest
                && graph.edges()[std::size_t(nearest->edge)].street == edge.street) {
                street = town.catalogue().row(edge.street);
                clicked = middle;
                break;
            }
        }
        QVERIFY(street);
        window.toField->setText(QStringLiteral("Больница"));
        window.pickPoint(TRouteForm::From, clicked);
        QVERIFY2(window.fromField->text().endsWith(QStringLiteral(", у ") + streetInAddress(*street)),
                 qPrintable(window.fromField->text()));
        QVERIFY(window.route());
        QVERIFY(QLineF(window.route()->line.front(), QPointF(clicked)).length() < 2);
        QVERIFY2(window.stepsList->item(0)->text().startsWith(streetInAddress(*street))
                     || window.route()->steps.size() == 1,
                 qPrintable(window.stepsList->item(0)->text()));
    }

    // A route shown at full scale goes where the window over the map leaves
    // room for it, not under the window.
    void theWindowHidesNoneOfItsRoute()
    {
        TRouteForm& window = route();
        MapControl& control = m_form->mapControl();
        const QRect onScreen(control.mapToGlobal(QPoint(0, 0)), control.size());
        // The window over the map's right half.
        window.move(onScreen.center().x(), onScreen.top() + 20);
        QVERIFY(window.frameGeometry().intersects(onScreen));
        QVERIFY(showRouteBetween(QStringLiteral("ул. Ленина, 38"), QStringLiteral("ул. Ленина, 29")));
        MapView& view = m_form->mapView();
        QVERIFY(view.showsPiece());
        QRectF box = routeBounds(window.route()->line).translated(-QPointF(view.presentedOrigin()));
        box.translate(QPointF(onScreen.topLeft()));
        QVERIFY2(box.width() < window.frameGeometry().left() - onScreen.left(), "the route fits beside the window");
        QVERIFY2(!box.intersects(QRectF(window.frameGeometry())),
                 qPrintable(QStringLiteral("route %1,%2 %3x%4, window %5,%6 %7x%8")
                                .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                .arg(window.frameGeometry().x()).arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width()).arg(window.frameGeometry().height())));
        QVERIFY(onScreen.contains(box.toAlignedRect()));
    }

    // The field roads east of the town join no street: no way leads there.
    void noWayAlongTheStreets()
    {
        TRouteForm& window = route();
        window.pickPoint(TRouteForm::From, QPoint(3595, 1700));
        window.toField->setText(QStringLiteral("ул. Ленина, 38"));
        window.buildRoute();
        QVERIFY(!window.route());
        QCOMPARE(window.summaryLabel->text(), QStringLiteral("Между этими местами нет пути по улицам"));
        QCOMPARE(window.stepsList->count(), 0);
        QVERIFY(m_form->mapView().routeLine().empty());
        QVERIFY(!window.printButton->isEnabled());
    }

    // "Очистить" takes the route, both fields and their messages away and
    // leaves the focus in "Откуда"; nothing comes back after a pause.
    void clearTakesTheRouteAway()
    {
        TRouteForm& window = route();
        QVERIFY(showRouteBetween(QStringLiteral("Архив"), QStringLiteral("Больница")));
        window.fromField->setText(QStringLiteral("Абвгд 5"));
        window.toField->setFocus();
        window.toField->selectAll();
        window.toField->insert(QStringLiteral("Военкомат"));
        window.buildRoute();
        QVERIFY(window.fromMessage->isVisible());
        window.clearButton->click();
        QVERIFY_NO_ROUTE;
        QVERIFY(window.fromField->text().isEmpty());
        QVERIFY(window.toField->text().isEmpty());
        QVERIFY(!window.fromMessage->isVisible() && !window.toMessage->isVisible());
        QCOMPARE(window.focusWidget(), window.fromField);
        QTest::qWait(400);
        QVERIFY(!window.toField->completer()->popup()->isVisible());
        QVERIFY_NO_ROUTE;
    }

private:
    // The route between two places as "Построить" builds it.
    bool showRouteBetween(const QString& from, const QString& to)
    {
        TRouteForm& window = route();
        closeLists();
        window.fromField->setText(from);
        window.toField->setText(to);
        window.buildRoute();
        return window.route() && !window.stepsText().isEmpty() && !m_form->mapView().routeLine().empty();
    }
    void closeLists()
    {
        for (QLineEdit* field : {route().fromField, route().toField})
            field->completer()->popup()->hide();
    }
    // No route anywhere: not on the map, in the summary, the list, "Печать"
    // or Ctrl+C.
    void verifyNoRoute()
    {
        TRouteForm& window = route();
        QVERIFY(!window.route());
        QVERIFY(window.stepsText().isEmpty());
        QVERIFY(m_form->mapView().routeLine().empty());
        QCOMPARE(window.stepsList->count(), 0);
        QVERIFY(window.summaryLabel->text().isEmpty());
        QVERIFY(!window.printButton->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
        QTest::keyClick(window.stepsList, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("прежнее"));
    }
    TRouteForm& route()
    {
        if (!m_form->routeForm())
            m_form->RouteButtonClick();
        return *m_form->routeForm();
    }
    std::vector<std::uint8_t> mapPixels() const
    {
        const MapBitmap& map = m_form->mapView().mapBitmap();
        return std::vector<std::uint8_t>(map.row(0), map.row(0) + std::size_t(map.width()) * map.height());
    }

    AppFolderFixture m_folder;
    std::unique_ptr<TForm1> m_form;
    std::vector<std::uint8_t> m_mapPixels;
};

NAVIGATOR_TEST_MAIN(TestRouteWindow)
#include "tst_route_window.moc"
