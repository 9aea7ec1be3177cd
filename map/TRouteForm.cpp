/*
 * The route window's behaviour: two place fields with completion lists, a swap button, and buttons
 * that build, clear and print a route over the map view. Typing drops a field's remembered choice
 * when its text no longer matches, and restarts a single-shot timer. When the timer fires,
 * offerCompletions fills that field's model from the place finder, and choosing a row records the
 * match in m_chosen. Button1Click resolves each field through fieldEnd, which prefers a remembered
 * choice whose text still matches. It then plans the route and hands it to showRoute, which
 * updates the list, the summary, the print button and the map.
 */
#include "map/TRouteForm.h"

#include "base/FormFont.h"
#include "base/HandlerBoundary.h"
#include "base/HouseAddress.h"
#include "base/HouseTable.h"
#include "map/MapView.h"
#include "map/RoutePage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>

namespace {

// Enough lines for a completion list to be read at a glance.
constexpr int kMostOffered = 12;
// A pause in the typing long enough to be one, short enough not to be waited for.
constexpr int kCompletionPauseMs = 150;
// The role under which a completion list keeps the text a field takes.
constexpr int kFieldTextRole = Qt::UserRole + 1;

} // namespace

// The table source is only stored here; each handler calls m_tables() when it needs the tables, so
// nothing is read while the window is built.
TRouteForm::TRouteForm(MapView& view, std::function<RouteTables()> tables, QWidget* parent)
    : QDialog(parent), m_view(view), m_tables(std::move(tables))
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
    Label1 = new QLabel(QStringLiteral("&Откуда:"), this);
    Edit1 = new QLineEdit(this);
    Label3 = new QLabel(this);
    Label2 = new QLabel(QStringLiteral("&Куда:"), this);
    Edit2 = new QLineEdit(this);
    Label4 = new QLabel(this);
    SpeedButton1 = new QToolButton(this);
    Button1 = new QPushButton(QStringLiteral("&Построить"), this);
    Button2 = new QPushButton(QStringLiteral("О&чистить"), this);
    Button3 = new QPushButton(QStringLiteral("П&ечать"), this);
    Button4 = new QPushButton(QStringLiteral("Закрыть"), this);
    Label5 = new QLabel(this);
    ListBox1 = new QListWidget(this);

    // Both arrays must keep the same length and order, since each control takes the name at its
    // own index.
    const std::array<QWidget*, 13> controls{Label1, Edit1, Label3, Label2, Edit2, Label4, SpeedButton1,
                                            Button1, Button2, Button3, Button4, Label5, ListBox1};
    const std::array<const char*, 13> names{"Label1", "Edit1", "Label3", "Label2", "Edit2", "Label4", "SpeedButton1",
                                            "Button1", "Button2", "Button3", "Button4", "Label5", "ListBox1"};
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->setObjectName(QLatin1String(names[i]));

    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Edit1->setAccessibleName(QStringLiteral("Откуда"));
    Edit2->setAccessibleName(QStringLiteral("Куда"));
    const QString hint = QStringLiteral("Адрес, достопримечательность, организация, фамилия или телефон");
    for (QLineEdit* field : {Edit1, Edit2}) {
        field->setPlaceholderText(hint);
        field->setAccessibleDescription(hint);
        field->setMinimumWidth(360);
    }
    // The message labels stay hidden until showMessage gives them text; an empty message hides
    // them again.
    for (QLabel* message : {Label3, Label4}) {
        message->setStyleSheet(QStringLiteral("color: #b00000"));
        message->setWordWrap(true);
        message->hide();
    }
    Label3->setAccessibleName(QStringLiteral("Откуда: сообщение"));
    Label4->setAccessibleName(QStringLiteral("Куда: сообщение"));
    SpeedButton1->setText(QStringLiteral("⇅"));
    SpeedButton1->setToolTip(QStringLiteral("Поменять местами «Откуда» и «Куда»"));
    SpeedButton1->setAccessibleName(SpeedButton1->toolTip());
    SpeedButton1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // As the dialog's default button, Build is pressed by Enter in either field.
    Button1->setDefault(true);
    // Print stays off until showRoute has a found route to print.
    Button3->setEnabled(false);
    Label5->setAccessibleName(QStringLiteral("Длина и время"));
    Label5->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ListBox1->setAccessibleName(QStringLiteral("Шаги маршрута"));
    ListBox1->setMinimumHeight(180);

    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label3, 1, 1);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(Edit2, 2, 1);
    grid->addWidget(Label4, 3, 1);
    // The swap button spans rows 0 to 2, so it stands beside both fields and the first message
    // row.
    grid->addWidget(SpeedButton1, 0, 2, 3, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Button1, Button2, Button3})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(Button4);
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->addWidget(Label5, 5, 0, 1, 3);
    grid->addWidget(ListBox1, 6, 0, 1, 3);

    // Each field gets its own model and completer, indexed by the Field value 0 or 1. Unfiltered
    // popup mode shows every row the model holds, because the place finder has already chosen
    // them. The completion role makes a chosen row put the match's title into the field, not its
    // display line.
    for (const Field field : {From, To}) {
        m_completions[field] = new QStandardItemModel(this);
        m_completers[field] = new QCompleter(m_completions[field], this);
        m_completers[field]->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        m_completers[field]->setCompletionRole(kFieldTextRole);
        m_completers[field]->setMaxVisibleItems(kMostOffered);
        edit(field)->setCompleter(m_completers[field]);
        // textEdited comes only from the user's typing, not from setText, so pickPoint,
        // completionChosen and the swap neither restart completion nor drop a choice.
        connect(edit(field), &QLineEdit::textEdited, this, handler([this, field] { EditChange(field); }));
        connect(m_completers[field], qOverload<const QModelIndex&>(&QCompleter::activated), this,
                handler([this, field](const QModelIndex& index) { completionChosen(field, index.row()); }));
    }
    m_completionPause.setSingleShot(true);
    m_completionPause.setInterval(kCompletionPauseMs);
    // One timer serves both fields; m_completing names the field typed in last, so after switching
    // fields only the later one is completed.
    connect(&m_completionPause, &QTimer::timeout, this, handler([this] { offerCompletions(m_completing); }));
    connect(Button1, &QPushButton::clicked, this, handler(this, &TRouteForm::Button1Click));
    connect(Button2, &QPushButton::clicked, this, handler(this, &TRouteForm::Button2Click));
    connect(Button3, &QPushButton::clicked, this, handler(this, &TRouteForm::Button3Click));
    connect(Button4, &QPushButton::clicked, this, &QDialog::close);
    connect(SpeedButton1, &QToolButton::clicked, this, handler(this, &TRouteForm::SpeedButton1Click));

    // Ctrl+C copies the steps wherever the focus is, except in a field, which
    // copies its own selection.
    auto* copy = new QAction(QStringLiteral("Копировать шаги"), this);
    copy->setObjectName(QStringLiteral("CopySteps"));
    copy->setShortcuts(QKeySequence::Copy);
    // Widget-with-children context lets the shortcut work wherever the focus is inside the dialog.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, handler(this, &TRouteForm::copySteps));
    addAction(copy);
    // The same action appears as the list's context menu item.
    ListBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
    ListBox1->addAction(copy);
    ListBox1->installEventFilter(this);
}

bool TRouteForm::eventFilter(QObject* watched, QEvent* event)
{
    // Accepting ShortcutOverride keeps the shortcut system from firing the action, so the key
    // arrives as a KeyPress and the copy runs once, here. Returning true also stops the list from
    // copying only its current item.
    if (watched == ListBox1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress)
            runHandler([this] { copySteps(); });
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Dropping the choice when the text differs means a field edited after a completion or map pick is
// resolved again from its typed text.
void TRouteForm::EditChange(Field field)
{
    const QString text = edit(field)->text();
    if (m_chosen[field] && m_chosen[field]->text != text)
        m_chosen[field].reset();
    showMessage(field, {});
    m_completing = field;
    // start() on a running timer restarts it, so completions come only after 150 ms without a key.
    m_completionPause.start();
}

void TRouteForm::offerCompletions(Field field)
{
    // Stopping the timer lets a direct call cancel a completion still pending.
    m_completionPause.stop();
    const QString text = edit(field)->text();
    // Blank or whitespace-only text offers nothing and empties the list. m_offered is kept row for
    // row with the model, so completionChosen can map a row back to its match.
    m_offered[field] = text.trimmed().isEmpty() ? std::vector<PlaceMatch>()
                                                : m_tables().places.completions(text, kMostOffered);
    QStandardItemModel& model = *m_completions[field];
    model.clear();
    for (const PlaceMatch& place : m_offered[field]) {
        auto* item = new QStandardItem(placeMatchLine(place));
        item->setData(place.title, kFieldTextRole);
        model.appendRow(item);
    }
    // The popup opens only when there is something to offer.
    if (!m_offered[field].empty())
        m_completers[field]->complete();
}

void TRouteForm::completionChosen(Field field, int row)
{
    // A row outside what was offered is ignored.
    if (row < 0 || std::size_t(row) >= m_offered[field].size())
        return;
    const PlaceMatch& place = m_offered[field][std::size_t(row)];
    edit(field)->setText(place.title);
    // The remembered text equals the field's text, so fieldEnd uses this match for as long as the
    // field is not edited.
    m_chosen[field] = Chosen{place.title, place, std::nullopt};
    showMessage(field, {});
}

void TRouteForm::pickPoint(Field field, QPoint mapPoint)
{
    const RouteTables tables = m_tables();
    // A picked point always counts as found. When a house stands there, its address becomes the
    // arrival text and is added to the field. Otherwise the coordinates are, e.g. "Точка на карте
    // (120, 45)".
    PlaceEnd end{true, {}, mapPoint, 0, QStringLiteral("точка на карте")};
    QString text = QStringLiteral("Точка на карте");
    if (const House* house = tables.houses.houseAt(mapPoint)) {
        end.arrival = houseAddress(*house, tables.streets);
        text += QStringLiteral(": ") + end.arrival;
    } else {
        text += QStringLiteral(" (%1, %2)").arg(mapPoint.x()).arg(mapPoint.y());
    }
    edit(field)->setText(text);
    // The point is stored as a ready end with no match, so fieldEnd takes it as it is instead of
    // resolving anything.
    m_chosen[field] = Chosen{text, std::nullopt, end};
    showMessage(field, {});
}

PlaceEnd TRouteForm::fieldEnd(Field field, const PlaceFinder& places)
{
    PlaceEnd end;
    const std::optional<Chosen>& chosen = m_chosen[field];
    // There are three cases: a picked point uses its stored end, a chosen completion resolves its
    // match, and anything else resolves the typed text. A choice whose text no longer matches is
    // not used.
    if (chosen && chosen->text == edit(field)->text())
        end = chosen->end ? *chosen->end : places.resolve(*chosen->place);
    else
        end = places.resolve(edit(field)->text());
    showMessage(field, end.found ? QString() : end.message);
    return end;
}

void TRouteForm::showMessage(Field field, const QString& message)
{
    QLabel* label = messageLabel(field);
    label->setText(message);
    label->setVisible(!message.isEmpty());
}

void TRouteForm::Button1Click()
{
    const RouteTables tables = m_tables();
    // Both fields are resolved before the check, so each shows its own message. The focus goes to
    // From when it failed, otherwise to To.
    const PlaceEnd from = fieldEnd(From, tables.places);
    const PlaceEnd to = fieldEnd(To, tables.places);
    if (!from.found || !to.found) {
        // The field that names nothing takes the focus, its message beneath it.
        edit(from.found ? To : From)->setFocus();
        return;
    }
    const PlannedRoute route = planRoute(tables.graph, tables.streets, from, to);
    // The trimmed texts are kept from the moment of building, so later edits in the fields do not
    // change the print sheet or the copied heading.
    m_routeFrom = Edit1->text().trimmed();
    m_routeTo = Edit2->text().trimmed();
    showRoute(route);
}

void TRouteForm::showRoute(const PlannedRoute& route)
{
    ListBox1->clear();
    // On a failed plan the list stays empty, Label5 shows the reason, and the previous route
    // leaves the map and the print button.
    if (!route.found) {
        m_route.reset();
        Label5->setText(route.message);
        Button3->setEnabled(false);
        m_view.clearRoute();
        return;
    }
    m_route = route;
    Label5->setText(route.summary);
    ListBox1->addItems(route.steps);
    // The first step is selected.
    ListBox1->setCurrentRow(0);
    Button3->setEnabled(true);
    m_view.setRoute(route.line);
    m_view.showRoute();
}

void TRouteForm::Button2Click()
{
    // Clearing leaves the fields, their choices and their messages as they are.
    m_route.reset();
    ListBox1->clear();
    Label5->clear();
    Button3->setEnabled(false);
    m_view.clearRoute();
}

void TRouteForm::Button3Click()
{
    // Without a built route there is nothing to preview.
    if (!m_route)
        return;
    previewRouteSheet(this, m_view.mapBitmap(),
                      RouteSheet{m_routeFrom, m_routeTo, m_route->summary, m_route->steps, m_route->line});
}

void TRouteForm::SpeedButton1Click()
{
    const QString from = Edit1->text();
    Edit1->setText(Edit2->text());
    Edit2->setText(from);
    // The choices swap with the texts, so each stays matched to its field's text; setText emits no
    // textEdited, so neither choice is reset.
    std::swap(m_chosen[From], m_chosen[To]);
    // The From message is saved before showMessage overwrites Label3.
    const QString fromMessage = Label3->text();
    showMessage(From, Label4->text());
    showMessage(To, fromMessage);
}

QString TRouteForm::stepsText() const
{
    if (!m_route)
        return {};
    // For a route from "A" to "B" with two steps, this yields "Маршрут: A — B", the summary, "1.
    // …" and "2. …", one line each, with steps numbered from 1.
    QStringList lines{QStringLiteral("Маршрут: %1 — %2").arg(m_routeFrom, m_routeTo), m_route->summary};
    for (qsizetype i = 0; i < m_route->steps.size(); ++i)
        lines.append(QStringLiteral("%1. %2").arg(i + 1).arg(m_route->steps[i]));
    return lines.join(QLatin1Char('\n'));
}

void TRouteForm::copySteps() const
{
    const QString text = stepsText();
    // Without a route the text is empty and the clipboard keeps what it held.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}
