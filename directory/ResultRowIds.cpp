#include "directory/ResultRowIds.h"

#include "base/RussianText.h"

#include <sqlite3.h>

#include <algorithm>
#include <new>

namespace {

const QString kFrom = QStringLiteral(" from prdata");

QString keyOf(SortField order)
{
    return order == SortField::None ? QStringLiteral("rowid") : DirectoryStatements::fieldName(order);
}

// Whether the order is the table's own or that of an index on the field in
// the directory's collation (as the generator of a large directory writes
// it): then SQLite walks a b-tree in that order rather than sorting first, and
// the order can be continued from a row a statement at a time.
bool walksInOrder(sqlite3* db, SortField order)
{
    if (order == SortField::None)
        return true;
    SqliteStatement indexes(db, QStringLiteral("select 1 from pragma_index_list('prdata') as list,"
                                               " pragma_index_xinfo(list.name) as field"
                                               " where list.partial = 0 and field.seqno = 0 and field.name = ?"
                                               " and field.coll = ? collate nocase limit 1"));
    indexes.bind({DirectoryStatements::fieldName(order), QString::fromLatin1(RussianText::kCollation)});
    return indexes.step();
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
// each row, from the start or on from the last row walked (:rowid, :key), at
// most :limit rows, none added after the result opened (:newest); with the
// condition where it is given.
QString walkSql(SortField order, const QString& where, bool forward, bool onFrom)
{
    const QString key = keyOf(order);
    QString sql = QStringLiteral("select rowid");
    if (order != SortField::None)
        sql += QStringLiteral(", ") + key;
    sql += kFrom + (where.isEmpty() ? QStringLiteral(" where ") : where + QStringLiteral(" and "))
        + QStringLiteral("+rowid <= :newest");
    const QString join = QStringLiteral(" and ");
    const QString after = QLatin1String(forward ? ">" : "<");
    if (onFrom && order == SortField::None) {
        sql += join + QStringLiteral("rowid ") + after + QStringLiteral(" :rowid");
    } else if (onFrom) {
        // Written as a range on the key, so that the index is searched, not scanned.
        const QString collated = key + QStringLiteral(" collate ") + QLatin1String(RussianText::kCollation);
        sql += join + collated + after + QStringLiteral("= :key and (") + collated + after
            + QStringLiteral(" :key or rowid ") + after + QStringLiteral(" :rowid)");
    }
    if (order == SortField::None)
        sql += forward ? QStringLiteral(" order by rowid") : QStringLiteral(" order by rowid desc");
    else if (forward)
        sql += DirectoryStatements::orderClause(order);
    else
        sql += QStringLiteral(" order by ") + key + QStringLiteral(" collate ")
            + QLatin1String(RussianText::kCollation) + QStringLiteral(" desc, rowid desc");
    return sql + QStringLiteral(" limit :limit");
}

// The aggregate that hands every row id it is given to the row set passed with
// it: the count of a condition and the rows it keeps, in one pass at the cost
// of the count.
constexpr char kCollect[] = "talv_row_ids";
constexpr char kRowSetPointer[] = "talv_row_set";

// A bit for each row id of ranges up to this wide (8 MB of bits).
constexpr qint64 kWidestBitRange = qint64(1) << 26;

} // namespace

void ResultRowIds::RowSet::add(qint64 id)
{
    const quint64 offset = quint64(id - first);
    if (offset < quint64(bits.size()) * 64)
        bits[offset / 64] |= std::uint64_t(1) << (offset % 64);
    else
        ids.push_back(id);
    ++size;
}

bool ResultRowIds::RowSet::contains(qint64 id) const
{
    const quint64 offset = quint64(id - first);
    if (offset < quint64(bits.size()) * 64)
        return (bits[offset / 64] >> (offset % 64)) & 1;
    return std::binary_search(ids.begin(), ids.end(), id);
}

namespace {

void collectStep(sqlite3_context* context, int, sqlite3_value** argv)
{
    // No exception may unwind through SQLite.
    try {
        if (auto* rows = static_cast<ResultRowIds::RowSet*>(sqlite3_value_pointer(argv[1], kRowSetPointer)))
            rows->add(sqlite3_value_int64(argv[0]));
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

void collectFinal(sqlite3_context* context)
{
    sqlite3_result_null(context);
}

} // namespace

int ResultRowIds::registerWith(sqlite3* db)
{
    return sqlite3_create_function_v2(db, kCollect, 2, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, nullptr,
                                      collectStep, collectFinal, nullptr);
}

ResultRowIds::ResultRowIds(sqlite3* db, const DirectoryStatement& select)
    : m_db(db)
    , m_order(select.order)
    , m_where(select.where)
    , m_values(select.values)
    , m_filtered(!select.where.isEmpty())
    , m_conditionInWalk(select.order == SortField::None)
{
    m_head.forward = true;
    m_tail.forward = false;
    ReadTransaction reading(db);
    {
        // Each of min and max alone is one step down the table's b-tree.
        SqliteStatement range(m_db, QStringLiteral("select (select min(rowid) from prdata),"
                                                   " (select max(rowid) from prdata)"));
        if (range.step() && !range.isNullAt(0))
            m_range = std::make_pair(range.int64At(0), range.int64At(1));
    }
    if (!m_range)
        return; // an empty table
    // A row added later by another program has a row id above every one there
    // is now; the walks leave it out, so the result stays what it was.
    m_newest = m_range->second;
    if (quint64(m_range->second) - quint64(m_range->first) < quint64(kReadAtOnce)) {
        // Values and all: the grid of a small directory needs the file no
        // more, and shows its rows while another program writes.
        readAll(select, true);
        return;
    }
    if (!walksInOrder(db, m_order)) {
        readAll(select, false);
        return;
    }
    if (m_filtered && m_conditionInWalk) {
        // The table's order with a condition: one pass over the table counts
        // the rows and lists them, at the cost of the count alone.
        collectMembers(false);
        m_head.ids = std::move(m_members.ids);
        m_members = {};
        m_count = qint64(m_head.ids.size());
        m_complete = true;
        return;
    }
    SqliteStatement count(db, select.countSql);
    count.bind(select.values);
    m_count = count.step() ? count.int64At(0) : 0;
    if (hasNullKeys(db, m_order)) {
        walkAll();
        return;
    }
    readFirstRows(select);
    if (qint64(m_head.ids.size()) >= m_count)
        m_complete = true;
}

void ResultRowIds::readAll(const DirectoryStatement& select, bool withValues)
{
    SqliteStatement rows(m_db, withValues ? select.sql
                                          : QStringLiteral("select rowid") + kFrom + select.where
                                                + (m_order == SortField::None ? QStringLiteral(" order by rowid")
                                                                              : DirectoryStatements::orderClause(m_order)));
    rows.bind(select.values);
    const int idColumn = withValues ? kRowIdColumn : 0;
    while (rows.step()) {
        const qint64 id = rows.int64At(idColumn);
        if (withValues)
            m_records.push_back({rows.textAt(0), rows.textAt(1), rows.textAt(2), rows.textAt(3), QVariant(id)});
        m_head.ids.push_back(id);
    }
    m_count = qint64(m_head.ids.size());
    m_complete = true;
}

void ResultRowIds::readFirstRows(const DirectoryStatement& select)
{
    // The statement itself, as SQLite plans it with its condition, for the
    // first rows, values and all: the grid's first window needs no read of its
    // own. The walks on from there keep the rows of the condition's set.
    const QString order = m_order == SortField::None ? QStringLiteral(" order by rowid")
                                                     : DirectoryStatements::orderClause(m_order);
    SqliteStatement first(m_db, QStringLiteral("select tel, fio, adr, kom, rowid, ") + keyOf(m_order) + kFrom
                                    + select.where + order + QStringLiteral(" limit ") + QString::number(kFirstRows));
    first.bind(select.values);
    qint64 read = 0;
    while (first.step()) {
        const qint64 id = first.int64At(kRowIdColumn);
        m_records.push_back({first.textAt(0), first.textAt(1), first.textAt(2), first.textAt(3), QVariant(id)});
        m_head.ids.push_back(id);
        if (++read == kFirstRows) {
            m_head.started = true;
            m_head.lastRowId = id;
            m_head.lastKey = KeptValue(first.valueAt(kRowIdColumn + 1));
        }
    }
    if (read < kFirstRows)
        m_complete = true;
}

void ResultRowIds::collectMembers(bool asBits)
{
    m_haveMembers = true;
    if (m_range) {
        const qint64 first = m_range->first;
        const quint64 width = quint64(m_range->second) - quint64(first) + 1;
        if (asBits && width <= quint64(kWidestBitRange)) {
            m_members.first = first;
            m_members.bits.assign(std::size_t((width + 63) / 64), 0);
        } else {
            // Room for every row there can be, so that the list is never
            // copied as it grows; pages not written to stay unused.
            m_members.ids.reserve(std::size_t(std::min<quint64>(width, quint64(1) << 24)));
        }
    }
    SqliteStatement collect(m_db, QStringLiteral("select ") + QLatin1String(kCollect) + QStringLiteral("(rowid, ?)")
                                      + kFrom + (m_where.isEmpty() ? QStringLiteral(" where ") : m_where + QStringLiteral(" and "))
                                      + QStringLiteral("rowid <= ?"));
    collect.bindPointer(1, &m_members, kRowSetPointer);
    collect.bind(m_values, 2);
    collect.bindInt64(int(m_values.size()) + 2, m_newest);
    while (collect.step()) {
    }
    // A scan of the table meets the rows in row id order; made sure of, for the search.
    if (!std::is_sorted(m_members.ids.begin(), m_members.ids.end()))
        std::sort(m_members.ids.begin(), m_members.ids.end());
}

void ResultRowIds::walkAll()
{
    if (m_filtered && !m_haveMembers)
        collectMembers(true);
    SqliteStatement walk(m_db, QStringLiteral("select rowid") + kFrom + QStringLiteral(" where +rowid <= ?")
                                   + DirectoryStatements::orderClause(m_order));
    walk.bindInt64(1, m_newest);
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
    return !m_filtered || m_conditionInWalk || m_members.contains(rowId);
}

void ResultRowIds::extend(End& end, qint64 wanted)
{
    const bool keepsMembers = m_filtered && !m_conditionInWalk;
    if (keepsMembers && !m_haveMembers)
        collectMembers(true);
    const End& other = end.forward ? m_tail : m_head;
    const bool mayMeet = !other.ids.empty();
    const qint64 meetAt = mayMeet ? other.ids.back() : 0;
    // Keeping the rows of a set, fewer rows than walked are kept: the walks grow.
    qint64 chunk = keepsMembers ? std::max<qint64>(wanted, 512) : wanted;
    while (wanted > 0 && !m_complete) {
        SqliteStatement walk(m_db, walkSql(m_order, m_conditionInWalk ? m_where : QString(), end.forward,
                                           end.started));
        if (m_conditionInWalk)
            walk.bind(m_values);
        walk.bindInt64(walk.parameter(":limit"), chunk);
        walk.bindInt64(walk.parameter(":newest"), m_newest);
        if (end.started) {
            walk.bindInt64(walk.parameter(":rowid"), end.lastRowId);
            if (m_order != SortField::None)
                walk.bindValue(walk.parameter(":key"), end.lastKey.get());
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
