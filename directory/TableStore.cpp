/*
 * Opens the directory table on its own named connection, registers the Russian text functions and
 * the row ids on it, and sets the lock wait. Every read and write goes through prepared(), which
 * binds values by position. select() and count() share a statement's values, one with its select
 * text and one with its count text. execute() wraps each write in its own transaction.
 */
#include "directory/TableStore.h"

#include "base/AppError.h"
#include "base/RussianText.h"
#include "directory/ResultRowIds.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QVariant>

#include <sqlite3.h>

namespace {

QString nextConnectionName()
{
    // The counter is shared by every store, so each one gets its own connection name;
    // fetchAndAddRelaxed returns the old value, so the first name is "talv-prdata-1".
    static QAtomicInt counter;
    return QStringLiteral("talv-prdata-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

} // namespace

QString TableStore::messageOf(const QSqlError& error)
{
    return SqliteConnection::messageOf(error);
}

TableStore::TableStore(const QString& filePath)
    : m_filePath(filePath)
    , m_connection(nextConnectionName(), filePath)
{
    sqlite3* h = handle();
    if (!h)
        throw AppError(QStringLiteral("the SQLite driver gives no connection handle"));
    // Both registrations run before either result is checked; the first code that is not SQLITE_OK
    // is thrown as SQLite's text for it.
    for (const int rc : {RussianText::registerWith(h), ResultRowIds::registerWith(h)}) {
        if (rc != SQLITE_OK)
            throw AppError(QString::fromUtf8(sqlite3_errstr(rc)));
    }
    // The wait is the store's own decision, not the driver's default.
    sqlite3_busy_timeout(h, kLockWaitMilliseconds);
}

TableStore::~TableStore() = default;

QSqlDatabase TableStore::database() const
{
    return m_connection.database();
}

sqlite3* TableStore::handle() const
{
    return m_connection.handle();
}

void TableStore::setBusyTimeout(int milliseconds)
{
    if (sqlite3* h = handle())
        sqlite3_busy_timeout(h, milliseconds);
}

QSqlQuery TableStore::prepared(const QString& sql, const QVariantList& values, bool forwardOnly) const
{
    QSqlQuery query(database());
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(sql))
        throw AppError(messageOf(query.lastError()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query;
}

QSqlQuery TableStore::select(const DirectoryStatement& statement) const
{
    // The select is not forward-only, so the grid can move back through its rows.
    QSqlQuery query = prepared(statement.sql, statement.values, false);
    if (!query.exec())
        throw AppError(messageOf(query.lastError()));
    return query;
}

qint64 TableStore::count(const DirectoryStatement& statement) const
{
    QSqlQuery query = prepared(statement.countSql, statement.values, true);
    if (!query.exec() || !query.next())
        throw AppError(messageOf(query.lastError()));
    return query.value(0).toLongLong();
}

qint64 TableStore::execute(const DirectoryStatement& statement)
{
    QSqlDatabase db = database();
    if (!db.transaction())
        throw AppError(messageOf(db.lastError()));
    QString failure;
    qint64 written = 0;
    {
        // The query is destroyed at the end of this block, before commit or rollback, so its
        // statement is no longer running when the transaction ends.
        QSqlQuery query(db);
        if (!query.prepare(statement.sql)) {
            failure = messageOf(query.lastError());
        } else {
            for (const QVariant& value : statement.values)
                query.addBindValue(value);
            if (!query.exec())
                failure = messageOf(query.lastError());
            else
                written = query.numRowsAffected();
        }
    }
    // A commit is tried only when the statement succeeded; a failed commit is rolled back like a
    // failed statement.
    if (failure.isEmpty() && !db.commit())
        failure = messageOf(db.lastError());
    if (!failure.isEmpty()) {
        // Nothing of a refused write stays; what was stored before is untouched.
        db.rollback();
        throw AppError(failure);
    }
    // An update or delete that matches no row gives 0 here and throws nothing.
    return written;
}
