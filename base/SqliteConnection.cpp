#include "base/SqliteConnection.h"

#include "base/AppError.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

QString SqliteConnection::messageOf(const QSqlError& error)
{
    const QString store = error.databaseText().trimmed();
    if (!store.isEmpty())
        return store;
    const QString driver = error.driverText().trimmed();
    return driver.isEmpty() ? error.text() : driver;
}

SqliteConnection::SqliteConnection(const QString& connectionName, const QString& filePath)
    : m_name(connectionName)
{
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        // "mode=rw" refuses to create the file, so a missing table is an error.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        db.setDatabaseName(QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
        if (!db.open()) {
            failure = messageOf(db.lastError());
            if (failure.isEmpty())
                failure = QStringLiteral("unable to open database file");
        } else {
            // A write the user confirmed is to outlive a power cut right after
            // it. In the rollback journal's DELETE mode, FULL syncs the table
            // but not the journal's deletion, which is the commit: after a cut
            // the journal can be back and roll the write back. EXTRA syncs the
            // folder after the deletion as well.
            QSqlQuery durable(db);
            if (!durable.exec(QStringLiteral("pragma synchronous = extra")))
                failure = messageOf(durable.lastError());
        }
        if (!failure.isEmpty())
            db.close();
    }
    if (!failure.isEmpty()) {
        QSqlDatabase::removeDatabase(m_name);
        throw AppError(failure);
    }
}

SqliteConnection::~SqliteConnection()
{
    {
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

sqlite3* SqliteConnection::handle() const
{
    const QSqlDatabase db = database();
    if (!db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

void SqliteConnection::requireTable(const QString& table) const
{
    QString failure;
    {
        QSqlQuery query(database());
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        if (!query.exec(QStringLiteral("select count(*) from \"%1\"").arg(quoted)) || !query.next())
            failure = messageOf(query.lastError());
    }
    if (!failure.isEmpty())
        throw AppError(failure);
}
