#include "app/SearchBox.h"

#include "app/FocusReturn.h"
#include "app/SearchDropList.h"
#include "app/SearchWorker.h"
#include "base/HandlerBoundary.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

bool isPopup(const QWidget* widget)
{
    return widget && widget->window()->windowType() == Qt::Popup;
}

} // namespace

SearchBox::SearchBox(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("SearchBox"));
    setPlaceholderText(QStringLiteral("Поиск: улица, дом, абонент, телефон, организация…"));
    setAccessibleName(QStringLiteral("Поиск"));
    setClearButtonEnabled(true);
    m_list = new SearchDropList(window());
    createRowMenu();

    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, handler(this, &SearchBox::ask));
    connect(this, &QLineEdit::textChanged, this, handler(this, &SearchBox::textChangedTo));
    connect(m_list, &SearchDropList::rowClicked, this,
            handler([this](int row) { chooseRow(row, SearchChoice::Show); }));
    connect(m_list, &SearchDropList::rowMenuRequested, this, handler(this, &SearchBox::showRowMenu));
    // The control the focus came from, to give it back; not a pop-up menu of
    // the field's own, nor a control of another window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == this && old && old != this && !isPopup(old) && old->window() == window())
            m_focusBefore = old;
    });
}

// The search's thread is stopped and joined here, before the list and the
// menu go with the window.
SearchBox::~SearchBox() = default;

void SearchBox::setSources(TownSearch::Sources sources)
{
    m_sources = std::move(sources);
    m_thread.reset();
}

bool SearchBox::isSearchable(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool SearchBox::isPlace(SearchKind kind)
{
    switch (kind) {
    case SearchKind::Street:
    case SearchKind::House:
    case SearchKind::Person:
    case SearchKind::Organisation:
    case SearchKind::Landmark:
        return true;
    case SearchKind::Postal:
    case SearchKind::DialCode:
        return false;
    }
    return false;
}

bool SearchBox::listShown() const
{
    return m_list->isVisible();
}

int SearchBox::currentRow() const
{
    return listShown() ? m_list->currentRow() : -1;
}

void SearchBox::textChangedTo(const QString& text)
{
    // Every edit makes the answers asked before it stale.
    ++m_generation;
    m_chooseOnAnswer.reset();
    if (!isSearchable(text)) {
        m_pause.stop();
        m_waiting = false;
        m_rows = SearchListRows();
        closeList();
        return;
    }
    // The list shown stays until the answer for the new text replaces it, so
    // that it does not blink at every key; no row of it is current any more.
    m_waiting = true;
    m_list->makeCurrent(-1);
    m_pause.start();
}

void SearchBox::ask()
{
    m_pause.stop();
    if (!m_waiting)
        return;
    if (!m_thread) {
        m_thread = std::make_unique<SearchThread>(m_sources, kMostOfEachKind);
        connect(&m_thread->worker(), &SearchWorker::answered, this, handler(this, &SearchBox::takeAnswer),
                Qt::QueuedConnection);
        connect(&m_thread->worker(), &SearchWorker::preparing, this, handler(this, &SearchBox::showPreparing),
                Qt::QueuedConnection);
    }
    m_asked.start();
    m_thread->worker().ask(text(), m_generation);
}

void SearchBox::takeAnswer(quint64 generation, const SearchResults& results)
{
    if (generation != m_generation)
        return;
    m_waiting = false;
    m_rows = SearchListRows(results);
    if (m_chooseOnAnswer) {
        const SearchChoice choice = *m_chooseOnAnswer;
        m_chooseOnAnswer.reset();
        const int first = m_rows.firstHitRow();
        if (first >= 0 && (choice == SearchChoice::Show || isPlace(m_rows.hitAt(first)->kind))) {
            closeList();
            emit chosen(*m_rows.hitAt(first), choice);
            return;
        }
    }
    // An answer that comes after the person has left the field is kept for
    // when they come back, not dropped over what they do now.
    if (hasFocus())
        showList();
}

void SearchBox::showPreparing(const QString& what, int percent)
{
    // A short preparation is not worth a line that blinks.
    if (!m_waiting || !hasFocus() || !m_asked.isValid() || m_asked.elapsed() < kShowPreparingAfterMilliseconds)
        return;
    m_rows = SearchListRows::preparing(what, percent);
    showList();
}

void SearchBox::showList()
{
    if (m_rows.isEmpty()) {
        closeList();
        return;
    }
    m_list->showRows(m_rows);
    m_list->dropUnder(*this);
    qApp->installEventFilter(this);
}

void SearchBox::closeList()
{
    qApp->removeEventFilter(this);
    m_list->hide();
}

void SearchBox::moveCurrent(int step)
{
    if (!listShown())
        return;
    const int row = m_rows.nextHitRow(m_list->currentRow(), step);
    if (row >= 0)
        m_list->makeCurrent(row);
}

void SearchBox::chooseRow(int row, SearchChoice choice)
{
    const SearchHit* hit = m_rows.hitAt(row);
    if (!hit || (choice != SearchChoice::Show && !isPlace(hit->kind)))
        return;
    const SearchHit chosenHit = *hit;
    closeList();
    emit chosen(chosenHit, choice);
}

void SearchBox::chooseCurrent(SearchChoice choice)
{
    if (m_waiting) {
        // Asked at once, without the rest of the pause.
        m_chooseOnAnswer = choice;
        if (m_pause.isActive())
            ask();
        return;
    }
    const int current = currentRow();
    chooseRow(current >= 0 ? current : m_rows.firstHitRow(), choice);
}

void SearchBox::clearAndLeave()
{
    closeList();
    clear();
    FocusReturn::giveBack(m_focusBefore);
}

void SearchBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (modifiers == Qt::NoModifier) {
            if (!listShown() && !m_waiting && isSearchable(text()))
                showList();
            else
                moveCurrent(event->key() == Qt::Key_Down ? 1 : -1);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier) {
            if (isSearchable(text()))
                chooseCurrent(modifiers == Qt::ControlModifier ? SearchChoice::RouteFrom
                                  : modifiers == Qt::ShiftModifier ? SearchChoice::RouteTo
                                                                   : SearchChoice::Show);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (modifiers == Qt::NoModifier) {
            if (listShown())
                closeList();
            else
                clearAndLeave();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void SearchBox::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu key and Shift+F10 on a current place of the list: its menu;
    // otherwise the field's own.
    const int row = currentRow();
    const SearchHit* hit = m_rows.hitAt(row);
    if (event->reason() == QContextMenuEvent::Keyboard && hit && isPlace(hit->kind)) {
        const QRect rect = m_list->visualItemRect(m_list->item(row));
        showRowMenu(row, m_list->viewport()->mapToGlobal(rect.bottomLeft()));
        event->accept();
        return;
    }
    QLineEdit::contextMenuEvent(event);
}

void SearchBox::focusOutEvent(QFocusEvent* event)
{
    // A pop-up (the row's menu, the field's own) keeps the list.
    if (event->reason() != Qt::PopupFocusReason)
        closeList();
    QLineEdit::focusOutEvent(event);
}

bool SearchBox::eventFilter(QObject* watched, QEvent* event)
{
    // While the list is open, a press anywhere but on the field, the list or a
    // pop-up closes it, as a completer's list closes.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget != this && widget != m_list && !m_list->isAncestorOf(widget) && !isAncestorOf(widget)
            && !isPopup(widget))
            closeList();
    }
    return QLineEdit::eventFilter(watched, event);
}

void SearchBox::createRowMenu()
{
    m_rowMenu = new QMenu(this);
    m_rowMenu->setObjectName(QStringLiteral("SearchRowMenu"));
    const auto item = [this](const char* name, const QString& caption, SearchChoice choice) {
        QAction* action = m_rowMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler([this, choice] { chooseRow(m_menuRow, choice); }));
        return action;
    };
    item("SearchShow", QStringLiteral("Показать"), SearchChoice::Show);
    item("SearchRouteFrom", QStringLiteral("Маршрут отсюда"), SearchChoice::RouteFrom)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    item("SearchRouteTo", QStringLiteral("Маршрут сюда"), SearchChoice::RouteTo)
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Return));
    for (QAction* action : m_rowMenu->actions())
        action->setShortcutContext(Qt::WidgetShortcut);
}

void SearchBox::showRowMenu(int row, const QPoint& globalPosition)
{
    const SearchHit* hit = m_rows.hitAt(row);
    if (!hit || !isPlace(hit->kind))
        return;
    m_menuRow = row;
    m_list->makeCurrent(row);
    m_rowMenu->popup(globalPosition);
}
