#include "route/TRouteForm.h"

#include "base/FormFont.h"
#include "base/HandlerBoundary.h"
#include "base/HouseAddress.h"
#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"
#include "base/TownTables.h"
#include "route/RouteTables.h"
#include "route/StreetGraph.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>

#include <algorithm>

namespace {

// The lines a field's message has room for, shown or not: a message that
// comes or goes moves nothing below it.
constexpr int kMessageLines = 2;
// A word longer than this (a text typed without spaces) is cut short in a
// message, which could not wrap it.
constexpr int kLongestWord = 40;

// A message as it fits its room: each overlong word cut short, then the text
// cut where its lines would run out (wrapping leaves the ends of lines short,
// so a quarter of the room is kept for that).
QString fittedMessage(const QString& message, const QFontMetrics& metrics, int width)
{
    QStringList words = message.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (word.size() > kLongestWord)
            word = word.left(kLongestWord) + QStringLiteral("…");
    }
    return metrics.elidedText(words.join(QLatin1Char(' ')), Qt::ElideRight, width * kMessageLines * 3 / 4);
}

} // namespace

TRouteForm::TRouteForm(RouteTables& tables, QWidget* parent)
    : QDialog(parent), m_tables(tables)
{
    setObjectName(QStringLiteral("RouteForm"));
    setWindowTitle(QStringLiteral("Маршрут"));
    setFont(formFont());
    setModal(false);
    createControls();
}

TRouteForm::~TRouteForm() = default;

void TRouteForm::createControls()
{
    auto* grid = new QGridLayout(this);
    fromLabel = new QLabel(QStringLiteral("&Откуда:"), this);
    fromField = new QLineEdit(this);
    fromMessage = new QLabel(this);
    toLabel = new QLabel(QStringLiteral("&Куда:"), this);
    toField = new QLineEdit(this);
    toMessage = new QLabel(this);
    swapButton = new QToolButton(this);
    buildButton = new QPushButton(QStringLiteral("&Построить"), this);
    clearButton = new QPushButton(QStringLiteral("О&чистить"), this);
    printButton = new QPushButton(QStringLiteral("П&ечать"), this);
    closeButton = new QPushButton(QStringLiteral("Закрыть"), this);
    summaryLabel = new QLabel(this);
    stepsList = new QListWidget(this);

    const std::array<QWidget*, 13> controls{fromLabel, fromField, fromMessage, toLabel, toField, toMessage, swapButton,
                                            buildButton, clearButton, printButton, closeButton, summaryLabel, stepsList};
    const std::array<const char*, 13> names{"fromLabel", "fromField", "fromMessage", "toLabel", "toField", "toMessage", "swapButton",
                                            "buildButton", "clearButton", "printButton", "closeButton", "summaryLabel", "stepsList"};
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->setObjectName(QLatin1String(names[i]));

    fromLabel->setBuddy(fromField);
    toLabel->setBuddy(toField);
    fromField->setAccessibleName(QStringLiteral("Откуда"));
    toField->setAccessibleName(QStringLiteral("Куда"));
    const QString hint = QStringLiteral("Адрес, достопримечательность, организация, фамилия или телефон");
    for (QLineEdit* field : {fromField, toField}) {
        field->setPlaceholderText(hint);
        field->setAccessibleDescription(hint);
        field->setMinimumWidth(360);
    }
    // The labels whose texts are the answer have no names of their own: a
    // label's name would be all a screen reader says of it. A text typed
    // into a field is shown as typed, never read as markup.
    for (QLabel* answer : {fromMessage, toMessage, summaryLabel})
        answer->setTextFormat(Qt::PlainText);
    for (QLabel* message : {fromMessage, toMessage}) {
        message->setStyleSheet(QStringLiteral("color: #b00000"));
        message->setWordWrap(true);
        // Never wider than its field, and the same height shown or hidden.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        policy.setRetainSizeWhenHidden(true);
        message->setSizePolicy(policy);
        message->setFixedHeight(message->fontMetrics().lineSpacing() * kMessageLines + 2);
        message->hide();
    }
    swapButton->setText(QStringLiteral("⇅"));
    swapButton->setToolTip(QStringLiteral("Поменять местами «Откуда» и «Куда»"));
    swapButton->setAccessibleName(swapButton->toolTip());
    swapButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    buildButton->setDefault(true);
    printButton->setEnabled(false);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Its line kept whether or not a route is shown, as high as a line of
    // its text: the list below stays put.
    summaryLabel->setText(QStringLiteral("Длина"));
    summaryLabel->setMinimumHeight(summaryLabel->sizeHint().height());
    summaryLabel->clear();
    stepsList->setAccessibleName(QStringLiteral("Шаги маршрута"));
    stepsList->setMinimumHeight(180);

    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(fromField, 0, 1);
    grid->addWidget(fromMessage, 1, 1);
    grid->addWidget(toLabel, 2, 0);
    grid->addWidget(toField, 2, 1);
    grid->addWidget(toMessage, 3, 1);
    grid->addWidget(swapButton, 0, 2, 3, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {buildButton, clearButton, printButton})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->addWidget(summaryLabel, 5, 0, 1, 3);
    grid->addWidget(stepsList, 6, 0, 1, 3);

    createCompleters();
    connect(buildButton, &QPushButton::clicked, this, handler(this, &TRouteForm::buildRoute));
    connect(clearButton, &QPushButton::clicked, this, handler(this, &TRouteForm::clearRoute));
    connect(printButton, &QPushButton::clicked, this, handler(this, &TRouteForm::printRoute));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(swapButton, &QToolButton::clicked, this, handler(this, &TRouteForm::swapPlaces));

    // Ctrl+C copies the steps wherever the focus is, except in a field, which
    // copies its own selection.
    auto* copy = new QAction(QStringLiteral("Копировать шаги"), this);
    copy->setObjectName(QStringLiteral("CopySteps"));
    copy->setShortcuts(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, handler(this, &TRouteForm::copySteps));
    addAction(copy);
    stepsList->setContextMenuPolicy(Qt::ActionsContextMenu);
    stepsList->addAction(copy);
    stepsList->installEventFilter(this);
}

bool TRouteForm::eventFilter(QObject* watched, QEvent* event)
{
    for (const Field field : {From, To}) {
        if (watched == m_completers[field]->popup() && event->type() == QEvent::KeyPress)
            return completionKey(field, *static_cast<QKeyEvent*>(event));
    }
    if (watched == stepsList && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress)
            runHandler([this] { copySteps(); });
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TRouteForm::pickPoint(Field field, QPoint mapPoint)
{
    const PlaceEnd end = pickedEnd(mapPoint);
    edit(field)->setText(end.title);
    m_chosen[field] = Chosen{end.title, std::nullopt, end, mapPoint};
    showMessage(field, {});
    tellPickedPoints();
    placesChanged();
}

PlaceEnd TRouteForm::pickedEnd(QPoint mapPoint)
{
    TownTables& town = m_tables.town();
    PlaceEnd end;
    end.found = true;
    end.point = mapPoint;
    end.arrival = QStringLiteral("точка на карте");
    QString text = QStringLiteral("Точка на карте");
    if (const House* house = town.houses().houseAt(mapPoint)) {
        // The field names the house, so the route leaves from its front on
        // its own street, not from whichever centre line is nearest the click.
        end.point = house->front;
        end.street = house->street;
        end.arrival = houseAddress(*house, town.catalogue());
        text += QStringLiteral(": ") + end.arrival;
    } else {
        // No house to name: the field names the street the route leaves from.
        text += QStringLiteral(" (%1, %2)").arg(mapPoint.x()).arg(mapPoint.y());
        const std::optional<StreetPosition> nearest = m_tables.graph().nearestPosition(QPointF(mapPoint));
        if (nearest) {
            end.street = m_tables.graph().edges()[std::size_t(nearest->edge)].street;
            const StreetRow* street = end.street != 0 ? town.catalogue().row(end.street) : nullptr;
            text += street ? QStringLiteral(", у %1").arg(streetInAddress(*street))
                           : QStringLiteral(", у дороги без названия");
        }
    }
    end.title = text;
    return end;
}

void TRouteForm::tellPickedPoints()
{
    std::array<std::optional<QPoint>, 2> points;
    for (const Field field : {From, To}) {
        const std::optional<Chosen>& chosen = m_chosen[field];
        if (chosen && chosen->picked && chosen->text == edit(field)->text())
            points[field] = chosen->picked;
    }
    if (points == m_markedPoints)
        return;
    m_markedPoints = points;
    emit pickedPointsChanged(points[From], points[To]);
}

PlaceEnd TRouteForm::fieldEnd(Field field, const PlaceFinder& places) const
{
    const std::optional<Chosen>& chosen = m_chosen[field];
    if (chosen && chosen->text == edit(field)->text())
        return chosen->end ? *chosen->end : places.resolve(*chosen->place);
    return places.resolve(edit(field)->text());
}

void TRouteForm::showMessage(Field field, const QString& message)
{
    m_messages[field] = message;
    QLabel* label = messageLabel(field);
    const int width = std::max({label->width(), edit(field)->width(), edit(field)->minimumWidth()});
    const QString shown = fittedMessage(message, label->fontMetrics(), width);
    label->setText(shown);
    // What did not fit is read in full in the tool tip.
    label->setToolTip(shown == message ? QString() : message);
    label->setVisible(!message.isEmpty());
}

void TRouteForm::buildRoute()
{
    // With a completion list open, the first press only answers the list.
    if (answerOpenList())
        return;
    // Built now, from the text as it stands: no list comes after it.
    m_completionPause.stop();
    tellPickedPoints();
    const PlaceFinder& places = m_tables.places();
    const PlaceEnd from = fieldEnd(From, places);
    const PlaceEnd to = fieldEnd(To, places);
    showMessage(From, from.found ? QString() : from.message);
    showMessage(To, to.found ? QString() : to.message);
    if (!from.found || !to.found) {
        // No route answers the fields now; the field that names nothing takes
        // the focus, its message beneath it.
        forgetRoute();
        const Field unnamed = from.found ? To : From;
        edit(unnamed)->setFocus();
        // Several places go by the text: the list offers them to choose from.
        if ((unnamed == From ? from : to).several)
            offerCompletions(unnamed);
        return;
    }
    showRouteBetween(from, to);
}

void TRouteForm::buildWhenNamed()
{
    const PlaceFinder& places = m_tables.places();
    const PlaceEnd from = fieldEnd(From, places);
    const PlaceEnd to = fieldEnd(To, places);
    if (from.found && to.found)
        showRouteBetween(from, to);
}

void TRouteForm::placesChanged()
{
    forgetRoute();
    buildWhenNamed();
}

void TRouteForm::showRouteBetween(const PlaceEnd& from, const PlaceEnd& to)
{
    const PlannedRoute route = planRoute(m_tables.graph(), m_tables.town().catalogue(), from, to);
    // The title names the places as read, not as typed.
    m_routeFrom = from.title;
    m_routeTo = to.title;
    showRoute(route);
}

void TRouteForm::showRoute(const PlannedRoute& route)
{
    stepsList->clear();
    if (!route.found) {
        m_route.reset();
        summaryLabel->setText(route.message);
        printButton->setEnabled(false);
        emit routeCleared();
        return;
    }
    m_route = route;
    summaryLabel->setText(route.summary);
    stepsList->addItems(route.steps);
    stepsList->setCurrentRow(0);
    printButton->setEnabled(true);
    emit routeShown(route.line);
}

void TRouteForm::clearRoute()
{
    forgetRoute();
    m_completionPause.stop();
    for (const Field field : {From, To}) {
        m_completers[field]->popup()->hide();
        edit(field)->clear();
        m_chosen[field].reset();
        m_offered[field].clear();
        m_completions[field]->clear();
        showMessage(field, {});
    }
    tellPickedPoints();
    // A new route begins where from.
    fromField->setFocus();
}

void TRouteForm::forgetRoute()
{
    // Typing clears at every key: the map is told only when it shows a route.
    const bool shown = m_route.has_value();
    m_route.reset();
    stepsList->clear();
    summaryLabel->clear();
    printButton->setEnabled(false);
    if (shown)
        emit routeCleared();
}

void TRouteForm::printRoute()
{
    if (!m_route)
        return;
    emit printRequested(RouteSheet{m_routeFrom, m_routeTo, m_route->summary, m_route->steps, m_route->line});
}

void TRouteForm::swapPlaces()
{
    const QString from = fromField->text();
    fromField->setText(toField->text());
    toField->setText(from);
    std::swap(m_chosen[From], m_chosen[To]);
    const std::array<QString, 2> messages = m_messages;
    showMessage(From, messages[To]);
    showMessage(To, messages[From]);
    tellPickedPoints();
    placesChanged();
}

QString TRouteForm::stepsText() const
{
    if (!m_route)
        return {};
    QStringList lines{QStringLiteral("Маршрут: %1 — %2").arg(m_routeFrom, m_routeTo), m_route->summary};
    for (qsizetype i = 0; i < m_route->steps.size(); ++i)
        lines.append(QStringLiteral("%1. %2").arg(i + 1).arg(m_route->steps[i]));
    return lines.join(QLatin1Char('\n'));
}

void TRouteForm::copySteps() const
{
    const QString text = stepsText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}
