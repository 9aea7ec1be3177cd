#pragma once

#include "base/PlaceFinder.h"
#include "map/RoutePlan.h"

#include <QDialog>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

class HouseTable;
class MapView;
class QCompleter;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QToolButton;
class StreetCatalogue;
class StreetGraph;

// The tables a route is looked up and planned in, read when the window first
// needs them.
struct RouteTables {
    const PlaceFinder& places;
    const StreetGraph& graph;
    const StreetCatalogue& streets;
    const HouseTable& houses;
};

// The window "Маршрут": where from and where to, each an address, a landmark,
// an organisation, a subscriber or a point picked on the map; the route built
// between them is shown over the map and listed step by step. It is not
// modal, so that the map can be looked at and points picked on it while it is
// open.
class TRouteForm : public QDialog {
    Q_OBJECT
public:
    TRouteForm(MapView& view, std::function<RouteTables()> tables, QWidget* parent = nullptr);
    ~TRouteForm() override;

    enum Field { From = 0, To = 1 };

    // A point picked on the map for a field: the field names it ("Точка на
    // карте: ул. Ленина, 38") and the route leaves from or arrives at it.
    void pickPoint(Field field, QPoint mapPoint);
    // The route built last; none before "Построить" or after "Очистить".
    const std::optional<PlannedRoute>& route() const { return m_route; }

    // "Построить" (and Enter): the route between the two places, over the
    // map and in the list; a field that names nothing says so beneath it.
    void Button1Click();
    // "Очистить": the route gone from the map and the list.
    void Button2Click();
    // "Печать": the route's page in the print preview.
    void Button3Click();
    // The button beside the fields: "Откуда" and "Куда" change places.
    void SpeedButton1Click();
    // Ctrl+C: the length, the times and the steps, one a line, to the clipboard.
    void copySteps() const;
    // The text as it is copied.
    QString stepsText() const;
    // A field's text typed: once typing pauses, the completion list offers
    // the places it names.
    void EditChange(Field field);
    // The completion list of a field made now, from what it holds.
    void offerCompletions(Field field);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label4 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QLabel* Label5 = nullptr;
    QListWidget* ListBox1 = nullptr;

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
    };

    QLineEdit* edit(Field field) const { return field == From ? Edit1 : Edit2; }
    QLabel* messageLabel(Field field) const { return field == From ? Label3 : Label4; }
    void createControls();
    void completionChosen(Field field, int row);
    // The place a field names, its message shown beneath it where none.
    PlaceEnd fieldEnd(Field field, const PlaceFinder& places);
    void showMessage(Field field, const QString& message);
    void showRoute(const PlannedRoute& route);

    MapView& m_view;
    std::function<RouteTables()> m_tables;
    std::array<QCompleter*, 2> m_completers{};
    std::array<QStandardItemModel*, 2> m_completions{};
    std::array<std::vector<PlaceMatch>, 2> m_offered;
    // The list waits for a pause in the typing: a large phone directory is
    // looked through once for what was typed, not once a key.
    QTimer m_completionPause;
    Field m_completing = From;
    std::array<std::optional<Chosen>, 2> m_chosen;
    std::optional<PlannedRoute> m_route;
    QString m_routeFrom;
    QString m_routeTo;
};
