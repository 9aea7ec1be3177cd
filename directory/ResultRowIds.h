#pragma once

#include "directory/DirectoryStatement.h"
#include "directory/SqliteStatement.h"

#include <optional>
#include <vector>

struct sqlite3;

// The rows a select of the phone directory gives, in its order, as row ids of
// prdata: what the grid reads its rows through, a window at a time, so that it
// never holds a whole result in memory nor keeps a statement open (an open
// statement keeps the file's read lock, and another program could not write).
//
// Opening reads what the count and the first rows need, in one read
// transaction. Where SQLite delivers the order by walking a b-tree (the table
// in row id order, or an index in the directory's collation), the rest is
// walked on demand from whichever end of the result is nearer, each walk a
// statement of its own. Where SQLite has to sort, the sort is the cost anyway:
// every row id is read at once. A condition is evaluated once, over the whole
// table, for the count; a walk in an index order then keeps the rows it found.
//
// The count is the one taken at opening. A row that another program deletes
// later has no row id here (std::nullopt); rows it adds are not in the result.
class ResultRowIds {
public:
    // The rows read at once from the start of the result.
    static constexpr qint64 kFirstRows = 128;

    // Throws AppError with the store's message.
    ResultRowIds(sqlite3* db, const DirectoryStatement& select);

    qint64 count() const { return m_count; }
    // Every row id is known.
    bool isComplete() const { return m_complete; }
    // The row id of a row of the result, walked to where it is not known yet.
    // Throws AppError with the store's message.
    std::optional<qint64> rowIdAt(qint64 row);

private:
    // One end of the result and how far it has been walked from there.
    struct End {
        bool forward = true;
        std::vector<qint64> ids; // from this end inwards
        bool started = false;
        qint64 lastRowId = 0;
        KeptValue lastKey;
    };

    void readAllSorted(const DirectoryStatement& select);
    void collectMembers(const DirectoryStatement& select);
    void walkAll();
    // Walks on from the end until `wanted` more rows of the result are found,
    // the other end is met or the walk runs out.
    void extend(End& end, qint64 wanted);
    bool isMember(qint64 rowId) const;
    std::optional<qint64> known(qint64 row) const;

    sqlite3* m_db;
    SortField m_order;
    bool m_filtered;
    qint64 m_count = 0;
    bool m_complete = false;
    // The rows the condition keeps, ascending (a walk with a condition).
    std::vector<qint64> m_members;
    End m_head;
    End m_tail;
};
