#include "directory/DirectoryIndex.h"

#include "base/AppError.h"
#include "directory/DirectoryFingerprint.h"
#include "directory/IndexConnection.h"
#include "directory/IndexTables.h"
#include "directory/SqliteStatement.h"
#include "directory/TableStore.h"

#include <sqlite3.h>

namespace {

// How long taking the index's write lock waits for another navigator's build
// or diff: where the index is whole, briefly, and the search then reads it as
// it is; where there is none yet, as long as the store waits for a lock.
constexpr int kWaitWhereWhole = 200;
constexpr int kWaitWhereNone = TableStore::kLockWaitMilliseconds;

void run(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw AppError(storeMessage(db));
}

qint64 numberOf(SqliteStatement& statement)
{
    const qint64 value = statement.step() ? statement.int64At(0) : 0;
    statement.reset();
    return value;
}

} // namespace

struct DirectoryIndex::Data {
    QString source;
    Progress progress;
    // The texts the tokenizer has read whole, for a build's progress.
    qint64 documents = 0;
    std::unique_ptr<IndexConnection> connection;
    // The file the connection has attached: one moved over it is another.
    QString identity;
    // Found up to date with prdata.db in this run, as the file system and
    // SQLite's count of other connections' commits (data_version) last said.
    bool current = false;
    bool seen = false;
    // The file has been read through for damage in this run.
    bool checked = false;
    qint64 sourceVersion = 0;
    qint64 indexVersion = 0;
    QString files;
    // The questions of every search, on the connection they were prepared on.
    sqlite3* preparedOn = nullptr;
    std::unique_ptr<SqliteStatement> sourceVersionOf;
    std::unique_ptr<SqliteStatement> indexVersionOf;
    quint64 generation = 0;
    int builds = 0;
    int diffs = 0;

    ~Data()
    {
        sourceVersionOf.reset();
        indexVersionOf.reset();
    }

    sqlite3* db() const { return connection->handle(); }

    // Brings the index up to date where it is not; false where another
    // navigator held the index beyond the wait and it is searched as it is.
    // `wrote` is set where this connection changed the index.
    bool bringUpToDate(const QString& fingerprint, bool* wrote)
    {
        *wrote = false;
        IndexConnection::State state = connection->readState(!checked && !connection->inMemory());
        checked = true;
        if (state.whole && state.fingerprint == fingerprint)
            return true;
        if (!connection->beginWriting(state.whole ? kWaitWhereWhole : kWaitWhereNone)) {
            if (state.whole)
                return false;
            throw AppError(storeMessage(db()));
        }
        try {
            // Another navigator may have done it while this one waited.
            IndexTables::makeMeta(db());
            state = connection->readState(false);
            if (!state.whole) {
                IndexTables::setMetaValue(db(), "whole", QStringLiteral("0"));
                IndexTables::build(db(), &documents, progress);
                ++builds;
            } else if (state.fingerprint != fingerprint) {
                IndexTables::diff(db(), &documents, progress);
                ++diffs;
            }
            IndexTables::setMetaValue(db(), "layout", QLatin1String(IndexTables::kLayout));
            IndexTables::setMetaValue(db(), "fingerprint", fingerprint);
            IndexTables::setMetaValue(db(), "whole", QStringLiteral("1"));
            run(db(), "commit");
        } catch (...) {
            sqlite3_exec(db(), "rollback", nullptr, nullptr, nullptr);
            throw;
        }
        *wrote = true;
        // A large build leaves a long log; given back where no reader holds it.
        sqlite3_exec(db(), "pragma main.wal_checkpoint(truncate)", nullptr, nullptr, nullptr);
        return true;
    }
};

DirectoryIndex::DirectoryIndex(const QString& directoryPath, Progress progress)
    : d(std::make_unique<Data>())
{
    d->source = directoryPath;
    d->progress = std::move(progress);
    d->identity = DirectoryFingerprint::identityOf(directoryPath);
    d->connection = std::make_unique<IndexConnection>(directoryPath, &d->documents);
}

DirectoryIndex::~DirectoryIndex() = default;

void DirectoryIndex::refresh()
{
    // Read before the snapshot the index is brought up to date with: a change
    // made meanwhile is then seen as a change at the next search.
    const QString files = DirectoryFingerprint::ofFiles(d->source);
    const QString identity = DirectoryFingerprint::identityOf(d->source);
    if (identity != d->identity) {
        // Another file moved over the directory (a copy put back): the one
        // attached is read no more. One that cannot be read fails here.
        auto replacement = std::make_unique<IndexConnection>(d->source, &d->documents);
        d->sourceVersionOf.reset();
        d->indexVersionOf.reset();
        d->preparedOn = nullptr;
        d->connection = std::move(replacement);
        d->identity = identity;
        d->current = false;
    }
    if (d->preparedOn != d->db()) {
        d->sourceVersionOf = std::make_unique<SqliteStatement>(d->db(), QStringLiteral("pragma src.data_version"));
        d->indexVersionOf = std::make_unique<SqliteStatement>(d->db(), QStringLiteral("pragma main.data_version"));
        d->preparedOn = d->db();
    }
    const qint64 sourceVersion = numberOf(*d->sourceVersionOf);
    const qint64 indexVersion = numberOf(*d->indexVersionOf);
    // Another navigator wrote the index, or this one will.
    bool changed = !d->seen || indexVersion != d->indexVersion;
    if (!d->current || sourceVersion != d->sourceVersion || files != d->files) {
        bool wrote = false;
        d->current = d->bringUpToDate(DirectoryFingerprint::of(d->source), &wrote);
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
    return d->db();
}

bool DirectoryIndex::inMemory() const
{
    return d->connection->inMemory();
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
