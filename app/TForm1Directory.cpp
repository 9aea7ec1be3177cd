/*
 * Sets up the phone directory area of the main window and wires its commands. createDirectoryGrid
 * builds the label, grid, pop-up menu and side buttons, then creates m_directory, which every
 * other method here needs. The sort items go through sortDirectory with the search dialog's
 * current texts. The search, add and change dialogs and the delete question all run through
 * overTheMap. Handlers reach the dialogs through peers(), so attachWindows must have run before
 * any of them fires.
 */
#include "app/TForm1.h"

#include "app/FormLayout.h"
#include "base/HandlerBoundary.h"
#include "directory/DirectoryView.h"
#include "directory/TForm2.h"
#include "directory/TForm7.h"
#include "directory/TForm9.h"
#include "map/MapView.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

using namespace FormLayout;

// The phone directory part of the main window: the grid, its pop-up menu, the
// record count and the buttons beside the grid. The
// directory's logic is DirectoryView; the dialogs are TForm2, TForm7 and TForm9.
// Errors of the store are thrown as AppError and shown by the event loop; the
// rest of the operation does not run.

void TForm1::createDirectoryGrid()
{
    // The count label is created before the DirectoryView below, which is given it to write the
    // count into.
    Label3 = place(new QLabel(QStringLiteral("Выбрано "), this), QStringLiteral("Label3"), QRect(8, 600, 60, 13));

    DBGrid1 = place(new QTableView(this), QStringLiteral("DBGrid1"), QRect(0, 616, 985, 97));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as the grid, the requested position is in viewport coordinates;
    // showGridMenu maps it from the viewport.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, handler(this, &TForm1::showGridMenu));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Adds a named action and connects it when a handler is given. It returns the action so that
    // the sort items can be handed to DirectoryView. TForm1Keys.cpp finds the items by these
    // object names ("N6", "N8", "N9", "N10", "N11"), so renaming one drops its keys.
    const auto item = [this](QMenu* menu, const char* name, const QString& caption, void (TForm1::*itemHandler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        if (itemHandler)
            connect(action, &QAction::triggered, this, ::handler(this, itemHandler));
        return action;
    };
    QMenu* sortBy = PopupMenu1->addMenu(QStringLiteral("Сортировать по"));
    sortBy->menuAction()->setObjectName(QStringLiteral("N1"));
    QAction* n2 = item(sortBy, "N2", QStringLiteral("Телефон"), &TForm1::N2Click);
    QAction* n3 = item(sortBy, "N3", QStringLiteral("Адрес"), &TForm1::N3Click);
    QAction* n4 = item(sortBy, "N4", QStringLiteral("Фамилия И.О."), &TForm1::N4Click);
    QAction* n5 = item(sortBy, "N5", QStringLiteral("Коментарий"), &TForm1::N5Click);
    item(PopupMenu1, "N6", QStringLiteral("Поиск"), &TForm1::N6Click);
    item(PopupMenu1, "N10", QStringLiteral("Добавить"), &TForm1::N10Click);
    item(PopupMenu1, "N11", QStringLiteral("Удалить"), &TForm1::N11Click);
    item(PopupMenu1, "N9", QStringLiteral("Изменить"), &TForm1::N9Click);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N7"));
    item(PopupMenu1, "N8", QStringLiteral("Выход"), &TForm1::N8Click);

    // The four sort actions are passed in the same order as the fields N2Click to N5Click use:
    // Tel, Adr, Fio, Kom.
    m_directory = new DirectoryView(*DBGrid1, *Label3, {n2, n3, n4, n5}, this);

    // x = 988 sits just right of the grid, which ends at 985. The two buttons are stacked at y 616
    // and 669.
    auto* onMap = pictureButton(this, QStringLiteral("SpeedButton2"), QRect(988, 616, 33, 49),
                                QStringLiteral("edit-find"), 22, QStringLiteral("Поиск на карте"));
    connect(onMap, &QToolButton::clicked, this, handler(this, &TForm1::SpeedButton2Click));
    auto* inTable = pictureButton(this, QStringLiteral("SpeedButton3"), QRect(988, 669, 33, 49),
                                  QStringLiteral("view-filter"), 22, QStringLiteral("Поиск по таблице"));
    connect(inTable, &QToolButton::clicked, this, handler(this, &TForm1::SpeedButton3Click));
}

void TForm1::showGridMenu(const QPoint& at)
{
    // Both the right click and showGridMenuFromKeys pass a point in viewport coordinates.
    PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at));
}

void TForm1::openPhoneDirectory()
{
    // Needs m_directory, so it may only run after createDirectoryGrid.
    m_directory->OpenDirectory(m_appDir);
}

void TForm1::sortDirectory(int field)
{
    // The search dialog's texts as they are now, confirmed or not.
    const TForm2& search = peers().form2;
    // The int is cast back to SortField; callers pass values of that enum, so the cast is
    // lossless.
    m_directory->SortBy(static_cast<SortField>(field), search.phoneText(), search.nameText(), search.streetText());
}

void TForm1::N2Click()
{
    sortDirectory(int(SortField::Tel));
}

void TForm1::N3Click()
{
    sortDirectory(int(SortField::Adr));
}

void TForm1::N4Click()
{
    sortDirectory(int(SortField::Fio));
}

void TForm1::N5Click()
{
    sortDirectory(int(SortField::Kom));
}

void TForm1::N6Click()
{
    overTheMap([this] { peers().form2.showFor(*m_directory); });
}

void TForm1::SpeedButton3Click()
{
    // The table button and the menu's "Поиск" open the same dialog.
    N6Click();
}

void TForm1::N10Click()
{
    overTheMap([this] { peers().form7.showFor(*m_directory); });
}

void TForm1::N9Click()
{
    overTheMap([this] { peers().form9.showFor(*m_directory); });
}

void TForm1::N11Click()
{
    overTheMap([this] {
        // The record is copied before the question is shown, so the record that is deleted is the
        // one named in it. For tel "12-34" and fio "Петров" the question reads: Удалить запись?
        // "12-34, Петров ... ".
        const DirectoryRecord old = m_directory->currentRecord();
        const QString question = QStringLiteral("Удалить запись? \"") + old.tel + QStringLiteral(", ") + old.fio
            + QStringLiteral(" ... \"");
        if (m_directory->confirm(this, question)) {
            m_directory->DeleteRecord(old);
            // After a deletion the whole directory is shown sorted by name, whatever search or
            // sort was active before.
            m_directory->ShowWholeDirectory(SortField::Fio);
        }
    });
}
