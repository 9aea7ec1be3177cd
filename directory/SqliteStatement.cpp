/*
 * Wraps the SQLite C API for the directory. A statement is prepared when it is made and finalized
 * when it goes away, and its binders and `step` turn every failure into an AppError carrying the
 * connection's message. The column readers return what SQLite gives without checking it.
 * ReadTransaction holds a read lock for a scope, and KeptValue holds a copy of a column value
 * across statements.
 */
#include "directory/SqliteStatement.h"

#include "base/AppError.h"

#include <sqlite3.h>

#include <utility>

// The connection's latest error text; a null connection gives a fixed message instead.
QString storeMessage(sqlite3* db)
{
    const char* text = db ? sqlite3_errmsg(db) : nullptr;
    return text ? QString::fromUtf8(text) : QStringLiteral("unable to open database file");
}

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql)
    : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    // On failure the half-made statement (null if none) is finalized here, because the destructor
    // does not run for a constructor that throws.
    if (!db || sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_statement, nullptr) != SQLITE_OK) {
        const QString message = storeMessage(db);
        sqlite3_finalize(m_statement);
        throw AppError(message);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

// Binds parameters `first`, `first + 1`, and so on. A null value binds NULL, an Int or LongLong
// binds an integer, and anything else binds its text. For example, collectMembers passes first =
// 2, so two values land on 2 and 3, after the pointer at 1.
void SqliteStatement::bind(const QVariantList& values, int first)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        const int parameter = first + i;
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(m_statement, parameter);
        } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
            rc = sqlite3_bind_int64(m_statement, parameter, value.toLongLong());
        } else {
            const QByteArray text = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since `text` is gone at the end of the
            // iteration.
            rc = sqlite3_bind_text(m_statement, parameter, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            throw AppError(storeMessage(m_db));
    }
}

void SqliteStatement::bindInt64(int parameter, qint64 value)
{
    if (sqlite3_bind_int64(m_statement, parameter, value) != SQLITE_OK)
        throw AppError(storeMessage(m_db));
}

void SqliteStatement::bindPointer(int parameter, void* pointer, const char* type)
{
    // Bound with a type tag and no destructor: only a function reading it with the same tag gets
    // it, and the caller keeps ownership for as long as the statement steps.
    if (sqlite3_bind_pointer(m_statement, parameter, pointer, type, nullptr) != SQLITE_OK)
        throw AppError(storeMessage(m_db));
}

void SqliteStatement::bindValue(int parameter, const sqlite3_value* value)
{
    if (sqlite3_bind_value(m_statement, parameter, value) != SQLITE_OK)
        throw AppError(storeMessage(m_db));
}

int SqliteStatement::parameter(const char* name) const
{
    // Gives 0 where the statement has no parameter of that name.
    return sqlite3_bind_parameter_index(m_statement, name);
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message belongs to the failed step; reset keeps the statement usable.
    const QString message = storeMessage(m_db);
    sqlite3_reset(m_statement);
    throw AppError(message);
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
}

qint64 SqliteStatement::int64At(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString SqliteStatement::textAt(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // An empty value, NULL included, reads as empty text.
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column)) : QString(QLatin1String(""));
}

bool SqliteStatement::isNullAt(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

int SqliteStatement::typeAt(int column) const
{
    return sqlite3_column_type(m_statement, column);
}

QByteArrayView SqliteStatement::utf8At(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // A view into SQLite's own buffer, good only until the statement next steps, resets or is
    // finalized; NULL reads as an empty view.
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
}

sqlite3_value* SqliteStatement::valueAt(int column) const
{
    // Owned by the statement and changed by its next step; KeptValue copies it to hold it longer.
    return sqlite3_column_value(m_statement, column);
}

ReadTransaction::ReadTransaction(sqlite3* db)
    : m_db(db)
{
    // Already inside a transaction: nothing begins and the destructor ends nothing, so the outer
    // transaction keeps the lock.
    if (!sqlite3_get_autocommit(db))
        return;
    if (sqlite3_exec(db, "begin", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw AppError(storeMessage(db));
    m_began = true;
}

ReadTransaction::~ReadTransaction()
{
    // Nothing was written: ending it either way only gives the lock back.
    if (m_began && sqlite3_exec(m_db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
}

KeptValue::KeptValue(const sqlite3_value* value)
    : m_value(sqlite3_value_dup(value))
{
}

KeptValue::~KeptValue()
{
    sqlite3_value_free(m_value);
}

KeptValue::KeptValue(KeptValue&& other) noexcept
    : m_value(std::exchange(other.m_value, nullptr))
{
}

KeptValue& KeptValue::operator=(KeptValue&& other) noexcept
{
    // The old value is freed before taking the other's, and the moved-from one is left null, which
    // isNull reads as NULL.
    if (this != &other) {
        sqlite3_value_free(m_value);
        m_value = std::exchange(other.m_value, nullptr);
    }
    return *this;
}

bool KeptValue::isNull() const
{
    return !m_value || sqlite3_value_type(m_value) == SQLITE_NULL;
}
