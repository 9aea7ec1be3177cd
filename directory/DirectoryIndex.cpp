#include "directory/DirectoryIndex.h"

#include "base/AppError.h"
#include "base/RussianText.h"
#include "directory/DirectoryFingerprint.h"
#include "directory/FoldedTokenizer.h"
#include "directory/IndexTables.h"
#include "directory/SqliteStatement.h"
#include "directory/TableStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstring>

#include <sqlite3.h>

namespace {

// How long taking the index's write lock waits for another navigator's build
// or diff: where the index is whole, briefly, and the search then reads it as
// it is; where there is none yet, as long as the store waits for a lock.
constexpr int kWaitWhereWhole = 200;
constexpr int kWaitWhereNone = TableStore::kLockWaitMilliseconds;

QByteArray uriOf(const QString& path, const char* mode)
{
    return (QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
            + QStringLiteral("?mode=") + QLatin1String(mode))
        .toUtf8();
}

bool isDamage(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The result code of a statement run to its end, its rows ignored.
int runQuietly(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

qint64 numberOf(SqliteStatement& statement)
{
    const qint64 value = statement.step() ? statement.int64At(0) : 0;
    statement.reset();
    return value;
}

// What the index file holds, as meta says.
struct State {
    bool whole = false;
    QString fingerprint;
};

// Reads prdata.db's table as the store would, before any index file is made
// for it: a missing file, one that is none, a damaged one or one without the
// table fail here with the store's own message.
void requireDirectory(const QString& path)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uriOf(path, "ro").constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // The large directory keeps an index in the Russian collation.
    if (rc == SQLITE_OK)
        rc = RussianText::registerWith(db);
    sqlite3_stmt* probe = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "select rowid, tel, fio, adr, kom from prdata limit 1", -1, &probe, nullptr);
    if (rc == SQLITE_OK) {
        const int stepped = sqlite3_step(probe);
        rc = stepped == SQLITE_ROW || stepped == SQLITE_DONE ? SQLITE_OK : stepped;
    }
    sqlite3_finalize(probe);
    // Opening names the file in its message; the store says "unable to open database file".
    const QString message = (rc & 0xff) == SQLITE_CANTOPEN ? QString::fromUtf8(sqlite3_errstr(rc)) : storeMessage(db);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK)
        throw AppError(message);
}

} // namespace

struct DirectoryIndex::Data {
    QString source;
    QString indexPath;
    Progress progress;
    sqlite3* db = nullptr;
    bool memory = false;
    qint64 documents = 0;
    // The state of prdata.db the index was last found up to date with, in
    // this run.
    bool current = false;
    bool seen = false;
    // The file has been read through for damage in this run.
    bool checked = false;
    qint64 sourceVersion = 0;
    qint64 indexVersion = 0;
    QString files;
    // SQLite's count of the commits of other connections to each file,
    // asked before every search.
    std::unique_ptr<SqliteStatement> sourceVersionOf;
    std::unique_ptr<SqliteStatement> indexVersionOf;
    quint64 generation = 0;
    int builds = 0;
    int diffs = 0;

    ~Data() { close(); }

    void close()
    {
        sourceVersionOf.reset();
        indexVersionOf.reset();
        sqlite3_close_v2(db);
        db = nullptr;
    }

    // Opens the connection on the index file, or in memory; false where the
    // file cannot be opened for writing.
    bool open(bool inMemory)
    {
        close();
        memory = inMemory;
        const QByteArray name = memory ? QByteArray(":memory:") : uriOf(indexPath, "rwc");
        const int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                                       nullptr);
        if (rc != SQLITE_OK) {
            if (!memory)
                return false;
            throw AppError(storeMessage(db));
        }
        // The large directory keeps an index in the Russian collation: the
        // store's rules read it. The words are split by the index's tokenizer.
        for (const int result : {RussianText::registerWith(db), FoldedTokenizer::registerWith(db, &documents)}) {
            if (result != SQLITE_OK)
                throw AppError(QString::fromUtf8(sqlite3_errstr(result)));
        }
        sqlite3_busy_timeout(db, TableStore::kLockWaitMilliseconds);
        // A damaged index file is dealt with first: nothing reads past it.
        if (!memory && !prepareFile())
            return false;
        attachSource();
        return true;
    }

    void attachSource()
    {
        SqliteStatement attach(db, QStringLiteral("attach ?1 as src"));
        attach.bind({QString::fromUtf8(uriOf(source, "ro"))});
        attach.step();
    }

    // The file in WAL mode, so that one navigator's build does not stop the
    // other's searches; false where the folder or the file cannot be written.
    bool prepareFile()
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            sqlite3_stmt* pragma = nullptr;
            int rc = sqlite3_prepare_v2(db, "pragma main.journal_mode = wal", -1, &pragma, nullptr);
            QByteArray mode;
            if (rc == SQLITE_OK && (rc = sqlite3_step(pragma)) == SQLITE_ROW)
                mode = reinterpret_cast<const char*>(sqlite3_column_text(pragma, 0));
            sqlite3_finalize(pragma);
            if (rc == SQLITE_ROW && mode == "wal" && !sqlite3_db_readonly(db, "main")) {
                // The log and its index are made at the first read.
                rc = runQuietly(db, "select count(*) from main.sqlite_schema");
                if (rc == SQLITE_OK)
                    rc = runQuietly(db, "pragma main.synchronous = normal");
                if (rc == SQLITE_OK)
                    return true;
            }
            if (!isDamage(rc) || attempt > 0)
                return false;
            discardFile();
        }
        return false;
    }

    // A file that is not an index any more is made empty, for a build.
    void discardFile()
    {
        sqlite3_db_config(db, SQLITE_DBCONFIG_RESET_DATABASE, 1, nullptr);
        const int rc = runQuietly(db, "vacuum main");
        sqlite3_db_config(db, SQLITE_DBCONFIG_RESET_DATABASE, 0, nullptr);
        if (rc == SQLITE_OK)
            return;
        // SQLite could not reset it: the file goes, with its log.
        close();
        for (const char* tail : {"", "-wal", "-shm"})
            QFile::remove(indexPath + QLatin1String(tail));
        const QByteArray name = uriOf(indexPath, "rwc");
        if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                            nullptr)
            != SQLITE_OK)
            throw AppError(storeMessage(db));
    }

    // What meta says. A file found damaged, or of another layout, is made
    // empty first (it then holds no index); `check` reads the whole file for
    // damage, once a run.
    State readState(bool check)
    {
        for (int attempt = 0;; ++attempt) {
            int rc = SQLITE_OK;
            if (check && sqlite3_exec(db, "pragma main.quick_check", onQuickCheck, nullptr, nullptr) != SQLITE_OK)
                rc = SQLITE_CORRUPT;
            QString layout;
            State state;
            bool whole = false;
            if (rc == SQLITE_OK)
                rc = readMeta(&layout, &whole, &state.fingerprint);
            if (rc == SQLITE_OK && (layout.isEmpty() || layout == QLatin1String(IndexTables::kLayout))) {
                state.whole = whole;
                return state;
            }
            if (rc != SQLITE_OK && (!isDamage(rc) || memory || attempt > 0))
                throw AppError(storeMessage(db));
            // Damaged, or tables this program cannot even drop: built anew.
            discardFile();
            if (!prepareFile())
                open(true);
            check = false;
        }
    }

    // An SQLite result code: damage is seen here, as the file is first read.
    int readMeta(QString* layout, bool* whole, QString* fingerprint)
    {
        sqlite3_stmt* select = nullptr;
        int rc = sqlite3_prepare_v2(db, "select count(*) from main.sqlite_schema where type = 'table' and name = 'meta'",
                                    -1, &select, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(select);
        const bool hasMeta = rc == SQLITE_ROW && sqlite3_column_int(select, 0) > 0;
        sqlite3_finalize(select);
        if (rc != SQLITE_ROW)
            return rc;
        if (!hasMeta)
            return SQLITE_OK; // a new file
        rc = sqlite3_prepare_v2(db, "select key, value from main.meta", -1, &select, nullptr);
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            if ((rc = sqlite3_step(select)) != SQLITE_ROW)
                break;
            const QByteArray key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const QString value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
            if (key == "layout")
                *layout = value;
            else if (key == "whole")
                *whole = value == QLatin1String("1");
            else if (key == "fingerprint")
                *fingerprint = value;
        }
        sqlite3_finalize(select);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // quick_check's rows: "ok", or what is wrong; anything else stops it.
    static int onQuickCheck(void*, int columns, char** values, char**)
    {
        return columns > 0 && values[0] && std::strcmp(values[0], "ok") == 0 ? 0 : 1;
    }

    // Takes the index's write lock; false where another navigator holds it
    // beyond the wait.
    bool beginWriting(int waitMilliseconds)
    {
        sqlite3_busy_timeout(db, waitMilliseconds);
        const int rc = runQuietly(db, "begin immediate");
        sqlite3_busy_timeout(db, TableStore::kLockWaitMilliseconds);
        if (rc == SQLITE_OK)
            return true;
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            return false;
        throw AppError(storeMessage(db));
    }

    // Brings the index up to date where it is not; false where another
    // navigator held the index beyond the wait and it is searched as it is.
    // `wrote` is set where this connection changed the index.
    bool bringUpToDate(const QString& fingerprint, bool* wrote)
    {
        *wrote = false;
        State state = readState(!checked && !memory);
        checked = true;
        if (state.whole && state.fingerprint == fingerprint)
            return true;
        if (!beginWriting(state.whole ? kWaitWhereWhole : kWaitWhereNone)) {
            if (state.whole)
                return false;
            throw AppError(storeMessage(db));
        }
        try {
            // Another navigator may have done it while this one waited.
            IndexTables::makeMeta(db);
            state = readState(false);
            if (!state.whole) {
                IndexTables::setMetaValue(db, "whole", QStringLiteral("0"));
                IndexTables::build(db, &documents, progress);
                ++builds;
            } else if (state.fingerprint != fingerprint) {
                IndexTables::diff(db, &documents, progress);
                ++diffs;
            }
            IndexTables::setMetaValue(db, "layout", QLatin1String(IndexTables::kLayout));
            IndexTables::setMetaValue(db, "fingerprint", fingerprint);
            IndexTables::setMetaValue(db, "whole", QStringLiteral("1"));
            if (runQuietly(db, "commit") != SQLITE_OK)
                throw AppError(storeMessage(db));
        } catch (...) {
            runQuietly(db, "rollback");
            throw;
        }
        *wrote = true;
        // A large build leaves a long log; given back where no reader holds it.
        runQuietly(db, "pragma main.wal_checkpoint(truncate)");
        return true;
    }
};

DirectoryIndex::DirectoryIndex(const QString& directoryPath, Progress progress)
    : d(std::make_unique<Data>())
{
    requireDirectory(directoryPath);
    d->source = directoryPath;
    d->indexPath = QFileInfo(directoryPath).dir().filePath(QLatin1String(kFileName));
    d->progress = std::move(progress);
    if (!d->open(false))
        d->open(true);
}

DirectoryIndex::~DirectoryIndex() = default;

void DirectoryIndex::refresh()
{
    // Read before the snapshot the index is brought up to date with: a change
    // made meanwhile is then seen as a change at the next search.
    const QString files = DirectoryFingerprint::ofFiles(d->source);
    if (!d->sourceVersionOf) {
        d->sourceVersionOf = std::make_unique<SqliteStatement>(d->db, QStringLiteral("pragma src.data_version"));
        d->indexVersionOf = std::make_unique<SqliteStatement>(d->db, QStringLiteral("pragma main.data_version"));
    }
    const qint64 sourceVersion = numberOf(*d->sourceVersionOf);
    const qint64 indexVersion = numberOf(*d->indexVersionOf);
    // Another navigator wrote the index, or this one will.
    bool changed = !d->seen || indexVersion != d->indexVersion;
    if (!d->current || sourceVersion != d->sourceVersion || files != d->files) {
        const QString fingerprint = DirectoryFingerprint::of(d->source);
        bool wrote = false;
        d->current = d->bringUpToDate(fingerprint, &wrote);
        changed = changed || wrote;
    }
    if (changed)
        ++d->generation;
    d->seen = true;
    d->sourceVersion = sourceVersion;
    d->indexVersion = indexVersion;
    d->files = files;
}

sqlite3* DirectoryIndex::handle() const
{
    return d->db;
}

bool DirectoryIndex::inMemory() const
{
    return d->memory;
}

quint64 DirectoryIndex::generation() const
{
    return d->generation;
}

int DirectoryIndex::builds() const
{
    return d->builds;
}

int DirectoryIndex::diffs() const
{
    return d->diffs;
}
