#pragma once

#include <QString>

#include <functional>

struct sqlite3;

// The writes of the directory's search index (directory/DirectoryIndex.h), on
// its connection, inside the write transaction the index holds: the whole
// index built from src.prdata, or brought up to date by a diff. Every refusal
// of the store is thrown as AppError with the store's message.
namespace IndexTables {

// The layout of the tables and the words in them; an index of another is
// built anew.
inline constexpr char kLayout[] = "1 records+names(fio) talv_folded detail=none";

// Makes the tables where they are missing (meta only: the rest is made by
// build()).
void makeMeta(sqlite3* db);
// A value of meta; empty where there is none.
QString metaValue(sqlite3* db, const char* key);
void setMetaValue(sqlite3* db, const char* key, const QString& value);

// Builds the index anew from src.prdata. `documents` is what the tokenizer
// counts (directory/FoldedTokenizer.h); `progress` gets 0 to 100 and stops the
// build with false: then AppError `cancelled` is thrown.
void build(sqlite3* db, const qint64* documents, const std::function<bool(int)>& progress);

// Compares records with src.prdata row by row and writes the difference:
// records deleted, added or changed (in name or phone) since. Where most of
// the table changed, builds anew instead. Returns the number of records
// written.
qint64 diff(sqlite3* db, const qint64* documents, const std::function<bool(int)>& progress);

// The message of a build stopped by its progress.
QString cancelledMessage();

} // namespace IndexTables
