#include "directory/IndexTables.h"

#include "base/AppError.h"
#include "directory/FoldedTokenizer.h"
#include "directory/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace {

void run(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw AppError(storeMessage(db));
}

qint64 number(sqlite3* db, const char* sql)
{
    SqliteStatement select(db, QString::fromUtf8(sql));
    return select.step() ? select.int64At(0) : 0;
}

// The share of the time of a build that copying the records takes; making
// the full-text index of them takes the rest.
constexpr int kCopyPercent = 35;
// How often (in SQLite's virtual machine steps) a build asks how far it is.
constexpr int kStepsBetweenProgress = 20000;

// Where a build is, as SQLite's progress handler reads it: in the copy by the
// row id inserted last (the table is read in row id order), in the full-text
// index by the records the tokenizer has read.
struct BuildState {
    sqlite3* db = nullptr;
    const qint64* documents = nullptr;
    const std::function<bool(int)>* progress = nullptr;
    qint64 total = 0;
    qint64 firstRowId = 0;
    qint64 lastRowId = 0;
    qint64 documentsBefore = 0;
    bool indexing = false;
    int percent = -1;
    bool cancelled = false;

    int percentNow() const
    {
        if (!indexing) {
            const qint64 span = std::max<qint64>(1, lastRowId - firstRowId + 1);
            const qint64 done = std::clamp<qint64>(sqlite3_last_insert_rowid(db) - firstRowId + 1, 0, span);
            return int(done * kCopyPercent / span);
        }
        const qint64 done = std::clamp<qint64>(*documents - documentsBefore, 0, std::max<qint64>(1, total));
        return kCopyPercent + int(done * (100 - kCopyPercent) / std::max<qint64>(1, total));
    }

    // False stops the build.
    bool report(int now)
    {
        if (now <= percent)
            return true;
        percent = now;
        if (*progress && !(*progress)(now))
            cancelled = true;
        return !cancelled;
    }
};

int onProgress(void* state)
{
    auto* build = static_cast<BuildState*>(state);
    return build->report(build->percentNow()) ? 0 : 1;
}

// Runs a statement of the build; a refusal is the store's message, or the
// build's stop.
void runBuilding(BuildState& state, const char* sql)
{
    if (sqlite3_exec(state.db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return;
    const QString message = storeMessage(state.db);
    sqlite3_progress_handler(state.db, 0, nullptr, nullptr);
    throw AppError(state.cancelled ? IndexTables::cancelledMessage() : message);
}

// A record as a diff reads it.
struct Version {
    qint64 id = 0;
    KeptValue fio;
    KeptValue tel;
};

bool sameValue(const SqliteStatement& a, const SqliteStatement& b, int column)
{
    const int type = a.typeAt(column);
    return type == b.typeAt(column) && (type == SQLITE_NULL || a.utf8At(column) == b.utf8At(column));
}

// Where more than this share of the records changed, building anew is faster
// than writing the difference.
constexpr qint64 kRebuildDivisor = 4;
// A diff gives up for a build beyond this many changes in any case.
constexpr qint64 kMostChanges = 200000;
// How often a diff reports how far it is, in rows read.
constexpr qint64 kRowsBetweenProgress = 8192;

} // namespace

QString IndexTables::cancelledMessage()
{
    return QStringLiteral("Построение указателя справочника прервано");
}

void IndexTables::makeMeta(sqlite3* db)
{
    run(db, "create table if not exists main.meta(key text primary key, value) without rowid");
}

QString IndexTables::metaValue(sqlite3* db, const char* key)
{
    SqliteStatement select(db, QStringLiteral("select value from main.meta where key = ?1"));
    select.bind({QString::fromUtf8(key)});
    return select.step() ? select.textAt(0) : QString();
}

void IndexTables::setMetaValue(sqlite3* db, const char* key, const QString& value)
{
    SqliteStatement put(db, QStringLiteral("insert or replace into main.meta(key, value) values(?1, ?2)"));
    put.bind({QString::fromUtf8(key), value});
    put.step();
}

void IndexTables::build(sqlite3* db, const qint64* documents, const std::function<bool(int)>& progress)
{
    run(db, "drop table if exists main.names; drop table if exists main.records;");
    // The values as prdata keeps them, of whatever type: the diff compares them
    // as they are, and the full-text index is given them back to forget them.
    run(db, "create table main.records(id integer primary key, fio, tel)");
    const QByteArray names = QStringLiteral("create virtual table main.names using fts5(fio, content='records', "
                                            "content_rowid='id', columnsize=0, detail=none, tokenize='%1')")
                                 .arg(QLatin1String(FoldedTokenizer::kName))
                                 .toUtf8();
    run(db, names.constData());

    BuildState state;
    state.db = db;
    state.documents = documents;
    state.progress = &progress;
    state.total = number(db, "select count(*) from src.prdata");
    state.firstRowId = number(db, "select min(rowid) from src.prdata");
    state.lastRowId = number(db, "select max(rowid) from src.prdata");
    if (!state.report(0))
        throw AppError(cancelledMessage());
    sqlite3_progress_handler(db, kStepsBetweenProgress, onProgress, &state);
    runBuilding(state, "insert into main.records(id, fio, tel) select rowid, fio, tel from src.prdata");
    state.indexing = true;
    state.documentsBefore = *documents;
    runBuilding(state, "insert into main.names(names) values('rebuild')");
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
    if (!state.report(100))
        throw AppError(cancelledMessage());
}

qint64 IndexTables::diff(sqlite3* db, const qint64* documents, const std::function<bool(int)>& progress)
{
    const qint64 total = std::max<qint64>(1, number(db, "select count(*) from main.records"));
    const qint64 mostChanges = std::min(kMostChanges, total / kRebuildDivisor + 16);
    SqliteStatement now(db, QStringLiteral("select rowid, fio, tel from src.prdata order by rowid"));
    SqliteStatement was(db, QStringLiteral("select id, fio, tel from main.records order by id"));
    std::vector<Version> gone;
    std::vector<Version> come;
    bool haveNow = now.step();
    bool haveWas = was.step();
    qint64 read = 0;
    while (haveNow || haveWas) {
        if (++read % kRowsBetweenProgress == 0 && progress && !progress(int(std::min<qint64>(99, read * 50 / total))))
            throw AppError(cancelledMessage());
        const qint64 nowId = haveNow ? now.int64At(0) : 0;
        const qint64 wasId = haveWas ? was.int64At(0) : 0;
        if (haveWas && (!haveNow || wasId < nowId)) {
            gone.push_back({wasId, KeptValue(was.valueAt(1)), KeptValue(was.valueAt(2))});
            haveWas = was.step();
        } else if (haveNow && (!haveWas || nowId < wasId)) {
            come.push_back({nowId, KeptValue(now.valueAt(1)), KeptValue(now.valueAt(2))});
            haveNow = now.step();
        } else {
            if (!sameValue(now, was, 1) || !sameValue(now, was, 2)) {
                gone.push_back({wasId, KeptValue(was.valueAt(1)), KeptValue(was.valueAt(2))});
                come.push_back({nowId, KeptValue(now.valueAt(1)), KeptValue(now.valueAt(2))});
            }
            haveNow = now.step();
            haveWas = was.step();
        }
        if (qint64(gone.size() + come.size()) > mostChanges) {
            now.reset();
            was.reset();
            build(db, documents, progress);
            return number(db, "select count(*) from main.records");
        }
    }

    SqliteStatement forget(db, QStringLiteral("insert into main.names(names, rowid, fio) values('delete', ?1, ?2)"));
    SqliteStatement drop(db, QStringLiteral("delete from main.records where id = ?1"));
    for (const Version& version : gone) {
        forget.bindInt64(1, version.id);
        forget.bindValue(2, version.fio.get());
        forget.step();
        forget.reset();
        drop.bindInt64(1, version.id);
        drop.step();
        drop.reset();
    }
    SqliteStatement put(db, QStringLiteral("insert into main.records(id, fio, tel) values(?1, ?2, ?3)"));
    SqliteStatement index(db, QStringLiteral("insert into main.names(rowid, fio) values(?1, ?2)"));
    for (const Version& version : come) {
        put.bindInt64(1, version.id);
        put.bindValue(2, version.fio.get());
        put.bindValue(3, version.tel.get());
        put.step();
        put.reset();
        index.bindInt64(1, version.id);
        index.bindValue(2, version.fio.get());
        index.step();
        index.reset();
    }
    if (progress && !progress(100))
        throw AppError(cancelledMessage());
    return qint64(gone.size() + come.size());
}
