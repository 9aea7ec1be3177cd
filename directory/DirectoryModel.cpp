#include "directory/DirectoryModel.h"

#include "base/AppError.h"
#include "directory/ResultRowIds.h"
#include "directory/SqliteStatement.h"

#include <QSqlField>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

// The first rows a result walks fill the first window exactly; a small table
// read whole fits the windows kept.
static_assert(ResultRowIds::kFirstRows == DirectoryModel::kWindowRows);
static_assert(ResultRowIds::kReadAtOnce <= DirectoryModel::kKeptWindows * DirectoryModel::kWindowRows);

DirectoryModel::DirectoryModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

DirectoryModel::~DirectoryModel() = default;

void DirectoryModel::open(sqlite3* db, const DirectoryStatement& select)
{
    // A refused select, or first row, leaves the grid empty.
    auto emptyOnError = qScopeGuard([this] { clear(); });
    auto ids = std::make_unique<ResultRowIds>(db, select);
    auto values = std::make_unique<SqliteStatement>(
        db, QStringLiteral("select tel, fio, adr, kom from prdata where rowid = ?"));
    std::vector<DirectoryRecord> records = ids->takeRecords();
    // From the rows shown before to the new ones without a reset: a reset
    // makes the grid's row header build every row's section again, which
    // for a million rows costs as much as the count. The grid is told of
    // the change as two that each keep the model's promises: rows taken away
    // at the end of the old result, or added at the end of the new one, and
    // the rows both have changed.
    const int before = m_shownRows;
    const int after = int(std::min<qint64>(ids->count(), INT32_MAX));
    if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        m_shownRows = after;
        endRemoveRows();
    }
    m_closing = false;
    m_windows.clear();
    m_db = db;
    m_ids = std::move(ids);
    m_values = std::move(values);
    // A small table comes read whole, in windows it never needs to read again;
    // a large one with its first window, read now so that a refusal shows here.
    for (std::size_t first = 0; first < records.size(); first += kWindowRows) {
        Window& window = m_windows[int(first / kWindowRows)];
        const auto from = records.begin() + std::ptrdiff_t(first);
        const auto to = from + std::ptrdiff_t(std::min<std::size_t>(kWindowRows, records.size() - first));
        window.rows.assign(std::make_move_iterator(from), std::make_move_iterator(to));
    }
    if (m_shownRows > 0)
        emit dataChanged(index(0, 0), index(m_shownRows - 1, kColumns - 1));
    if (after > m_shownRows) {
        beginInsertRows(QModelIndex(), m_shownRows, after - 1);
        m_shownRows = after;
        endInsertRows();
    }
    if (m_windows.empty() && rowCount() > 0)
        row(0);
    emptyOnError.dismiss();
}

void DirectoryModel::clear()
{
    m_closing = false;
    if (!m_ids && m_windows.empty())
        return;
    beginResetModel();
    m_windows.clear();
    m_values.reset();
    m_ids.reset();
    m_db = nullptr;
    m_shownRows = 0;
    endResetModel();
}

void DirectoryModel::close()
{
    if (!isOpen())
        return;
    m_closing = true;
    // Before the next paint, unless a result has opened since.
    QMetaObject::invokeMethod(this, [this] {
        if (m_closing)
            clear();
    }, Qt::QueuedConnection);
}

qint64 DirectoryModel::resultCount() const
{
    return m_ids ? m_ids->count() : 0;
}

int DirectoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shownRows;
}

int DirectoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

const DirectoryRecord& DirectoryModel::row(int r) const
{
    const int index = r / kWindowRows;
    auto kept = m_windows.find(index);
    if (kept == m_windows.end()) {
        Window window;
        const int first = index * kWindowRows;
        // The result's own rows, not those the grid has been told of yet.
        const int end = int(std::min<qint64>(m_ids->count(), first + kWindowRows));
        window.rows.resize(std::size_t(end - first));
        // One read lock for the whole window.
        ReadTransaction reading(m_db);
        for (int i = first; i < end; ++i) {
            const std::optional<qint64> id = m_ids->rowIdAt(i);
            if (!id)
                continue; // gone since the result was opened
            m_values->bindInt64(1, *id);
            if (m_values->step()) {
                DirectoryRecord& record = window.rows[std::size_t(i - first)];
                record.tel = m_values->textAt(0);
                record.fio = m_values->textAt(1);
                record.adr = m_values->textAt(2);
                record.kom = m_values->textAt(3);
                record.rowId = QVariant(*id);
            }
            m_values->reset();
        }
        forgetOldWindows();
        kept = m_windows.emplace(index, std::move(window)).first;
    }
    kept->second.lastUse = ++m_uses;
    return kept->second.rows[std::size_t(r - index * kWindowRows)];
}

void DirectoryModel::forgetOldWindows() const
{
    while (int(m_windows.size()) >= kKeptWindows) {
        const auto oldest = std::min_element(m_windows.begin(), m_windows.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        m_windows.erase(oldest);
    }
}

QVariant DirectoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= kColumns || index.row() >= rowCount()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    // The store refused a read a moment ago (another program holds the file):
    // the cells not read stay empty until the retry, not one wait each.
    if (m_retryPending && !m_windows.count(index.row() / kWindowRows))
        return QVariant();
    try {
        const DirectoryRecord& record = row(index.row());
        switch (index.column()) {
        case 0:
            return record.tel;
        case 1:
            return record.fio;
        case 2:
            return record.adr;
        default:
            return record.kom;
        }
    } catch (const AppError&) {
        // Painting must go on: the cells stay empty until the store answers.
        retryLater();
        return QVariant();
    }
}

void DirectoryModel::retryLater() const
{
    if (m_retryPending)
        return;
    m_retryPending = true;
    QTimer::singleShot(250, this, [this] {
        m_retryPending = false;
        if (rowCount() > 0)
            emit const_cast<DirectoryModel*>(this)->dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
    });
}

DirectoryRecord DirectoryModel::recordAt(int r) const
{
    if (r < 0 || r >= rowCount())
        return DirectoryRecord();
    DirectoryRecord record = row(r);
    record.listed = true;
    return record;
}

QSqlRecord DirectoryModel::record(int r) const
{
    DirectoryRecord values;
    try {
        values = recordAt(r);
    } catch (const AppError&) {
    }
    QSqlRecord record;
    const QString names[] = {QStringLiteral("tel"), QStringLiteral("fio"), QStringLiteral("adr"), QStringLiteral("kom")};
    const QString texts[] = {values.tel, values.fio, values.adr, values.kom};
    for (int c = 0; c < kColumns; ++c) {
        QSqlField field(names[c], QMetaType(QMetaType::QString));
        field.setValue(texts[c]);
        record.append(field);
    }
    QSqlField id(QStringLiteral("rowid"), QMetaType(QMetaType::LongLong));
    id.setValue(values.rowId);
    record.append(id);
    return record;
}

QVariant DirectoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns) {
        static const QString captions[kColumns] = {QStringLiteral("Телефон"), QStringLiteral("Фамилия И.О."),
                                                   QStringLiteral("Адрес"), QStringLiteral("Коментарии")};
        return captions[section];
    }
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DirectoryModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) & ~Qt::ItemIsEditable;
}

bool DirectoryModel::canFetchMore(const QModelIndex&) const
{
    return false;
}

void DirectoryModel::fetchMore(const QModelIndex&)
{
}
