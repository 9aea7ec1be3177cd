#include "app/TForm1.h"

#include "base/MakerContacts.h"
#include "app/SearchBox.h"
#include "app/StreetListBox.h"
#include "base/HandlerBoundary.h"
#include "map/MapControl.h"
#include "map/MapView.h"
#include "map/PlanControl.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>

// The main window from the keyboard: the window's keys, the keys of the phone
// directory grid, the map's keys and the tab order; and the names a screen
// reader reads for the controls that show no text of their own.

namespace {

// The platform's sequence for a command, or the usual one where the platform
// has none (some have no key for quitting).
QList<QKeySequence> standardKeys(QKeySequence::StandardKey command, const QKeySequence& usual)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    return keys.isEmpty() ? QList<QKeySequence>{usual} : keys;
}

QAction* windowKey(QWidget& window, const char* name, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(&window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

// Qt gives a plain top-level widget the role of a client area, which the
// desktop's accessibility bus passes on as a "filler"; only its main windows
// and dialogs are windows to it. The main window is a plain widget laid out by
// hand, so it is given the role here, and a screen reader announces it by its
// title when it gets the focus.
QAccessibleInterface* mainWindowInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(TForm1::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// A pop-up menu item that also has keys on the grid; the menu shows the first.
void gridKey(QWidget& grid, QAction& item, const QList<QKeySequence>& keys)
{
    item.setShortcuts(keys);
    item.setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grid.addAction(&item);
}

} // namespace

void TForm1::giveWindowRole()
{
    static const bool installed = [] {
        QAccessible::installFactory(mainWindowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void TForm1::createKeys()
{
    // The platform's standard sequences: Ctrl+F, Ctrl+P, F1 and Ctrl+Q here.
    connect(windowKey(*this, "FindKey", standardKeys(QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F))),
            &QAction::triggered, this, handler(this, &TForm1::focusSearchBox));
    // The street field: L as a browser's key for its address field; no field
    // of the window takes Ctrl+L for editing.
    connect(windowKey(*this, "StreetKey", {QKeySequence(Qt::CTRL | Qt::Key_L)}), &QAction::triggered, this,
            handler(this, &TForm1::focusStreetField));
    connect(windowKey(*this, "PrintKey", standardKeys(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P))),
            &QAction::triggered, this, handler(this, &TForm1::SpeedButton9Click));
    connect(windowKey(*this, "HelpKey", standardKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1))),
            &QAction::triggered, this, handler(this, &TForm1::SpeedButton7Click));
    // The route window: no standard sequence names it; R for "route", free
    // here since the navigator has nothing to reload.
    connect(windowKey(*this, "RouteKey", {QKeySequence(Qt::CTRL | Qt::Key_R)}), &QAction::triggered, this,
            handler(this, &TForm1::RouteButtonClick));
    // "Выход" is the menu's own item, so that the menu shows its key.
    if (auto* exit = PopupMenu1->findChild<QAction*>(QStringLiteral("N8"))) {
        exit->setShortcuts(standardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
        exit->setShortcutContext(Qt::WindowShortcut);
        addAction(exit);
    }

    const auto item = [this](const char* name) { return PopupMenu1->findChild<QAction*>(QLatin1String(name)); };
    if (QAction* add = item("N10"))
        gridKey(*DBGrid1, *add, {QKeySequence(Qt::Key_Insert)});
    if (QAction* remove = item("N11"))
        gridKey(*DBGrid1, *remove, {QKeySequence(QKeySequence::Delete)});
    if (QAction* change = item("N9"))
        gridKey(*DBGrid1, *change, {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    if (QAction* search = item("N6"))
        gridKey(*DBGrid1, *search, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)});
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* menuKey = new QShortcut(keys, DBGrid1, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(menuKey, &QShortcut::activated, this, handler(this, &TForm1::showGridMenuFromKeys));
    }

    // The map comes after the street list and its field, then "Найти", the
    // grid and its two buttons, the tool bar and last the search box. Tab
    // leaves the grid rather than moving from cell to cell: the arrows do that.
    setTabOrder(Edit1, Image1);
    setTabOrder(Image1, SpeedButton1);
    setTabOrder(SpeedButton1, DBGrid1);
    DBGrid1->setTabKeyNavigation(false);
    QWidget* previous = DBGrid1;
    for (const char* name : {"SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6",
                             "SpeedButton8", "SpeedButton10", "SpeedButton11", "SpeedButton9", "SpeedButton7", "RouteButton"}) {
        if (auto* button = findChild<QToolButton*>(QLatin1String(name))) {
            setTabOrder(previous, button);
            previous = button;
        }
    }
    setTabOrder(previous, SearchBox1);
}

void TForm1::nameControls()
{
    Image2->setAccessibleName(QStringLiteral("План города"));
    if (auto* ruler = findChild<QLabel*>(QStringLiteral("Image6"))) {
        ruler->setAccessibleName(QStringLiteral("Линейка по горизонтали"));
        ruler->setAccessibleDescription(QStringLiteral("деления от 1 до 21 слева направо"));
    }
    if (auto* ruler = findChild<QLabel*>(QStringLiteral("Image7"))) {
        ruler->setAccessibleName(QStringLiteral("Линейка по вертикали"));
        ruler->setAccessibleDescription(QStringLiteral("деления от 1 до 14 сверху вниз"));
    }
    ListBox1->setAccessibleName(QStringLiteral("Список улиц"));
    Edit1->setAccessibleName(QStringLiteral("Улица"));
    SpeedButton1->setAccessibleDescription(SpeedButton1->toolTip());
    DBGrid1->setAccessibleName(QStringLiteral("Телефонный справочник"));
    // The banners (hidden while the rotation is off) are read as what they open.
    Image3->setAccessibleName(QString::fromUtf8(MakerContacts::kWebAddress));
    Image4->setAccessibleName(QString::fromUtf8(MakerContacts::kWebAddress));
    Image5->setAccessibleName(QString::fromUtf8(MakerContacts::kEmailAddress));
}

void TForm1::focusSearchBox()
{
    SearchBox1->setFocus(Qt::ShortcutFocusReason);
    SearchBox1->selectAll();
}

void TForm1::focusStreetField()
{
    Edit1->setFocus(Qt::ShortcutFocusReason);
    Edit1->selectAll();
}

void TForm1::showGridMenuFromKeys()
{
    const QModelIndex current = DBGrid1->currentIndex();
    const QRect cell = current.isValid() ? DBGrid1->visualRect(current) : QRect();
    const QRect area = DBGrid1->viewport()->rect();
    showGridMenu(cell.intersects(area) ? cell.center() : area.center());
}

void TForm1::Image1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    m_mapView->mapKeyDown(key, modifiers);
}
