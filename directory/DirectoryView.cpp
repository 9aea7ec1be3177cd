/*
 * Drives the grid: opens the store for the folder given to OpenDirectory, runs selects into
 * DirectoryModel and writes through the store, and keeps the menu's sort marks and the count
 * label. Each statement first closes the grid's query; m_open becomes true only once a select has
 * opened, and a refused write leaves the grid empty. The model is cleared before m_store is reset,
 * so no query outlives its connection.
 */
#include "directory/DirectoryView.h"

#include "base/AppPaths.h"
#include "base/AppError.h"
#include "base/ChangedMeanwhile.h"
#include "directory/DirectoryModel.h"
#include "directory/TableStore.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

namespace {

// The store's word for reading from a closed query.
const QString kClosedQuery = QStringLiteral("Query1: невозможно выполнить эту операцию с закрытым набором данных");

int sortIndex(SortField field)
{
    switch (field) {
    case SortField::Tel:
        return 0;
    case SortField::Adr:
        return 1;
    case SortField::Fio:
        return 2;
    case SortField::Kom:
        return 3;
    case SortField::None:
        break;
    }
    // None gives -1, which matches no item, so showSortMark unchecks all four.
    return -1;
}

} // namespace

DirectoryView::DirectoryView(QTableView& grid, QLabel& countLabel, const std::array<QAction*, 4>& sortItems,
                             QObject* parent)
    : QObject(parent)
    , confirm(&DirectoryView::askYesNo)
    , m_grid(grid)
    , m_countLabel(countLabel)
    , m_sortItems(sortItems)
    , m_model(new DirectoryModel(this))
    , m_statement(DirectoryStatements::selectAll())
{
    setObjectName(QStringLiteral("Query1"));
    m_grid.setModel(m_model);
    m_grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid.setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid.setColumnWidth(0, 90);
    m_grid.setColumnWidth(1, 260);
    m_grid.setColumnWidth(2, 260);
    m_grid.horizontalHeader()->setStretchLastSection(true);
    // Rows of one line of text, and no row numbers.
    m_grid.verticalHeader()->setDefaultSectionSize(17);
    m_grid.verticalHeader()->hide();
    for (QAction* item : m_sortItems) {
        // A null menu item is skipped here and in showSortMark.
        if (item) {
            item->setCheckable(true);
            item->setChecked(false);
        }
    }
}

DirectoryView::~DirectoryView()
{
    // No query may outlive the connection it reads from.
    m_model->clear();
    m_store.reset();
}

TableStore& DirectoryView::store()
{
    if (!m_store) {
        // Before OpenDirectory there is no folder, so any read reports the closed-query error.
        if (m_appDir.isEmpty())
            throw AppError(kClosedQuery);
        m_store = std::make_unique<TableStore>(appFilePath(m_appDir, QStringLiteral("prdata.db")));
    }
    return *m_store;
}

void DirectoryView::closeQuery()
{
    m_model->close();
    m_open = false;
}

void DirectoryView::OpenDirectory(const QString& appDir)
{
    m_appDir = appDir;
    // Nothing may read from the connection about to close.
    m_model->clear();
    m_open = false;
    // Resetting the store makes store() open the new folder's prdata.db.
    m_store.reset();
    TableStore& tables = store();
    // The form's own statement is opened and closed at once, nothing read.
    m_statement = DirectoryStatements::selectAll();
    tables.select(m_statement).finish();
    // The grid then shows every record by name; the sort marks are left as they were.
    ReloadDirectory(DirectoryStatements::selectAllOrderedBy(SortField::Fio));
    ShowRecordCount();
}

void DirectoryView::ReloadDirectory(const DirectoryStatement& select)
{
    // If the open below throws, the model has already cleared itself and m_open stays false from
    // closeQuery.
    closeQuery();
    m_statement = select;
    TableStore& tables = store();
    m_model->open(tables.handle(), select);
    m_open = true;
    if (m_model->rowCount() > 0) {
        m_grid.setCurrentIndex(m_model->index(0, 0));
        m_grid.scrollToTop();
    }
}

qint64 DirectoryView::ExecuteDirectoryStatement(const DirectoryStatement& write)
{
    closeQuery();
    m_statement = write;
    // A refused write leaves the grid empty at once, as a closed query shows it.
    auto emptyGrid = qScopeGuard([this] { m_model->clear(); });
    // On success the grid is only marked closing and empties before the next paint unless a select
    // reopens it first.
    const qint64 written = store().execute(write);
    emptyGrid.dismiss();
    return written;
}

void DirectoryView::ChangeRecord(const DirectoryRecord& shown, const QString& tel, const QString& fio,
                                 const QString& adr, const QString& kom)
{
    writeShownRecord(DirectoryStatements::update(shown, tel, fio, adr, kom), shown);
}

void DirectoryView::DeleteRecord(const DirectoryRecord& shown)
{
    writeShownRecord(DirectoryStatements::remove(shown), shown);
}

void DirectoryView::writeShownRecord(const DirectoryStatement& write, const DirectoryRecord& shown)
{
    // No matched row for a listed record means another program changed or deleted it: the whole
    // directory is shown again by name, then the error is raised. A record that is not listed
    // never matches, and this returns silently.
    if (ExecuteDirectoryStatement(write) > 0 || !shown.listed)
        return;
    ShowWholeDirectory(SortField::Fio);
    throw AppError(changedMeanwhileText());
}

void DirectoryView::ShowRecordCount()
{
    // With no open result the label keeps its last text.
    if (!m_open)
        return;
    m_countLabel.setText(RecordCountText(m_model->resultCount()));
    m_countLabel.adjustSize();
}

QString DirectoryView::RecordCountText(qint64 count)
{
    return QStringLiteral(" Выбрано ") + QString::number(count) + QStringLiteral(" записей");
}

void DirectoryView::SetSortMark(SortField field)
{
    m_mark = field;
    showSortMark();
}

void DirectoryView::showSortMark()
{
    const int on = sortIndex(m_mark);
    for (int i = 0; i < int(m_sortItems.size()); ++i) {
        if (m_sortItems[i])
            m_sortItems[i]->setChecked(i == on);
    }
}

SortField DirectoryView::sortMark() const
{
    return m_mark;
}

void DirectoryView::ShowWholeDirectory(SortField order)
{
    SetSortMark(order);
    ReloadDirectory(DirectoryStatements::selectAllOrderedBy(order));
    ShowRecordCount();
}

void DirectoryView::SortBy(SortField field, const QString& phone, const QString& name, const QString& street)
{
    // A checkable menu item turns its own mark over when chosen; the marks are
    // the directory's, and change only when the sort succeeds.
    showSortMark();
    // If the reload throws, SetSortMark is never reached and the marks stay at the previous sort.
    ReloadDirectory(DirectoryStatements::orderedBy(DirectoryStatements::search(phone, name, street), field));
    SetSortMark(field);
}

void DirectoryView::requireOpen() const
{
    if (!m_open)
        throw AppError(kClosedQuery);
}

DirectoryRecord DirectoryView::currentRecord() const
{
    requireOpen();
    DirectoryRecord record;
    // An empty result gives an unlisted record with no row id, which update and remove match
    // against nothing.
    if (m_model->rowCount() == 0)
        return record;
    int row = m_grid.currentIndex().row();
    // No current row (-1) or one past the end falls back to the first row.
    if (row < 0 || row >= m_model->rowCount())
        row = 0;
    return m_model->recordAt(row);
}

std::optional<DirectoryRecord> DirectoryView::recordWithRowId(qint64 rowId)
{
    QSqlQuery query = store().select(DirectoryStatements::withRowId(rowId));
    // next() is false both when there is no row and when reading failed; lastError tells the two
    // apart.
    if (!query.next()) {
        if (query.lastError().isValid())
            throw AppError(TableStore::messageOf(query.lastError()));
        return std::nullopt;
    }
    DirectoryRecord record;
    record.tel = query.value(0).toString();
    record.fio = query.value(1).toString();
    record.adr = query.value(2).toString();
    record.kom = query.value(3).toString();
    record.rowId = query.value(kRowIdColumn);
    record.listed = true;
    return record;
}

bool DirectoryView::makeRowCurrent(qint64 rowId)
{
    requireOpen();
    // The scan reads each row through the model's windows until the first match, so on a large
    // result it may read many windows, and a refused read throws AppError.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QVariant id = m_model->recordAt(row).rowId;
        // Rows deleted since the result opened carry no row id and are skipped.
        if (id.isValid() && id.toLongLong() == rowId) {
            const QModelIndex index = m_model->index(row, 0);
            m_grid.setCurrentIndex(index);
            m_grid.scrollTo(index);
            return true;
        }
    }
    return false;
}

bool DirectoryView::askYesNo(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default, so pressing Enter does not confirm.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
