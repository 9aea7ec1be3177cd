#pragma once

#include <QSqlDatabase>
#include <QString>

struct sqlite3;
class QSqlError;

// A named connection (SQLite through Qt's QSQLITE driver) to an existing table
// file, open for reading and writing: the one opener of every table the
// program keeps. The file must already exist: a missing table is the store's
// "unable to open" error rather than a new empty file. A file that may not be
// written (a read-only disc) is opened for reading, and a write then fails with
// the store's "readonly database". Every write it commits is synced to the disc
// with the journal's removal (synchronous=EXTRA), so a confirmed write stays
// written through a power cut. Throws AppError with the store's message
// when the file cannot be opened; the connection is then gone again.
class SqliteConnection {
public:
    SqliteConnection(const QString& connectionName, const QString& filePath);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }
    // The connection of the SQLite C API under the driver; null if the driver
    // gives none.
    sqlite3* handle() const;

    // Reads the table through once. A file that is not a table file, a damaged
    // or cut-off one, and one without the table then fail here, with the
    // store's own message, rather than later as a table without fields or
    // with rows quietly missing.
    void requireTable(const QString& table) const;

    // The text of a store error as the user is to see it: the store's own
    // words, without the driver's account of which call failed.
    static QString messageOf(const QSqlError& error);

private:
    QString m_name;
};
