#pragma once

#include <QString>

struct sqlite3;

// The connection of the directory's search index (directory/DirectoryIndex.h)
// through the SQLite C API, for FTS5's tokenizer and the progress of a build,
// which Qt SQL does not reach: the index file prdata-search.db beside
// prdata.db as "main", in WAL mode, or memory where that file cannot be
// written; prdata.db attached read-only as "src". It carries the store's
// Russian collation (a large directory's index on fio is in it) and the
// index's tokenizer (directory/FoldedTokenizer.h).
//
// An index file that SQLite finds damaged, or one of another layout, is made
// empty here, for a build: the connection never reads past damage.
class IndexConnection {
public:
    // Throws AppError with the store's message where prdata.db's table
    // cannot be read; nothing is made beside it then. `documents` is the
    // tokenizer's count of texts read whole; it must outlive the connection.
    IndexConnection(const QString& directoryPath, qint64* documents);
    ~IndexConnection();
    IndexConnection(const IndexConnection&) = delete;
    IndexConnection& operator=(const IndexConnection&) = delete;

    // Changes where the file is given up for memory.
    sqlite3* handle() const { return m_db; }
    bool inMemory() const { return m_memory; }

    // What meta says of the index: whole, and the fingerprint of prdata.db it
    // is up to date with. `checkWholeFile` reads the file through for damage
    // (SQLite's quick_check), once a run is enough.
    struct State {
        bool whole = false;
        QString fingerprint;
    };
    State readState(bool checkWholeFile);

    // Takes the index's write lock; false where another connection holds it
    // beyond the wait. Throws AppError with the store's message.
    bool beginWriting(int waitMilliseconds);

private:
    enum class FileState { Ready, CannotWrite, Damaged };

    void open(bool inMemory);
    FileState prepareFile();
    bool emptyFile();
    void replaceFile();
    int readMeta(State* state, QString* layout);

    QString m_source;
    QString m_indexPath;
    qint64* m_documents;
    sqlite3* m_db = nullptr;
    bool m_memory = false;
    bool m_replaced = false;
};
