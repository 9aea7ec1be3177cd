#pragma once

#include <QString>

#include <functional>
#include <memory>

struct sqlite3;

// The search index of the phone directory: the words of its names in SQLite's
// full-text search (FTS5), kept in the file prdata-search.db beside prdata.db,
// or, where that folder cannot be written, in memory, built when first asked.
// prdata.db stays as it is: it is attached read-only as "src" to the index's
// connection, and nothing is added to it, so that other programs read and
// write it as ever. The index is never the source of truth: a search reads the
// records themselves from src.prdata, and the index follows the table.
//
// Its tables (main):
// - records(id, fio, tel): the row id, name and phone of every record as the
//   index last read them; the content of the full-text table, and what a diff
//   against the table compares.
// - names: FTS5 over records.fio (external content, detail=none, no column
//   sizes), tokenized by directory/FoldedTokenizer.h.
// - meta(key, value): the layout's version, the fingerprint of prdata.db the
//   index is up to date with (directory/DirectoryFingerprint.h), and whether the
//   index is complete.
//
// It is built once, in one write transaction (an interrupted build leaves no
// index, or the one before it), and afterwards brought up to date by a diff:
// on opening where prdata.db's fingerprint differs from the one kept, and in a
// run where SQLite's data_version of src says another connection committed.
// A damaged or unreadable index file, or one of another layout, is built anew.
//
// Two navigators on one folder share the file (in WAL mode, so that a build or
// a diff never stops the other's searches): building and bringing up to date
// are write transactions, and the second one waits for the first briefly, then
// searches the index as it is, or, where there is no index yet, fails with the
// store's "database is locked" until there is.
//
// One index is opened and used on one thread.
class DirectoryIndex {
public:
    // The index's file in prdata.db's folder.
    static constexpr char kFileName[] = "prdata-search.db";

    // How far a build has come, 0 to 100; false stops it (the search then
    // fails with AppError). Called often enough for a progress bar.
    using Progress = std::function<bool(int percent)>;

    // Opens the index of the directory at `directoryPath` and attaches the
    // directory; builds nothing yet. Throws AppError with the store's message
    // where prdata.db cannot be read.
    explicit DirectoryIndex(const QString& directoryPath, Progress progress = {});
    ~DirectoryIndex();
    DirectoryIndex(const DirectoryIndex&) = delete;
    DirectoryIndex& operator=(const DirectoryIndex&) = delete;

    // Brings the index up to date with prdata.db, built where there is none:
    // called before each search. Throws AppError with the store's message
    // where prdata.db cannot be read.
    void refresh();

    // The connection: the index as "main", prdata.db as "src".
    sqlite3* handle() const;
    // The index lives in memory: its folder cannot be written.
    bool inMemory() const;
    // Changes whenever the index's words may have changed (built, brought up
    // to date here or by another navigator), so that what a search keeps of
    // them is read again.
    quint64 generation() const;
    // How many builds and diffs this index has run (for the tests).
    int builds() const;
    int diffs() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
