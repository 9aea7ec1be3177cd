// Writes the reference tables of the application folder from the committed data:
//   build_reference_databases gorod GOROD_TSV OUTPUT_DB
//   build_reference_databases bussines ENTERPRISES_TXT OUTPUT_DB
// The database is built under a temporary name and renamed at the end, so an
// interrupted build never leaves a half-written table behind. The same input
// gives the same bytes.
#include "EnterpriseRecords.h"

#include "base/FileReading.h"
#include "base/TsvTable.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Owns one SQLite connection and reports every failure as std::runtime_error carrying SQLite's
// message.
class Database {
public:
    explicit Database(const QString& path)
    {
        if (sqlite3_open(QFile::encodeName(path).constData(), &m_db) != SQLITE_OK)
            throw std::runtime_error(std::string("cannot create ") + path.toStdString());
    }
    // In main the connection is closed at the end of its block, before the file is renamed.
    ~Database() { sqlite3_close(m_db); }

    void exec(const char* sql)
    {
        char* message = nullptr;
        // SQLite allocates the message, so it is copied into a std::string before sqlite3_free
        // releases it.
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : "unknown error";
            sqlite3_free(message);
            throw std::runtime_error(text);
        }
    }

    // Prepares a fresh statement on each call and binds the values, all as text, to the
    // placeholders ?1, ?2 and so on in order.
    void insert(const char* sql, const QStringList& values)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        for (int i = 0; i < values.size(); ++i) {
            const QByteArray utf8 = values[i].toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed at the end
            // of each iteration.
            sqlite3_bind_text(statement, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(statement);
        // The statement is finalized before any throw, so a failing insert does not leave it open.
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }

private:
    sqlite3* m_db = nullptr;
};

void buildCityCodes(const QString& tsvPath, Database& db)
{
    // Every column, Id included, is stored as TEXT.
    db.exec("CREATE TABLE gorod (Name TEXT, Kod TEXT, Id TEXT)");
    const TsvTable table = parseTsv(readFileBytes(tsvPath), QStringLiteral("gorod.tsv"),
                                    {QStringLiteral("Name"), QStringLiteral("Kod"), QStringLiteral("Id")});
    // Each row's cells bind to Name, Kod and Id in the order the row holds them.
    for (const QStringList& cells : table.rows)
        db.insert("INSERT INTO gorod (Name, Kod, Id) VALUES (?, ?, ?)", cells);
}

void buildEnterprises(const QString& textPath, Database& db)
{
    db.exec("CREATE TABLE bussines (name TEXT, Info TEXT)");
    // The enterprise file is decoded as UTF-8 before parsing, and each record becomes one row of
    // name and Info.
    for (const EnterpriseRecord& record : parseEnterpriseRecords(QString::fromUtf8(readFileBytes(textPath))))
        db.insert("INSERT INTO bussines (name, Info) VALUES (?, ?)", {record.name, record.info});
}

} // namespace

int main(int argc, char* argv[])
{
    // The exit codes are 2 for wrong usage, 1 for any failure and 0 for success.
    if (argc != 4) {
        std::fprintf(stderr, "usage: build_reference_databases gorod|bussines INPUT OUTPUT_DB\n");
        return 2;
    }
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString input = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    // For example, out.db is built as out.db.part.
    const QString partial = output + QStringLiteral(".part");
    // A leftover from an interrupted run is removed first, because sqlite3_open would reopen it
    // and CREATE TABLE would then fail on the existing table.
    QFile::remove(partial);
    try {
        {
            Database db(partial);
            // All inserts go into one transaction, so nothing is committed unless every row has
            // been written.
            db.exec("BEGIN");
            if (kind == QStringLiteral("gorod"))
                buildCityCodes(input, db);
            else if (kind == QStringLiteral("bussines"))
                buildEnterprises(input, db);
            else
                throw std::runtime_error("unknown table kind");
            db.exec("COMMIT");
        }
        // QFile::rename does not replace an existing file, so the old output is removed first.
        QFile::remove(output);
        if (!QFile::rename(partial, output))
            throw std::runtime_error("cannot rename to " + output.toStdString());
    } catch (const std::exception& e) {
        // On every failure the partial file is deleted, so no half-built database stays beside the
        // output.
        QFile::remove(partial);
        std::fprintf(stderr, "build_reference_databases: %s\n", e.what());
        return 1;
    }
    return 0;
}
