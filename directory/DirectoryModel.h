#pragma once

#include "directory/DirectoryRecord.h"
#include "directory/DirectoryStatement.h"

#include <QAbstractTableModel>
#include <QSqlRecord>

#include <memory>
#include <unordered_map>
#include <vector>

class ResultRowIds;
class SqliteStatement;
struct sqlite3;

// The rows of DirectoryQuery as the grid DBGrid1 shows them: always the four
// columns "Телефон", "Фамилия И.О.", "Адрес", "Коментарии" (also while the
// query is closed and the grid empty); the grid is read-only.
//
// Opening a select reads its count and its first window of rows (a small
// table's every row, so that the grid needs the file no more); every other
// row is read when the grid shows it, a window of rows at a time by their row
// ids (ResultRowIds), and a few dozen windows are kept: all of a small
// directory's. So a directory of a million records costs what the rows on the
// screen cost, and between two reads no statement stays open on the file.
class DirectoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 4;
    static constexpr int kWindowRows = 128;
    static constexpr int kKeptWindows = 64;

    explicit DirectoryModel(QObject* parent = nullptr);
    ~DirectoryModel() override;

    // Runs the select on the connection of the store, up to its count and its
    // first window of rows. Throws AppError with the store's message; the
    // model is then empty.
    void open(sqlite3* db, const DirectoryStatement& select);
    // No result: the grid is empty.
    void clear();
    // The query closes before a statement runs: the grid is emptied before
    // anything is painted again, unless a result opens first, which then takes
    // the place of the one before at once. A grid of a million rows costs Qt
    // a pass over every row each time it goes from empty to full; a grid that
    // goes from one result to the next does not.
    void close();
    bool isOpen() const { return m_ids != nullptr && !m_closing; }
    // The number of rows of the open result, as counted when it opened.
    qint64 resultCount() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Every row of the result is there to be read (rowCount is the whole
    // count): there is never more to fetch, as the grid and its users ask.
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

    // The values and row id of a row, a listed one (DirectoryRecord::listed);
    // throws AppError with the store's message.
    DirectoryRecord recordAt(int row) const;
    // The same as the fields tel, fio, adr, kom and the row id (kRowIdColumn);
    // empty where the row cannot be read.
    QSqlRecord record(int row) const;

private:
    struct Window {
        std::vector<DirectoryRecord> rows;
        quint64 lastUse = 0;
    };

    // The window holding the row, read where it is not kept (throws).
    const DirectoryRecord& row(int row) const;
    void forgetOldWindows() const;
    // After a read the store refused while painting: the rows are asked for
    // again a moment later.
    void retryLater() const;

    sqlite3* m_db = nullptr;
    std::unique_ptr<ResultRowIds> m_ids;
    std::unique_ptr<SqliteStatement> m_values;
    mutable std::unordered_map<int, Window> m_windows;
    mutable quint64 m_uses = 0;
    mutable bool m_retryPending = false;
    // Closed, with the grid not yet told (close()).
    bool m_closing = false;
    // The rows the grid has been told of: the result's count (at most
    // INT32_MAX) but while the grid is told of a change to another result.
    int m_shownRows = 0;
};
