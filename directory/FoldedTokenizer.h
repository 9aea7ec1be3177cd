#pragma once

#include <QtGlobal>

struct sqlite3;

// The tokenizer of the directory's search index (directory/DirectoryIndex.h):
// SQLite's FTS5 tokenizer unicode61 without its removal of diacritics, so that
// й stays apart from и, with ё read as е, as every search of the program folds
// it (base/LetterCase.h) and FTS5 does not. The words it gives are the folded
// words of base's searchWords(). It is a tokenizer of this connection only:
// another program can read the index file's tables but not search its words.
namespace FoldedTokenizer {

inline constexpr char kName[] = "talv_folded";

// Registers it on the connection. `documents`, where given, counts the texts
// it reads whole (the rows an index build has reached); it must outlive the
// connection. An SQLite result code.
int registerWith(sqlite3* db, qint64* documents = nullptr);

} // namespace FoldedTokenizer
