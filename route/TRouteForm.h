#pragma once

#include "base/RouteSheet.h"
#include "base/SearchHit.h"
#include "route/PlaceFinder.h"
#include "route/RoutePlan.h"

#include <QDialog>
#include <QTimer>

#include <array>
#include <optional>

class QCompleter;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QToolButton;
class RouteTables;

// The window "Маршрут": where from and where to, each an address, a landmark,
// an organisation, a subscriber or a point picked on the map; the route built
// between them is shown over the map and listed step by step. It is not
// modal, so that the map can be looked at and points picked on it while it is
// open. What it shows on the map and prints it tells through its signals, in
// plain points and texts.
class TRouteForm : public QDialog {
    Q_OBJECT
public:
    // The tables are read when the window first needs them.
    explicit TRouteForm(RouteTables& tables, QWidget* parent = nullptr);
    ~TRouteForm() override;

    enum Field { From = 0, To = 1 };

    // A point picked on the map for a field: the field names it ("Точка на
    // карте: ул. Ленина, 38") and the route leaves from or arrives at it.
    void pickPoint(Field field, QPoint mapPoint);
    // The route built last; none before "Построить" or after "Очистить".
    const std::optional<PlannedRoute>& route() const { return m_route; }

    // "Построить" (and Enter): the route between the two places, over the
    // map and in the list; a field that names nothing says so beneath it,
    // and no route is shown.
    void buildRoute();
    // "Очистить": the route gone from the map and the list, both fields and
    // their messages emptied, the focus in "Откуда".
    void clearRoute();
    // "Печать": the route's page in the print preview.
    void printRoute();
    // The button beside the fields: "Откуда" and "Куда" change places.
    void swapPlaces();
    // Ctrl+C: the length, the times and the steps, one a line, to the clipboard.
    void copySteps() const;
    // The text as it is copied.
    QString stepsText() const;
    // A field's text typed: the route shown goes at once; once typing
    // pauses, the completion list offers the places it names, and the route
    // is built where both fields name one place each.
    void fieldEdited(Field field);
    // The completion list of a field made now, from what it holds.
    void offerCompletions(Field field);
    // A place the search box chose for "Маршрут отсюда" (From) or "Маршрут
    // сюда" (To): the field takes it as a place chosen from its own list.
    void takePlace(Field field, const SearchHit& hit);

    QLabel* fromLabel = nullptr;
    QLineEdit* fromField = nullptr;
    QLabel* fromMessage = nullptr;
    QLabel* toLabel = nullptr;
    QLineEdit* toField = nullptr;
    QLabel* toMessage = nullptr;
    QToolButton* swapButton = nullptr;
    QPushButton* buildButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* summaryLabel = nullptr;
    QListWidget* stepsList = nullptr;

signals:
    // A route built: its line along the streets, in map pixels, start to end,
    // to be drawn over the map and brought into view.
    void routeShown(const std::vector<QPointF>& line);
    // No route any more: nothing to draw.
    void routeCleared();
    // "Печать": the route's page to be previewed and printed.
    void printRequested(const RouteSheet& sheet);
    // The points picked on the map that the fields still name, in map pixels,
    // to be marked where the person clicked; none for a field that names
    // something else.
    void pickedPointsChanged(std::optional<QPoint> from, std::optional<QPoint> to);

protected:
    // Ctrl+C on the list of steps copies all of them, not the one item the
    // list would copy by itself.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a field has named other than by its text: a place chosen from the
    // completion list, or a point picked on the map.
    struct Chosen {
        QString text;
        std::optional<PlaceMatch> place;
        std::optional<PlaceEnd> end;
        // Where the person clicked, for a point picked on the map.
        std::optional<QPoint> picked;
    };

    QLineEdit* edit(Field field) const { return field == From ? fromField : toField; }
    QLabel* messageLabel(Field field) const { return field == From ? fromMessage : toMessage; }
    void createControls();
    // The fields' completion lists and the pause they wait for.
    void createCompleters();
    void completionChosen(Field field, int row);
    void choosePlace(Field field, const PlaceMatch& place);
    // A key pressed in a field's completion list: Enter takes the row the
    // person moved to, and only that one. True where the key is used up.
    bool completionKey(Field field, const QKeyEvent& key);
    // Enter or "Построить" while a completion list is open: the list closes,
    // or, where the field names several places, stays open to choose from and
    // the field says so. False where no list is open.
    bool answerOpenList();
    // The place a field names, or why none.
    PlaceEnd fieldEnd(Field field, const PlaceFinder& places) const;
    void showMessage(Field field, const QString& message);
    // A field changed other than by typing (chosen, swapped, picked): the
    // route shown no longer answers it; a new one is built where both fields
    // name places.
    void placesChanged();
    // The route between the fields' places, where both name one; nothing
    // said where one does not, as it may be half typed.
    void buildWhenNamed();
    void showRouteBetween(const PlaceEnd& from, const PlaceEnd& to);
    void showRoute(const PlannedRoute& route);
    // The route gone from the map, the summary, the list, "Печать" and Ctrl+C.
    void forgetRoute();
    // Where a point picked on the map leaves from: the front of the house
    // clicked on, on the house's own street; elsewhere the nearest street.
    PlaceEnd pickedEnd(QPoint mapPoint);
    // The map told of the picked points the fields name now, where they changed.
    void tellPickedPoints();

    RouteTables& m_tables;
    std::array<QCompleter*, 2> m_completers{};
    std::array<QStandardItemModel*, 2> m_completions{};
    std::array<std::vector<PlaceMatch>, 2> m_offered;
    // The person moved to a row of the field's list since it was offered.
    std::array<bool, 2> m_rowMoved{};
    // The list waits for a pause in the typing: a large phone directory is
    // looked through once for what was typed, not once a key.
    QTimer m_completionPause;
    Field m_completing = From;
    std::array<std::optional<Chosen>, 2> m_chosen;
    // Each field's message in full, as it may be shown cut short.
    std::array<QString, 2> m_messages;
    std::optional<PlannedRoute> m_route;
    QString m_routeFrom;
    QString m_routeTo;
    std::array<std::optional<QPoint>, 2> m_markedPoints;
};
