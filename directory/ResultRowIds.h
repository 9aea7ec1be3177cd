#pragma once

#include "directory/DirectoryRecord.h"
#include "directory/DirectoryStatement.h"
#include "directory/SqliteStatement.h"

#include <cstdint>
#include <optional>
#include <vector>

struct sqlite3;

// The rows a select of the phone directory gives, in its order, as row ids of
// prdata: what the grid reads its rows through, a window at a time, so that it
// never holds a whole result in memory nor keeps a statement open (an open
// statement keeps the file's read lock, and another program could not write).
//
// Opening reads what the count and the first rows need, in one read
// transaction: no more than the statement itself costs. Where SQLite delivers
// the order by walking a b-tree (the table in row id order, or an index in the
// directory's collation), the rest is walked on demand from whichever end of
// the result is nearer, each walk a statement of its own. Where SQLite has to
// sort, the sort is the cost anyway: every row id is read at once. In the
// table's order a condition's one pass over the table, which the count needs
// anyway, lists the rows it keeps. A walk through an index asks a set of the
// rows the condition keeps, made over the table in one pass the first time a
// walk needs it.
//
// The count is the one taken at opening. A row that another program deletes
// later has no row id here (std::nullopt); rows it adds are not in the result.
class ResultRowIds {
public:
    // The rows read at once from the start of the result.
    static constexpr qint64 kFirstRows = 128;

    // Throws AppError with the store's message. A table whose row ids span no
    // more than `readWhole` is read whole at once, values and all, by the
    // select itself.
    ResultRowIds(sqlite3* db, const DirectoryStatement& select, qint64 readWhole = 0);

    qint64 count() const { return m_count; }
    // Every row id is known.
    bool isComplete() const { return m_complete; }
    // The row id of a row of the result, walked to where it is not known yet.
    // Throws AppError with the store's message.
    std::optional<qint64> rowIdAt(qint64 row);
    // The records read at once, from the start of the result in its order: a
    // result read whole, or its first rows (then empty here).
    std::vector<DirectoryRecord> takeRecords() { return std::move(m_records); }

    // The rows a condition keeps: a bit for each row id of the table's range
    // where a walk only asks whether a row is kept, else their ids ascending.
    struct RowSet {
        qint64 first = 0;
        std::vector<std::uint64_t> bits;
        std::vector<qint64> ids;
        qint64 size = 0;
        void add(qint64 id);
        bool contains(qint64 id) const;
    };

private:
    // One end of the result and how far it has been walked from there.
    struct End {
        bool forward = true;
        std::vector<qint64> ids; // from this end inwards
        bool started = false;
        qint64 lastRowId = 0;
        KeptValue lastKey;
    };

    void readWhole(const DirectoryStatement& select);
    void readAllSorted(const DirectoryStatement& select);
    void readFirstRows(const DirectoryStatement& select);
    void collectMembers(bool asBits);
    void walkAll();
    // Walks on from the end until `wanted` more rows of the result are found,
    // the other end is met or the walk runs out.
    void extend(End& end, qint64 wanted);
    bool isMember(qint64 rowId) const;
    std::optional<qint64> known(qint64 row) const;

    sqlite3* m_db;
    SortField m_order;
    // The condition and its values (empty: every row).
    QString m_where;
    QVariantList m_values;
    bool m_filtered;
    // Whether the rows are in the table's order (the condition's pass lists
    // them) rather than an index's (the walks keep the rows of m_members).
    bool m_conditionInWalk;
    bool m_haveMembers = false;
    qint64 m_count = 0;
    bool m_complete = false;
    // The rows the condition keeps (a walk with a condition).
    RowSet m_members;
    End m_head;
    End m_tail;
    // The table's range of row ids (no range: an empty table).
    std::optional<std::pair<qint64, qint64>> m_range;
    std::vector<DirectoryRecord> m_records;
};
