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
// A small table is read at once, values and all; in an order SQLite has to
// sort for, every row id of the result is read at once, in one statement. A
// large table in an order a b-tree keeps (the table's own, or an index on the
// field in the directory's collation) is walked on demand from whichever end
// of the result is nearer, each walk a statement of its own, after the count
// and the first rows the select itself gives; the first walk with a condition
// collects the rows it keeps, in one pass over the table, and the walks keep
// the rows in that set. Reading every row id at opening instead costs a large
// directory ten to seventeen times what its count and first rows cost.
//
// The result is the file as it was when it opened: the count is the one taken
// then, rows another program adds later (their row ids are above every one
// there was) are not in it, and a row it deletes has no row id here
// (std::nullopt).
class ResultRowIds {
public:
    // The rows read at once from the start of the result.
    static constexpr qint64 kFirstRows = 128;

    // Tables whose row ids span fewer than this are read at once.
    static constexpr qint64 kReadAtOnce = 8192;

    // Throws AppError with the store's message.
    ResultRowIds(sqlite3* db, const DirectoryStatement& select);
    // The records read with their row ids when the result opened, from its
    // start in its order: a small table's every row, a large one's first rows.
    std::vector<DirectoryRecord> takeRecords() { return std::move(m_records); }
    // Registers the aggregate the condition's pass uses on a connection; an
    // SQLite result code.
    static int registerWith(sqlite3* db);

    qint64 count() const { return m_count; }
    // Every row id is known.
    bool isComplete() const { return m_complete; }
    // The row id of a row of the result, walked to where it is not known yet.
    // Throws AppError with the store's message.
    std::optional<qint64> rowIdAt(qint64 row);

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

    void readAll(const DirectoryStatement& select, bool withValues);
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
    qint64 m_count = 0;
    bool m_complete = false;
    // The rows the condition keeps (a walk with a condition).
    RowSet m_members;
    bool m_haveMembers = false;
    End m_head;
    End m_tail;
    // The table's range of row ids (no range: an empty table).
    std::optional<std::pair<qint64, qint64>> m_range;
    std::vector<DirectoryRecord> m_records;
    // The highest row id when the result opened.
    qint64 m_newest = 0;
};
