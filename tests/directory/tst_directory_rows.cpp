// The rows of the directory's grid on a result larger than the grid reads at
// once: every row in the result's order, however the grid is scrolled to it
// (from the start, from the end, into the middle first), with and without the
// index in the directory's order, with empty (NULL) names written by another
// program, under a condition and without; only the first rows read when a
// large result opens; no lock kept between reads; rows another program deletes
// later.
#include "DirectoryFixture.h"

#include "directory/DirectoryModel.h"
#include "directory/DirectoryStatement.h"
#include "directory/ResultRowIds.h"
#include "base/RussianText.h"
#include "directory/TableStore.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace DirectoryFixture;

namespace {

// More rows than a result that is read whole when it opens.
constexpr int kRows = ResultRowIds::kReadAtOnce + 1900;

// Names that tie (the same name many times, the same letters in another case,
// Е beside Ё), so that the order of equal names shows.
QList<Row> townRows()
{
    const QStringList names = {"Иванов И.И.", "иванов и.и.", "Ёлкин С.С.", "Елкин С.С.", "Аптека №1",
                               "Петрова А.С.", "Яковлев Н.С.", "Ковалёв Н.Г.", "", "Zeta Ltd"};
    const QStringList streets = {"Ленина", "Мира", "Садовая", "50 лет Октября"};
    QList<Row> rows;
    for (int i = 0; i < kRows; ++i) {
        const int n = int((quint64(i) * 2654435761u) % 100003u);
        rows.append({QString::number(20000 + n % 50000), names[n % names.size()],
                     streets[(n / 7) % streets.size()] + QLatin1Char(' ') + QString::number(n % 90 + 1),
                     n % 5 ? QString() : QStringLiteral("врач")});
    }
    return rows;
}

struct Stored {
    qint64 rowId;
    Row row;
    bool fioIsNull;
};

// Every row of the file as another program sees it.
QList<Stored> storedRows(const QString& path)
{
    QList<Stored> rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "select rowid, tel, fio, adr, kom, fio is null from prdata order by rowid", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        QString f[4];
        for (int c = 0; c < 4; ++c)
            f[c] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c + 1)),
                                     sqlite3_column_bytes(s, c + 1));
        rows.append({sqlite3_column_int64(s, 0), Row{f[0], f[1], f[2], f[3]}, sqlite3_column_int(s, 5) != 0});
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

// What a select gives, worked out without SQLite: the like of the directory,
// the Russian order with empty values first and equal keys in row id order.
struct Expected {
    QString phone, name, street;
    bool filtered = false;
    SortField order = SortField::None;
};

QList<Stored> expectedRows(const QString& path, const Expected& e)
{
    QList<Stored> rows = storedRows(path);
    const auto contains = [](const QString& text, const QString& part) {
        return RussianText::like(QLatin1Char('%') + part + QLatin1Char('%'), text);
    };
    if (e.filtered) {
        rows.removeIf([&](const Stored& s) {
            return !contains(s.row.tel, e.phone) || (!e.name.isEmpty() && !contains(s.row.fio, e.name))
                || (!e.street.isEmpty() && !contains(s.row.adr, e.street));
        });
    }
    if (e.order != SortField::None) {
        const auto key = [&](const Stored& s) {
            switch (e.order) {
            case SortField::Tel:
                return s.row.tel;
            case SortField::Fio:
                return s.row.fio;
            case SortField::Adr:
                return s.row.adr;
            default:
                return s.row.kom;
            }
        };
        std::stable_sort(rows.begin(), rows.end(), [&](const Stored& a, const Stored& b) {
            const bool nullA = e.order == SortField::Fio && a.fioIsNull;
            const bool nullB = e.order == SortField::Fio && b.fioIsNull;
            if (nullA != nullB)
                return nullA;
            return !nullA && RussianText::compare(key(a), key(b)) < 0;
        });
    }
    return rows;
}

DirectoryStatement statementOf(const Expected& e)
{
    DirectoryStatement s = e.filtered ? DirectoryStatements::search(e.phone, e.name, e.street)
                                      : DirectoryStatements::selectAll();
    return DirectoryStatements::orderedBy(s, e.order);
}

// Reads the rows in the given order of positions; a failed comparison names
// the first row that differs.
QString compareRows(const DirectoryModel& model, const QList<Stored>& expected, const QList<int>& positions)
{
    if (model.rowCount() != expected.size())
        return QStringLiteral("%1 rows, %2 expected").arg(model.rowCount()).arg(expected.size());
    for (int r : positions) {
        const DirectoryRecord got = model.recordAt(r);
        const Stored& want = expected[r];
        const Row gotRow{got.tel, got.fio, got.adr, got.kom};
        if (got.rowId.toLongLong() != want.rowId || gotRow != want.row)
            return QStringLiteral("row %1: rowid %2 %3, expected rowid %4 %5")
                .arg(r)
                .arg(got.rowId.toLongLong())
                .arg(describe(gotRow))
                .arg(want.rowId)
                .arg(describe(want.row));
        if (model.data(model.index(r, 1)).toString() != want.row.fio)
            return QStringLiteral("row %1: the grid shows another name").arg(r);
    }
    return QString();
}

QList<int> positions(const QString& how, int count)
{
    QList<int> order;
    if (how == QLatin1String("from the start")) {
        for (int r = 0; r < count; ++r)
            order << r;
    } else if (how == QLatin1String("from the end")) {
        for (int r = count - 1; r >= 0; --r)
            order << r;
    } else {
        // The middle first, then outwards both ways, then the ends.
        const int middle = count / 2;
        for (int d = 0; middle + d < count || middle - d >= 0; ++d) {
            if (middle + d < count)
                order << middle + d;
            if (d > 0 && middle - d >= 0)
                order << middle - d;
        }
    }
    return order;
}

// Whether another connection can take the file for writing at once.
bool otherCanWrite(const QString& path)
{
    sqlite3* other = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    const bool free = sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return free;
}

int rowTrace(unsigned, void* counter, void*, void*)
{
    ++*static_cast<int*>(counter);
    return 0;
}

} // namespace

class TestDirectoryRows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_plain = m_dir.filePath(QStringLiteral("plain.db"));
        writeDirectory(m_plain, townRows());
        // Another program made the table without the constraints, and wrote
        // rows with no name at all.
        m_withNulls = m_dir.filePath(QStringLiteral("nulls.db"));
        writeDirectory(m_withNulls, townRows());
        QCOMPARE(sqlExec(m_withNulls, QStringLiteral("create table loose as select * from prdata; drop table prdata; "
                                                     "alter table loose rename to prdata; "
                                                     "update prdata set fio = null where rowid % 97 = 3")),
                 QString());
        for (const QString& source : {m_plain, m_withNulls}) {
            const QString indexed = QString(source).replace(QLatin1String(".db"), QLatin1String("-index.db"));
            QVERIFY(QFile::copy(source, indexed));
            TableStore store(indexed);
            QCOMPARE(sqlite3_exec(store.handle(), "create index prdata_fio on prdata(fio collate russian)", nullptr,
                                  nullptr, nullptr),
                     SQLITE_OK);
        }
    }

    void everyRowInOrder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("street");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<int>("order");
        struct Select {
            const char* name;
            Expected e;
        };
        const Select selects[] = {
            {"the table", {{}, {}, {}, false, SortField::None}},
            {"by name", {{}, {}, {}, false, SortField::Fio}},
            {"every phone, by name", {{}, {}, {}, true, SortField::Fio}},
            {"a few, by name", {"2", "ов", "Ленина", true, SortField::Fio}},
            {"a search", {{}, "ов", "Мира", true, SortField::None}},
            {"by phone, sorted", {{}, {}, {}, true, SortField::Tel}},
        };
        const char* files[] = {"plain", "plain-index", "nulls", "nulls-index"};
        for (const char* file : files) {
            for (const Select& s : selects) {
                for (const char* how : {"from the start", "from the end", "middle first"})
                    QTest::addRow("%s, %s, %s", file, s.name, how)
                        << QString::fromLatin1(file) + QStringLiteral("|") + QString::fromLatin1(how) << s.e.phone
                        << s.e.name << s.e.street << s.e.filtered << int(s.e.order);
            }
        }
    }
    void everyRowInOrder()
    {
        QFETCH(QString, file);
        QFETCH(QString, phone);
        QFETCH(QString, name);
        QFETCH(QString, street);
        QFETCH(bool, filtered);
        QFETCH(int, order);
        const QStringList parts = file.split(QLatin1Char('|'));
        const QString path = m_dir.filePath(parts[0] + QStringLiteral(".db"));
        const Expected e{phone.trimmed(), name, street, filtered, SortField(order)};
        const QList<Stored> expected = expectedRows(path, e);
        QVERIFY(expected.size() > 100);

        TableStore store(path);
        DirectoryModel model;
        model.open(store.handle(), statementOf(e));
        QCOMPARE(model.resultCount(), qint64(expected.size()));
        const QString difference = compareRows(model, expected, positions(parts[1], int(expected.size())));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Between reads the file is free for another program.
        QVERIFY(otherCanWrite(path));
    }

    // One grid goes from result to result, larger and smaller ones, an empty
    // one among them, without a reset: Qt's model tester holds every change
    // it is told to the model's rows, and each result shows its own rows.
    void oneGridFromResultToResult()
    {
        const Expected results[] = {
            {{}, {}, {}, false, SortField::Fio},
            {"2", "ов", "Ленина", true, SortField::Fio},
            {{}, {}, {}, false, SortField::None},
            {"no such phone", {}, {}, true, SortField::None},
            {{}, "ов", "Мира", true, SortField::None},
            {{}, {}, {}, false, SortField::Fio},
        };
        TableStore store(m_plain);
        DirectoryModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const Expected& e : results) {
            model.open(store.handle(), statementOf(e));
            const QList<Stored> expected = expectedRows(m_plain, e);
            QCOMPARE(model.rowCount(), int(expected.size()));
            const QString difference = compareRows(model, expected, positions(QStringLiteral("middle first"),
                                                                              int(expected.size())));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    void aLargeResultOpensWithItsFirstRows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("order");
        QTest::newRow("the table") << "plain" << int(SortField::None);
        QTest::newRow("by name, with the index") << "plain-index" << int(SortField::Fio);
    }
    void aLargeResultOpensWithItsFirstRows()
    {
        QFETCH(QString, file);
        QFETCH(int, order);
        TableStore store(m_dir.filePath(file + QStringLiteral(".db")));
        int stepped = 0;
        sqlite3_trace_v2(store.handle(), SQLITE_TRACE_ROW, rowTrace, &stepped);
        DirectoryModel model;
        model.open(store.handle(), DirectoryStatements::selectAllOrderedBy(SortField(order)));
        QCOMPARE(model.rowCount(), kRows);
        // The count, and the rows of one window (each walked, then read).
        QVERIFY2(stepped <= 4 * DirectoryModel::kWindowRows, qPrintable(QString::number(stepped)));
        // The last row is found from the end, not by walking the whole result.
        stepped = 0;
        QVERIFY(model.recordAt(kRows - 1).rowId.isValid());
        QVERIFY2(stepped <= 4 * DirectoryModel::kWindowRows, qPrintable(QString::number(stepped)));
        sqlite3_trace_v2(store.handle(), 0, nullptr, nullptr);
    }

    // A closed result leaves the grid empty once the program is back in its
    // event loop; a result that opens before then takes the closed one's place
    // in one change, the grid never shown empty in between.
    void closedResultEmptiesTheGrid_data()
    {
        QTest::addColumn<bool>("reopened");
        QTest::newRow("closed") << false;
        QTest::newRow("closed, then opened again") << true;
    }
    void closedResultEmptiesTheGrid()
    {
        QFETCH(bool, reopened);
        TableStore store(m_dir.filePath(QStringLiteral("plain.db")));
        DirectoryModel model;
        model.open(store.handle(), DirectoryStatements::selectAll());
        // The rows the grid is told there are, at each change of the model.
        QList<int> rowsAtReset;
        const auto changed = [&] { rowsAtReset << model.rowCount(); };
        connect(&model, &QAbstractItemModel::modelReset, this, changed);
        connect(&model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(&model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(&model, &QAbstractItemModel::dataChanged, this, changed);
        model.close();
        QVERIFY(!model.isOpen());
        if (reopened)
            model.open(store.handle(), DirectoryStatements::selectAllOrderedBy(SortField::Fio));
        QCoreApplication::processEvents();
        QCOMPARE(rowsAtReset, reopened ? QList<int>{kRows} : QList<int>{0});
        QCOMPARE(model.isOpen(), reopened);
        QCOMPARE(model.rowCount(), reopened ? kRows : 0);
    }

    void rowsDeletedLaterAreLeftOut()
    {
        const QString path = m_dir.filePath(QStringLiteral("deleted.db"));
        writeDirectory(path, townRows());
        TableStore store(path);
        DirectoryModel model;
        model.open(store.handle(), DirectoryStatements::selectAll());
        // Another program deletes rows the grid has not read yet.
        QCOMPARE(sqlExec(path, QStringLiteral("delete from prdata where rowid % 500 = 7 and rowid > 1000")), QString());
        const QList<Stored> now = storedRows(path);
        const int deleted = kRows - int(now.size());
        QVERIFY(deleted > 5);
        // The count is the one of the opening; read from the start, the rows
        // still there follow each other, and the places of those gone stay
        // empty at the end.
        QCOMPARE(model.rowCount(), kRows);
        for (int r = 0; r < kRows; ++r) {
            const DirectoryRecord record = model.recordAt(r);
            if (r < now.size()) {
                QCOMPARE(record.rowId.toLongLong(), now[r].rowId);
                QCOMPARE(record.fio, now[r].row.fio);
            } else {
                QVERIFY(!record.rowId.isValid());
                QCOMPARE(model.data(model.index(r, 1)).toString(), QString());
            }
        }
    }

    // A result is the file as it was when it opened: another program inserts
    // rows into the middle of the order (and at its start) while the grid
    // shows the result; to the last row and back, each row of the opening is
    // shown exactly once, in its place, and no other.
    void rowsAddedLaterAreNotInTheResult_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("indexed");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<int>("order");
        QTest::newRow("3,000 rows, by name") << 3000 << false << false << int(SortField::Fio);
        QTest::newRow("3,000 rows, the table") << 3000 << false << false << int(SortField::None);
        QTest::newRow("large, the table") << kRows << false << false << int(SortField::None);
        QTest::newRow("large, by name with the index") << kRows << true << false << int(SortField::Fio);
        QTest::newRow("large, a search by name with the index") << kRows << true << true << int(SortField::Fio);
        QTest::newRow("large, a search") << kRows << false << true << int(SortField::None);
    }
    void rowsAddedLaterAreNotInTheResult()
    {
        QFETCH(int, rows);
        QFETCH(bool, indexed);
        QFETCH(bool, filtered);
        QFETCH(int, order);
        const QString path = m_dir.filePath(QStringLiteral("snapshot-%1.db").arg(QTest::currentDataTag()));
        writeDirectory(path, townRows().mid(0, rows));
        // The other program is this one, started a second time: it knows the
        // index's collation.
        TableStore other(path);
        if (indexed) {
            QCOMPARE(sqlite3_exec(other.handle(), "create index prdata_fio on prdata(fio collate russian)", nullptr,
                                  nullptr, nullptr),
                     SQLITE_OK);
        }
        const Expected e{QString(), filtered ? QStringLiteral("ов") : QString(), QString(), filtered, SortField(order)};
        const QList<Stored> expected = expectedRows(path, e);
        QVERIFY(expected.size() > 1000);

        TableStore store(path);
        DirectoryModel model;
        model.open(store.handle(), statementOf(e));
        QCOMPARE(model.data(model.index(0, 1)).toString(), expected[0].row.fio);
        QString inserts;
        for (const char* name : {"Иванов И.И.", "Петрова А.С.", "Абрамова А.А.", "Яковлев Н.С."}) {
            inserts += QStringLiteral("insert into prdata values ('29999', '%1', 'Мира 1', '');")
                           .arg(QString::fromUtf8(name));
        }
        QCOMPARE(sqlite3_exec(other.handle(), inserts.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(storedRows(path).size(), rows + 4);

        QList<int> toTheEndAndBack = positions(QStringLiteral("from the end"), int(expected.size()));
        toTheEndAndBack += positions(QStringLiteral("from the start"), int(expected.size()));
        const QString difference = compareRows(model, expected, toTheEndAndBack);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

private:
    QTemporaryDir m_dir;
    QString m_plain;
    QString m_withNulls;
};

QTEST_GUILESS_MAIN(TestDirectoryRows)
#include "tst_directory_rows.moc"
