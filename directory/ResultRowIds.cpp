#include "directory/ResultRowIds.h"

#include "directory/RussianText.h"

#include <sqlite3.h>

#include <algorithm>
#include <new>

namespace {

const QString kFrom = QStringLiteral(" from prdata");

QString keyOf(SortField order)
{
    return order == SortField::None ? QStringLiteral("rowid") : DirectoryStatements::fieldName(order);
}

// Whether SQLite gives every row in this order by walking a b-tree (the table
// itself, or an index in the directory's collation) rather than sorting first:
// only then can the order be continued from a row a statement at a time.
bool walksInOrder(sqlite3* db, SortField order)
{
    if (order == SortField::None)
        return true;
    SqliteStatement plan(db, QStringLiteral("explain query plan select rowid") + kFrom
                                 + DirectoryStatements::orderClause(order));
    while (plan.step()) {
        if (plan.textAt(3).contains(QLatin1String("TEMP B-TREE")))
            return false;
    }
    return true;
}

// An empty value (NULL) cannot be continued from by comparison; a file written
// by another program may hold some.
bool hasNullKeys(sqlite3* db, SortField order)
{
    if (order == SortField::None)
        return false;
    SqliteStatement probe(db, QStringLiteral("select 1") + kFrom + QStringLiteral(" where ")
                                  + keyOf(order) + QStringLiteral(" is null limit 1"));
    return probe.step();
}

// The statement that walks the order from one end: the row id and the key of
// each row, from the start or on from the last row walked (?2 its row id, ?3
// its key), at most ?1 rows.
QString walkSql(SortField order, bool forward, bool onFrom)
{
    const QString key = keyOf(order);
    QString sql = QStringLiteral("select rowid");
    if (order != SortField::None)
        sql += QStringLiteral(", ") + key;
    sql += kFrom;
    const QString after = QLatin1String(forward ? ">" : "<");
    if (onFrom && order == SortField::None) {
        sql += QStringLiteral(" where rowid ") + after + QStringLiteral(" ?2");
    } else if (onFrom) {
        // Written as a range on the key, so that the index is searched, not scanned.
        const QString collated = key + QStringLiteral(" collate ") + QLatin1String(RussianText::kCollation);
        sql += QStringLiteral(" where ") + collated + after + QStringLiteral("= ?3 and (") + collated + after
            + QStringLiteral(" ?3 or rowid ") + after + QStringLiteral(" ?2)");
    }
    if (order == SortField::None)
        sql += forward ? QStringLiteral(" order by rowid") : QStringLiteral(" order by rowid desc");
    else if (forward)
        sql += DirectoryStatements::orderClause(order);
    else
        sql += QStringLiteral(" order by ") + key + QStringLiteral(" collate ")
            + QLatin1String(RussianText::kCollation) + QStringLiteral(" desc, rowid desc");
    return sql + QStringLiteral(" limit ?1");
}

// The aggregate that hands every row id it is given to a list: the count of a
// condition and the rows it keeps, in one pass at the cost of the count.
void collectStep(sqlite3_context* context, int, sqlite3_value** argv)
{
    auto* ids = static_cast<std::vector<qint64>*>(sqlite3_user_data(context));
    try {
        ids->push_back(sqlite3_value_int64(argv[0]));
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

void collectFinal(sqlite3_context* context)
{
    sqlite3_result_null(context);
}

constexpr char kCollect[] = "talv_row_ids";

} // namespace

ResultRowIds::ResultRowIds(sqlite3* db, const DirectoryStatement& select)
    : m_db(db)
    , m_order(select.order)
    , m_filtered(!select.where.isEmpty())
{
    m_head.forward = true;
    m_tail.forward = false;
    ReadTransaction reading(db);
    if (!walksInOrder(db, m_order)) {
        readAllSorted(select);
        return;
    }
    if (m_filtered) {
        collectMembers(select);
        m_count = qint64(m_members.size());
        if (m_order == SortField::None) {
            // The table's own order: the rows the condition keeps are the result.
            m_head.ids = std::move(m_members);
            m_members = {};
            m_complete = true;
            return;
        }
    } else {
        SqliteStatement count(db, select.countSql);
        count.bind(select.values);
        m_count = count.step() ? count.int64At(0) : 0;
    }
    if (hasNullKeys(db, m_order)) {
        walkAll();
        return;
    }
    extend(m_head, kFirstRows);
    if (qint64(m_head.ids.size()) >= m_count)
        m_complete = true;
}

void ResultRowIds::readAllSorted(const DirectoryStatement& select)
{
    SqliteStatement ids(m_db, QStringLiteral("select rowid") + kFrom + select.where
                                  + DirectoryStatements::orderClause(m_order));
    ids.bind(select.values);
    while (ids.step())
        m_head.ids.push_back(ids.int64At(0));
    m_count = qint64(m_head.ids.size());
    m_complete = true;
}

void ResultRowIds::collectMembers(const DirectoryStatement& select)
{
    if (sqlite3_create_function_v2(m_db, kCollect, 1, SQLITE_UTF8, &m_members, nullptr, collectStep, collectFinal,
                                   nullptr)
        == SQLITE_OK) {
        // Gone again when done, so that nothing refers to this object later.
        struct Unregister {
            sqlite3* db;
            ~Unregister() { sqlite3_create_function_v2(db, kCollect, 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr); }
        } unregister{m_db};
        SqliteStatement collect(m_db, QStringLiteral("select ") + QLatin1String(kCollect) + QStringLiteral("(rowid)")
                                          + kFrom + select.where);
        collect.bind(select.values);
        while (collect.step()) {
        }
    } else {
        // A statement of the connection is still running: the rows one by one.
        SqliteStatement ids(m_db, QStringLiteral("select rowid") + kFrom + select.where);
        ids.bind(select.values);
        while (ids.step())
            m_members.push_back(ids.int64At(0));
    }
    // A scan of the table meets the rows in row id order; made sure of, for the search.
    if (!std::is_sorted(m_members.begin(), m_members.end()))
        std::sort(m_members.begin(), m_members.end());
}

void ResultRowIds::walkAll()
{
    SqliteStatement walk(m_db, QStringLiteral("select rowid") + kFrom + DirectoryStatements::orderClause(m_order));
    while (walk.step()) {
        const qint64 id = walk.int64At(0);
        if (isMember(id))
            m_head.ids.push_back(id);
    }
    m_count = qint64(m_head.ids.size());
    m_members = {};
    m_complete = true;
}

bool ResultRowIds::isMember(qint64 rowId) const
{
    return !m_filtered || std::binary_search(m_members.begin(), m_members.end(), rowId);
}

void ResultRowIds::extend(End& end, qint64 wanted)
{
    const End& other = end.forward ? m_tail : m_head;
    const bool mayMeet = !other.ids.empty();
    const qint64 meetAt = mayMeet ? other.ids.back() : 0;
    // With a condition, fewer rows than walked are kept: the walks grow.
    qint64 chunk = m_filtered ? std::max<qint64>(wanted, 512) : wanted;
    while (wanted > 0 && !m_complete) {
        SqliteStatement walk(m_db, walkSql(m_order, end.forward, end.started));
        walk.bindInt64(1, chunk);
        if (end.started) {
            walk.bindInt64(2, end.lastRowId);
            if (m_order != SortField::None)
                walk.bindValue(3, end.lastKey.get());
        }
        qint64 walked = 0;
        while (walk.step()) {
            ++walked;
            const qint64 id = walk.int64At(0);
            if (mayMeet && id == meetAt) {
                m_complete = true;
                break;
            }
            if (isMember(id)) {
                end.ids.push_back(id);
                --wanted;
            }
            if (walked == chunk) {
                // The last row of the walk: the next one goes on from here.
                end.started = true;
                end.lastRowId = id;
                if (m_order != SortField::None)
                    end.lastKey = KeptValue(walk.valueAt(1));
            }
        }
        if (walked < chunk)
            m_complete = true; // the walk ran out of rows
        chunk *= 2;
    }
}

std::optional<qint64> ResultRowIds::known(qint64 row) const
{
    if (row < qint64(m_head.ids.size()))
        return m_head.ids[std::size_t(row)];
    const qint64 fromEnd = m_count - 1 - row;
    if (fromEnd < qint64(m_tail.ids.size()))
        return m_tail.ids[std::size_t(fromEnd)];
    return std::nullopt;
}

std::optional<qint64> ResultRowIds::rowIdAt(qint64 row)
{
    if (row < 0 || row >= m_count)
        return std::nullopt;
    if (const auto id = known(row))
        return id;
    if (m_complete)
        return std::nullopt; // rows deleted meanwhile by another program
    ReadTransaction reading(m_db);
    const qint64 ahead = row - qint64(m_head.ids.size()) + 1;
    const qint64 behind = (m_count - 1 - row) - qint64(m_tail.ids.size()) + 1;
    // A window's worth beyond the row, so that its neighbours need no walk.
    if (ahead <= behind)
        extend(m_head, ahead + kFirstRows);
    else
        extend(m_tail, behind + kFirstRows);
    return known(row);
}
