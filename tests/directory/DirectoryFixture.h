#pragma once

#include "base/AppError.h"
#include "tests/support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sqlite3.h>

#include <functional>

// Helpers of the phone directory tests: prdata.db files written and read past
// the program's own store (through the SQLite C API), application folders, and
// a driver that answers the modal windows a test provokes, step by step.
namespace DirectoryFixture {

struct Row {
    QString tel;
    QString fio;
    QString adr;
    QString kom;

    bool operator==(const Row&) const = default;
};

inline QString describe(const Row& r)
{
    return QStringLiteral("[%1|%2|%3|%4]").arg(r.tel, r.fio, r.adr, r.kom);
}

inline QString describe(const QList<Row>& rows)
{
    QStringList parts;
    for (const Row& r : rows)
        parts << describe(r);
    return parts.join(QLatin1Char(' '));
}

// Runs SQL on a file with the C API; returns the error text, empty on success.
inline QString sqlExec(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    QString error;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        char* message = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
            error = QString::fromUtf8(message ? message : "error");
        sqlite3_free(message);
    }
    sqlite3_close(db);
    return error;
}

// The first value of the first row a select gives, read as text; empty where
// there is none or the select fails.
inline QString sqlValue(const QString& path, const QString& sql)
{
    QString value;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &select, nullptr) == SQLITE_OK
            && sqlite3_step(select) == SQLITE_ROW) {
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                                      sqlite3_column_bytes(select, 0));
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

// A new prdata.db holding the rows, in this order.
inline void writeDirectory(const QString& path, const QList<Row>& rows)
{
    QFile::remove(path);
    sqlite3* db = nullptr;
    QVERIFY(sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK);
    QVERIFY(sqlite3_exec(db,
                         "create table prdata(tel text not null default '', fio text not null default '', "
                         "adr text not null default '', kom text not null default ''); begin;",
                         nullptr, nullptr, nullptr)
            == SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    QVERIFY(sqlite3_prepare_v2(db, "insert into prdata values(?, ?, ?, ?)", -1, &insert, nullptr) == SQLITE_OK);
    for (const Row& r : rows) {
        const QByteArray fields[] = {r.tel.toUtf8(), r.fio.toUtf8(), r.adr.toUtf8(), r.kom.toUtf8()};
        for (int i = 0; i < 4; ++i)
            sqlite3_bind_text(insert, i + 1, fields[i].constData(), int(fields[i].size()), SQLITE_TRANSIENT);
        QVERIFY(sqlite3_step(insert) == SQLITE_DONE);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    QVERIFY(sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) == SQLITE_OK);
    sqlite3_close(db);
}

// Every row of the file in its own (row id) order; NULLs read as "<NULL>".
inline QList<Row> readDirectory(const QString& path)
{
    QList<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "select tel, fio, adr, kom from prdata order by rowid", -1, &select, nullptr)
            == SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                QString fields[4];
                for (int i = 0; i < 4; ++i) {
                    fields[i] = sqlite3_column_type(select, i) == SQLITE_NULL
                        ? QStringLiteral("<NULL>")
                        : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, i)),
                                            sqlite3_column_bytes(select, i));
                }
                rows.append({fields[0], fields[1], fields[2], fields[3]});
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using ModalDriving::errorOf;

// The one answerer of modal windows and its press() (tests/support).
using ModalDriving::ModalDriver;
using ModalDriving::press;

} // namespace DirectoryFixture
