#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

// One prepared statement of the SQLite C API on a connection of the table
// store, for the reads that go past Qt SQL because they step through many rows.
// Every refusal is thrown as AppError with the store's own message, the same
// text Qt SQL gives. A statement holds no lock between its runs: step() to the
// end or reset() ends the read.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds the values to the parameters from `first` on (1-based), as text
    // where they are texts and as integers where they are numbers.
    void bind(const QVariantList& values, int first = 1);
    void bindInt64(int parameter, qint64 value);
    // A copy of a value read from another statement, keeping its type.
    void bindValue(int parameter, const sqlite3_value* value);
    // An object of ours for a function of ours, under its type name (SQLite's
    // pointer passing: no SQL text can make one up).
    void bindPointer(int parameter, void* pointer, const char* type);

    // The number of a named parameter (":name").
    int parameter(const char* name) const;

    // The next row; false at the end. Throws the store's error.
    bool step();
    // Ends the run, keeping the statement and its bindings for the next.
    void reset();

    qint64 int64At(int column) const;
    QString textAt(int column) const;
    bool isNullAt(int column) const;
    // The type of a column's value (SQLITE_TEXT, SQLITE_NULL…) and its text
    // as UTF-8, valid until the next step or reset: for comparing many rows
    // without making texts of them.
    int typeAt(int column) const;
    QByteArrayView utf8At(int column) const;
    // The value of a column, valid until the next step or reset.
    sqlite3_value* valueAt(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// A read transaction of its own around several statements, so that what they
// read belongs to one state of the file (the count and the first rows of a
// select agree although another program writes meanwhile). Nothing when the
// connection is already in a transaction. The lock ends with the object.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3* db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    sqlite3* m_db;
    bool m_began = false;
};

// A value of a column kept beyond the statement that read it.
class KeptValue {
public:
    KeptValue() = default;
    explicit KeptValue(const sqlite3_value* value);
    ~KeptValue();
    KeptValue(KeptValue&& other) noexcept;
    KeptValue& operator=(KeptValue&& other) noexcept;
    KeptValue(const KeptValue&) = delete;
    KeptValue& operator=(const KeptValue&) = delete;

    const sqlite3_value* get() const { return m_value; }
    bool isNull() const;

private:
    sqlite3_value* m_value = nullptr;
};

// The store's message for the connection's last error.
QString storeMessage(sqlite3* db);
