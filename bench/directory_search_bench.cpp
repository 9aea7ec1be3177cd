// The search box's subscribers on the 3,000-record sample directory and on
// the 1,000,000-record one: building the directory's search index against
// reading the table once through the SQLite C API; and the results of every
// keystroke of a set of typed texts (surnames typed a letter at a time, a
// phone's end, an address, a typo, the wrong keyboard layout) through the
// whole search the box runs (every source: the streets and houses, the
// subscribers, the organisations, the landmarks, the postal indices, the city
// codes), against the plain FTS5 MATCH of the same word, as a prefix, on the
// same index, with the records it gives read.
#include "bench/BenchTable.h"

#include "base/RussianText.h"
#include "base/SearchWords.h"
#include "base/SearchSource.h"
#include "base/StreetSearch.h"
#include "base/TownSearch.h"
#include "base/TownTables.h"
#include "base/TypedQuery.h"
#include "base/WordIndex.h"
#include "directory/DirectoryIndex.h"
#include "directory/PersonSearch.h"
#include "map/LandmarkSearch.h"
#include "reference/DialCodeSearch.h"
#include "reference/OrganisationSearch.h"
#include "reference/PostalSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// The hits the box asks of each kind.
constexpr int kMostHits = 10;

const char* const kTypedTexts[] = {
    "Иванова",   // a surname, letter by letter
    "Кузнецов",  // another
    "Абрамов и", // a surname and an initial
    "160",       // a phone's end
    "Ленина 38", // an address
    "Ивнаов",    // a typo (two letters swapped)
    "Rjhjktd",   // Королев with the Latin layout on
};

// One keystroke: the text so far, and the word the plain match asks for
// (the last word as typed, folded).
struct Keystroke {
    QString text;
    QString lastWord;
};

std::vector<Keystroke> keystrokes()
{
    static const std::vector<Keystroke> all = [] {
        std::vector<Keystroke> list;
        for (const char* text : kTypedTexts) {
            const QString typed = QString::fromUtf8(text);
            for (int length = 1; length <= typed.size(); ++length) {
                const QString sofar = typed.left(length);
                const std::vector<QString> folded = searchWords(sofar);
                list.push_back({sofar, folded.empty() ? QString() : folded.back()});
            }
        }
        return list;
    }();
    return all;
}

// A copy of a directory in a folder of its own, its index beside it.
struct DirectoryCopy {
    QTemporaryDir dir;
    QString path;
    bool ready = false;

    explicit DirectoryCopy(const QString& source)
        : path(dir.filePath(QStringLiteral("prdata.db")))
    {
        ready = QFile::copy(source, path);
        if (!ready)
            std::fprintf(stderr, "bench: cannot copy %s\n", qPrintable(source));
    }

    void dropIndex() const
    {
        const QString index = dir.filePath(QLatin1String(DirectoryIndex::kFileName));
        for (const char* tail : {"", "-wal", "-shm"})
            QFile::remove(index + QLatin1String(tail));
    }
};

// The search box's search of everything and a second connection to the same
// index for the plain match, made on first use.
struct TypingBench {
    DirectoryCopy copy;
    TownTables town;
    std::unique_ptr<TownSearch> everything;
    std::unique_ptr<DirectoryIndex> index;
    sqlite3_stmt* match = nullptr;
    sqlite3_stmt* record = nullptr;

    explicit TypingBench(const QString& source)
        : copy(source)
    {
        if (!copy.ready)
            return;
        everything = std::make_unique<TownSearch>([this] {
            const QString appData = QStringLiteral(TALV_BENCH_APPDATA);
            std::vector<std::unique_ptr<SearchSource>> sources;
            sources.push_back(std::make_unique<StreetSearch>(town));
            sources.push_back(std::make_unique<PersonSearch>(copy.path, DirectoryIndex::Progress(), &town));
            sources.push_back(std::make_unique<OrganisationSearch>(appData + QStringLiteral("/bussines.db"), &town));
            sources.push_back(std::make_unique<LandmarkSearch>(town));
            sources.push_back(std::make_unique<PostalSearch>());
            sources.push_back(std::make_unique<DialCodeSearch>(appData + QStringLiteral("/GOROD.DB")));
            return sources;
        });
        // The index and every table are read here, once, outside the figures.
        everything->search(QStringLiteral("а"), kMostHits);
        index = std::make_unique<DirectoryIndex>(copy.path);
        index->refresh();
        sqlite3_prepare_v2(index->handle(), "select rowid from main.names where names match ?1 limit ?2", -1, &match,
                           nullptr);
        sqlite3_prepare_v2(index->handle(), "select fio, tel, adr from src.prdata where rowid = ?1", -1, &record,
                           nullptr);
    }
    ~TypingBench()
    {
        sqlite3_finalize(match);
        sqlite3_finalize(record);
    }

    std::size_t plainMatch(const QString& word)
    {
        if (word.isEmpty())
            return 0;
        const QByteArray query = (QLatin1Char('"') + word + QStringLiteral("\"*")).toUtf8();
        sqlite3_bind_text(match, 1, query.constData(), int(query.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(match, 2, kMostHits);
        std::size_t bytes = 0;
        while (sqlite3_step(match) == SQLITE_ROW) {
            sqlite3_bind_int64(record, 1, sqlite3_column_int64(match, 0));
            if (sqlite3_step(record) == SQLITE_ROW) {
                for (int column = 0; column < 3; ++column) {
                    sqlite3_column_text(record, column);
                    bytes += std::size_t(sqlite3_column_bytes(record, column));
                }
            }
            sqlite3_reset(record);
        }
        sqlite3_reset(match);
        return bytes;
    }
};

std::map<QString, std::unique_ptr<TypingBench>>& typingBenches()
{
    static std::map<QString, std::unique_ptr<TypingBench>> benches;
    return benches;
}

TypingBench& typingBench(const QString& source)
{
    std::unique_ptr<TypingBench>& slot = typingBenches()[source];
    if (!slot)
        slot = std::make_unique<TypingBench>(source);
    return *slot;
}

using Body = std::function<void(benchmark::State&)>;

Body typing(const QString& source, bool plain)
{
    return [source, plain](benchmark::State& state) {
        TypingBench& bench = typingBench(source);
        if (!bench.index || !bench.match || !bench.record) {
            state.SkipWithError("no directory");
            return;
        }
        const std::vector<Keystroke>& keys = keystrokes();
        for (auto _ : state) {
            std::size_t found = 0;
            for (const Keystroke& key : keys) {
                if (plain) {
                    found += bench.plainMatch(key.lastWord);
                    continue;
                }
                found += bench.everything->search(key.text, kMostHits).hits.size();
            }
            benchmark::DoNotOptimize(found);
        }
    };
}

std::unique_ptr<DirectoryCopy>& buildCopy()
{
    static std::unique_ptr<DirectoryCopy> copy;
    return copy;
}

// The index built from nothing, every time.
Body building(const QString& source)
{
    return [source](benchmark::State& state) {
        if (!buildCopy())
            buildCopy() = std::make_unique<DirectoryCopy>(source);
        const DirectoryCopy& copy = *buildCopy();
        if (!copy.ready) {
            state.SkipWithError("no directory");
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            copy.dropIndex();
            state.ResumeTiming();
            DirectoryIndex index(copy.path);
            index.refresh();
        }
    };
}

// The table read once: every field of every record as text.
Body readingOnce(const QString& source)
{
    return [source](benchmark::State& state) {
        if (!buildCopy())
            buildCopy() = std::make_unique<DirectoryCopy>(source);
        const DirectoryCopy& copy = *buildCopy();
        for (auto _ : state) {
            sqlite3* db = nullptr;
            sqlite3_stmt* select = nullptr;
            if (sqlite3_open_v2(copy.path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK
                || RussianText::registerWith(db) != SQLITE_OK
                || sqlite3_prepare_v2(db, "select tel, fio, adr, kom from prdata", -1, &select, nullptr) != SQLITE_OK) {
                sqlite3_close(db);
                state.SkipWithError("cannot read the directory");
                return;
            }
            std::size_t bytes = 0;
            while (sqlite3_step(select) == SQLITE_ROW) {
                for (int column = 0; column < 4; ++column) {
                    sqlite3_column_text(select, column);
                    bytes += std::size_t(sqlite3_column_bytes(select, column));
                }
            }
            sqlite3_finalize(select);
            sqlite3_close(db);
            benchmark::DoNotOptimize(bytes);
        }
    };
}

} // namespace

void registerDirectorySearchBenchmarks()
{
    const QString million = QStringLiteral(TALV_BENCH_MILLION_DIRECTORY);
    const QString sample = QStringLiteral(TALV_BENCH_APPDATA "/prdata.db");
    addBenchmark("DirectorySearchBuildMillion", building(million), {1});
    addBenchmark("DirectorySearchReadMillion", readingOnce(million), {2});
    const long keys = long(keystrokes().size());
    addBenchmark("DirectorySearchTypingMillion", typing(million, false), {0, 0.3, keys});
    addBenchmark("DirectorySearchTypingMillionPlain", typing(million, true), {0, 0.3, keys});
    addBenchmark("DirectorySearchTyping3000", typing(sample, false), {0, 0.2, keys});
    addBenchmark("DirectorySearchTyping3000Plain", typing(sample, true), {0, 0.2, keys});

    BenchTable& t = BenchTable::instance();
    t.addRow({"Directory 1M: search index built", "DirectorySearchBuildMillion", "DirectorySearchReadMillion", 5.0, 0,
              "ms", "the table read once through the C API, every field as text"});
    t.addRow({"Search box, directory 1M: results per keystroke", "DirectorySearchTypingMillion",
              "DirectorySearchTypingMillionPlain", 2.0, 0, "us",
              "the plain FTS5 MATCH of the last word as a prefix on the same index, its records read"});
    t.addRow({"Search box, directory 3,000: results per keystroke", "DirectorySearchTyping3000",
              "DirectorySearchTyping3000Plain", 0, 0, "us"});
}

void releaseDirectorySearchBenchmarks()
{
    typingBenches().clear();
    buildCopy().reset();
}
