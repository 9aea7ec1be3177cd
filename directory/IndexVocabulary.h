#pragma once

#include "base/SearchHit.h"
#include "base/WordIndex.h"

#include <QHash>
#include <QString>

#include <vector>

struct sqlite3;

// The words the directory's search index holds (its vocabulary, as FTS5's
// fts5vocab lists it), in base's word index with their romanised forms: what a
// typed word is looked up in where the index itself cannot say it, a part
// inside a word, a word with a typo, a name typed in Latin letters
// ("abramov" for абрамов). The words found are then asked of the index.
class IndexVocabulary {
public:
    // Reads the index's words, adding those not read before. A word no longer
    // in the index stays: asked of the index, it finds nothing.
    // Throws AppError with the store's message.
    void load(sqlite3* db);

    struct Term {
        QString word;
        MatchLevel level;
    };
    // The index's words a typed (folded) word matches, best first (level,
    // typos, the word's order), with how; at most `most`.
    std::vector<Term> termsFor(const QString& typed, bool open, int most) const;

private:
    WordIndex m_index;
    std::vector<QString> m_words;
    QHash<QString, int> m_numbers;
};
