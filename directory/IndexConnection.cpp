#include "directory/IndexConnection.h"

#include "base/AppError.h"
#include "base/RussianText.h"
#include "directory/DirectoryIndex.h"
#include "directory/FoldedTokenizer.h"
#include "directory/IndexTables.h"
#include "directory/SqliteStatement.h"
#include "directory/TableStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <cstring>

namespace {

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

// quick_check's rows: "ok", or what is wrong; anything else stops it.
int onQuickCheck(void*, int columns, char** values, char**)
{
    return columns > 0 && values[0] && std::strcmp(values[0], "ok") == 0 ? 0 : 1;
}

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

IndexConnection::IndexConnection(const QString& directoryPath, qint64* documents)
    : m_source(directoryPath)
    , m_indexPath(QFileInfo(directoryPath).dir().filePath(QLatin1String(DirectoryIndex::kFileName)))
    , m_documents(documents)
{
    requireDirectory(directoryPath);
    open(false);
}

IndexConnection::~IndexConnection()
{
    sqlite3_close_v2(m_db);
}

void IndexConnection::open(bool inMemory)
{
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_memory = inMemory;
    const QByteArray name = m_memory ? QByteArray(":memory:") : uriOf(m_indexPath, "rwc");
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                        nullptr)
        != SQLITE_OK) {
        if (!m_memory)
            return open(true);
        throw AppError(storeMessage(m_db));
    }
    for (const int rc : {RussianText::registerWith(m_db), FoldedTokenizer::registerWith(m_db, m_documents)}) {
        if (rc != SQLITE_OK)
            throw AppError(QString::fromUtf8(sqlite3_errstr(rc)));
    }
    sqlite3_busy_timeout(m_db, TableStore::kLockWaitMilliseconds);
    // A damaged index file is dealt with first: nothing reads past it.
    if (!m_memory) {
        switch (prepareFile()) {
        case FileState::Ready:
            break;
        case FileState::CannotWrite:
            return open(true);
        case FileState::Damaged:
            return replaceFile();
        }
    }
    SqliteStatement attach(m_db, QStringLiteral("attach ?1 as src"));
    attach.bind({QString::fromUtf8(uriOf(m_source, "ro"))});
    attach.step();
}

// The file in WAL mode, so that one navigator's build does not stop the
// other's searches; a damaged file is emptied on the way.
IndexConnection::FileState IndexConnection::prepareFile()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_stmt* pragma = nullptr;
        int rc = sqlite3_prepare_v2(m_db, "pragma main.journal_mode = wal", -1, &pragma, nullptr);
        QByteArray mode;
        if (rc == SQLITE_OK && (rc = sqlite3_step(pragma)) == SQLITE_ROW)
            mode = reinterpret_cast<const char*>(sqlite3_column_text(pragma, 0));
        sqlite3_finalize(pragma);
        if (rc == SQLITE_ROW && mode == "wal" && !sqlite3_db_readonly(m_db, "main")) {
            // The log and its index are made at the first read. The index is
            // no source of truth: a commit need not wait for the disc.
            rc = runQuietly(m_db, "select count(*) from main.sqlite_schema");
            if (rc == SQLITE_OK)
                rc = runQuietly(m_db, "pragma main.synchronous = normal");
            if (rc == SQLITE_OK)
                return FileState::Ready;
        }
        if (!isDamage(rc) || attempt > 0)
            return FileState::CannotWrite;
        if (!emptyFile())
            return FileState::Damaged;
    }
    return FileState::CannotWrite;
}

// Makes a file that is not an index any more empty, for a build; false
// where SQLite cannot.
bool IndexConnection::emptyFile()
{
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_RESET_DATABASE, 1, nullptr);
    const int rc = runQuietly(m_db, "vacuum main");
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_RESET_DATABASE, 0, nullptr);
    return rc == SQLITE_OK;
}

// Where SQLite cannot empty a damaged file, it goes, with its log, and a new
// one is made (once a run; memory after that).
void IndexConnection::replaceFile()
{
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    if (m_replaced)
        return open(true);
    m_replaced = true;
    for (const char* tail : {"", "-wal", "-shm"})
        QFile::remove(m_indexPath + QLatin1String(tail));
    open(false);
}

IndexConnection::State IndexConnection::readState(bool checkWholeFile)
{
    for (int attempt = 0;; ++attempt) {
        int rc = SQLITE_OK;
        if (checkWholeFile)
            rc = sqlite3_exec(m_db, "pragma main.quick_check", onQuickCheck, nullptr, nullptr) == SQLITE_OK
                ? SQLITE_OK
                : SQLITE_CORRUPT;
        State state;
        QString layout;
        if (rc == SQLITE_OK)
            rc = readMeta(&state, &layout);
        if (rc == SQLITE_OK && (layout.isEmpty() || layout == QLatin1String(IndexTables::kLayout)))
            return state;
        if (rc != SQLITE_OK && (!isDamage(rc) || m_memory || attempt > 0))
            throw AppError(storeMessage(m_db));
        // Damaged, or with tables this program cannot even drop: built anew.
        if (!emptyFile())
            replaceFile();
        else if (prepareFile() != FileState::Ready)
            open(true);
        checkWholeFile = false;
    }
}

// An SQLite result code: damage is seen here, as the file is first read.
int IndexConnection::readMeta(State* state, QString* layout)
{
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "select count(*) from main.sqlite_schema where type = 'table' and name = 'meta'",
                                -1, &select, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(select);
    const bool hasMeta = rc == SQLITE_ROW && sqlite3_column_int(select, 0) > 0;
    sqlite3_finalize(select);
    if (rc != SQLITE_ROW)
        return rc;
    if (!hasMeta)
        return SQLITE_OK; // a new file
    rc = sqlite3_prepare_v2(m_db, "select key, value from main.meta", -1, &select, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(select)) != SQLITE_ROW)
            break;
        const QByteArray key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const QString value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
        if (key == "layout")
            *layout = value;
        else if (key == "whole")
            state->whole = value == QLatin1String("1");
        else if (key == "fingerprint")
            state->fingerprint = value;
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool IndexConnection::beginWriting(int waitMilliseconds)
{
    sqlite3_busy_timeout(m_db, waitMilliseconds);
    const int rc = runQuietly(m_db, "begin immediate");
    sqlite3_busy_timeout(m_db, TableStore::kLockWaitMilliseconds);
    if (rc == SQLITE_OK)
        return true;
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return false;
    throw AppError(storeMessage(m_db));
}
