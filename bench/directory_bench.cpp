// The phone directory on 1,000,000 records (with the index in the directory's
// order, as the generator writes a large directory) and on 200,000 (without it,
// as an old prdata.db): each statement through the directory view as the main
// window runs it, up to the first rows read and the count shown, against the
// same statement through the SQLite C API on a connection with the same
// collation and like(), reading as many rows and counting them. And, on the
// million, the grid scrolled to its last row.
#include "bench/BenchTable.h"

#include "directory/DirectoryModel.h"
#include "directory/DirectoryStatement.h"
#include "directory/DirectoryView.h"
#include "base/RussianText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

const QString kPhone = QStringLiteral("2");
const QString kName = QStringLiteral("ова");
const QString kStreet = QStringLiteral("Ленина");

// Each side works on its own copy of the large directory, so that the inserts
// of one never meet the read locks of the other.
struct DirectoryBench {
    QTemporaryDir dir;
    QTableView grid;
    QLabel countLabel;
    std::array<std::unique_ptr<QAction>, 4> actions;
    std::unique_ptr<DirectoryView> view;
    sqlite3* db = nullptr;
    bool ready = false;

    explicit DirectoryBench(const QString& source)
    {
        QDir(dir.path()).mkdir(QStringLiteral("ours"));
        const QString ours = dir.filePath(QStringLiteral("ours"));
        const QString base = dir.filePath(QStringLiteral("base.db"));
        if (!QFile::copy(source, ours + QStringLiteral("/prdata.db")) || !QFile::copy(source, base)) {
            std::fprintf(stderr, "bench: cannot copy %s\n", qPrintable(source));
            return;
        }
        std::array<QAction*, 4> items{};
        for (std::size_t i = 0; i < items.size(); ++i) {
            actions[i] = std::make_unique<QAction>();
            actions[i]->setCheckable(true);
            items[i] = actions[i].get();
        }
        view = std::make_unique<DirectoryView>(grid, countLabel, items);
        // The grid as the main window has it, so that scrolling paints.
        grid.resize(985, 97);
        grid.show();
        view->OpenDirectory(ours);
        if (sqlite3_open_v2(base.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
            || RussianText::registerWith(db) != SQLITE_OK) {
            std::fprintf(stderr, "bench: cannot open %s\n", qPrintable(base));
            return;
        }
        ready = true;
    }
    ~DirectoryBench()
    {
        view.reset();
        sqlite3_close(db);
    }
};

// Made on first use and released by main while the application still exists:
// the grid and its model must not outlive it.
std::map<QString, std::unique_ptr<DirectoryBench>>& fixtures()
{
    static std::map<QString, std::unique_ptr<DirectoryBench>> benches;
    return benches;
}

DirectoryBench& fixture(const QString& source)
{
    std::unique_ptr<DirectoryBench>& slot = fixtures()[source];
    if (!slot)
        slot = std::make_unique<DirectoryBench>(source);
    return *slot;
}

sqlite3_stmt* prepare(sqlite3* db, const QString& sql, const QVariantList& values)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement, nullptr);
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray value = values[i].toString().toUtf8();
        sqlite3_bind_text(statement, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }
    return statement;
}

// The C API side of one reload: the rows the grid's model fetches first,
// every column read as text, then the count.
qint64 directReload(sqlite3* db, const DirectoryStatement& select, int rows)
{
    sqlite3_stmt* statement = prepare(db, select.sql, select.values);
    std::size_t bytes = 0;
    for (int row = 0; row < rows && sqlite3_step(statement) == SQLITE_ROW; ++row) {
        for (int column = 0; column < 4; ++column) {
            sqlite3_column_text(statement, column);
            bytes += std::size_t(sqlite3_column_bytes(statement, column));
        }
        bytes += std::size_t(sqlite3_column_int64(statement, 4));
    }
    sqlite3_finalize(statement);
    benchmark::DoNotOptimize(bytes);
    sqlite3_stmt* counting = prepare(db, select.countSql, select.values);
    qint64 count = -1;
    if (sqlite3_step(counting) == SQLITE_ROW)
        count = sqlite3_column_int64(counting, 0);
    sqlite3_finalize(counting);
    return count;
}

// The rows the view's model reads when a large result opens, so that the C
// API side reads as many.
constexpr int kFirstRows = DirectoryModel::kWindowRows;

using Body = std::function<void(benchmark::State&)>;

Body search(const QString& source, bool direct)
{
    return [source, direct](benchmark::State& state) {
        DirectoryBench& bench = fixture(source);
        if (!bench.ready) {
            state.SkipWithError("no large directory");
            return;
        }
        const DirectoryStatement select = DirectoryStatements::search(kPhone, kName, kStreet);
        for (auto _ : state) {
            if (direct) {
                benchmark::DoNotOptimize(directReload(bench.db, select, kFirstRows));
            } else {
                bench.view->ReloadDirectory(select);
                bench.view->ShowRecordCount();
            }
        }
    };
}

// The pop-up menu's "Фамилия И.О." with the search dialog's texts empty: the
// whole table in Russian order.
Body sortByName(const QString& source, bool direct)
{
    return [source, direct](benchmark::State& state) {
        DirectoryBench& bench = fixture(source);
        if (!bench.ready) {
            state.SkipWithError("no large directory");
            return;
        }
        const DirectoryStatement select = DirectoryStatements::orderedBy(
            DirectoryStatements::search(QString(), QString(), QString()), SortField::Fio);
        for (auto _ : state) {
            if (direct) {
                benchmark::DoNotOptimize(directReload(bench.db, select, kFirstRows));
            } else {
                bench.view->SortBy(SortField::Fio, QString(), QString(), QString());
                bench.view->ShowRecordCount();
            }
        }
    };
}

DirectoryStatement benchInsert()
{
    return DirectoryStatements::insert(QStringLiteral("2-99-99"), QStringLiteral("Яковлева Н.С."),
                                       QStringLiteral("Ленина 5-12"), QStringLiteral("дом."));
}

// What the add dialog does after its insert: the whole table again, and the count.
Body reloadAfterInsert(const QString& source, bool direct)
{
    return [source, direct](benchmark::State& state) {
        DirectoryBench& bench = fixture(source);
        if (!bench.ready) {
            state.SkipWithError("no large directory");
            return;
        }
        const DirectoryStatement insert = benchInsert();
        const DirectoryStatement select = DirectoryStatements::selectAll();
        for (auto _ : state) {
            state.PauseTiming();
            if (direct) {
                sqlite3_exec(bench.db, "begin", nullptr, nullptr, nullptr);
                sqlite3_stmt* statement = prepare(bench.db, insert.sql, insert.values);
                sqlite3_step(statement);
                sqlite3_finalize(statement);
                sqlite3_exec(bench.db, "commit", nullptr, nullptr, nullptr);
            } else {
                bench.view->ExecuteDirectoryStatement(insert);
            }
            state.ResumeTiming();
            if (direct) {
                benchmark::DoNotOptimize(directReload(bench.db, select, kFirstRows));
            } else {
                bench.view->ReloadDirectory(select);
                bench.view->ShowRecordCount();
            }
        }
    };
}

// A confirmed add as the add dialog writes it (TForm7: the view's store runs the
// insert in its own transaction, synced to the disc with the journal's
// removal), against the same insert on the C API's connection with SQLite's
// defaults, which leaves the journal's removal unsynced. The list the dialog
// shows afterwards is the reload's row.
Body confirmedAdd(const QString& source, bool direct)
{
    return [source, direct](benchmark::State& state) {
        DirectoryBench& bench = fixture(source);
        if (!bench.ready) {
            state.SkipWithError("no large directory");
            return;
        }
        const DirectoryStatement insert = benchInsert();
        for (auto _ : state) {
            if (direct) {
                sqlite3_stmt* statement = prepare(bench.db, insert.sql, insert.values);
                const int stepped = sqlite3_step(statement);
                sqlite3_finalize(statement);
                if (stepped != SQLITE_DONE) {
                    state.SkipWithError("the insert was refused");
                    return;
                }
            } else {
                benchmark::DoNotOptimize(bench.view->ExecuteDirectoryStatement(insert));
            }
        }
    };
}

// The list by name as start-up leaves it, then Ctrl+End in the grid, up to the
// last row painted.
Body scrollToLastRow(const QString& source)
{
    return [source](benchmark::State& state) {
        DirectoryBench& bench = fixture(source);
        if (!bench.ready) {
            state.SkipWithError("no large directory");
            return;
        }
        DirectoryModel& model = bench.view->model();
        for (auto _ : state) {
            state.PauseTiming();
            bench.view->ReloadDirectory(DirectoryStatements::selectAllOrderedBy(SortField::Fio));
            bench.grid.viewport()->repaint();
            QApplication::processEvents();
            state.ResumeTiming();
            QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QApplication::sendEvent(&bench.grid, &end);
            bench.grid.viewport()->repaint();
            const int last = model.rowCount() - 1;
            if (bench.grid.currentIndex().row() != last || model.data(model.index(last, 1)).toString().isEmpty()) {
                state.SkipWithError("the last row was not shown");
                return;
            }
        }
    };
}

} // namespace

void registerDirectoryBenchmarks()
{
    // A reload takes a few dozen milliseconds: enough of them in a round that
    // a round outlasts the moments of a shared machine's load.
    constexpr int kReloadsPerRound = 20;
    const QString million = QStringLiteral(TALV_BENCH_MILLION_DIRECTORY);
    const QString old = QStringLiteral(TALV_BENCH_LARGE_DIRECTORY);
    addBenchmark("DirectoryMillionSearch", search(million, false), {2});
    addBenchmark("DirectoryMillionSearchDirect", search(million, true), {2});
    addBenchmark("DirectoryMillionSortFio", sortByName(million, false), {2});
    addBenchmark("DirectoryMillionSortFioDirect", sortByName(million, true), {2});
    addBenchmark("DirectoryMillionReload", reloadAfterInsert(million, false), {kReloadsPerRound});
    addBenchmark("DirectoryMillionReloadDirect", reloadAfterInsert(million, true), {kReloadsPerRound});
    // A synced write takes a few milliseconds.
    addBenchmark("DirectoryMillionAdd", confirmedAdd(million, false), {kReloadsPerRound});
    addBenchmark("DirectoryMillionAddDirect", confirmedAdd(million, true), {kReloadsPerRound});
    addBenchmark("DirectoryMillionScrollToEnd", scrollToLastRow(million), {5});
    addBenchmark("Directory200kSearch", search(old, false), {2});
    addBenchmark("Directory200kSearchDirect", search(old, true), {2});
    addBenchmark("Directory200kSortFio", sortByName(old, false), {1});
    addBenchmark("Directory200kSortFioDirect", sortByName(old, true), {1});
    addBenchmark("Directory200kReload", reloadAfterInsert(old, false), {kReloadsPerRound});
    addBenchmark("Directory200kReloadDirect", reloadAfterInsert(old, true), {kReloadsPerRound});

    BenchTable& t = BenchTable::instance();
    t.addRow({"Directory 1M: search, three conditions", "DirectoryMillionSearch", "DirectoryMillionSearchDirect", 1.3, 0});
    t.addRow({"Directory 1M: sort by fio, Russian order", "DirectoryMillionSortFio", "DirectoryMillionSortFioDirect",
              1.3, 0});
    t.addRow({"Directory 1M: reload after an insert", "DirectoryMillionReload", "DirectoryMillionReloadDirect", 1.3, 0});
    t.addRow({"Directory 1M: a confirmed add, synced", "DirectoryMillionAdd", "DirectoryMillionAddDirect", 2.0, 0,
              "ms", "the same insert on the C API with SQLite's defaults (synchronous=FULL)"});
    t.addRow({"Directory 1M: Ctrl+End to the last row painted", "DirectoryMillionScrollToEnd", "", 0, 100});
    t.addRow({"Directory 200k, no index: search, three conditions", "Directory200kSearch", "Directory200kSearchDirect",
              1.3, 0});
    t.addRow({"Directory 200k, no index: sort by fio", "Directory200kSortFio", "Directory200kSortFioDirect", 1.3, 0});
    t.addRow({"Directory 200k, no index: reload after an insert", "Directory200kReload", "Directory200kReloadDirect",
              1.3, 0});
}

void releaseDirectoryBenchmarks()
{
    fixtures().clear();
}
