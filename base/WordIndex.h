#pragma once

#include "base/SearchHit.h"

#include <QString>

#include <memory>
#include <vector>

class Romaniser;

// The typos a word may carry and still be read: none under four letters, one
// for four to seven, two for eight or more; none in a word with a digit.
int typoBudget(const QString& word);

// How a typed word (folded) matches a word of a name (folded): the same word;
// its beginning; inside it, for three letters or more; within the typed
// word's typo budget of the word, or, for a word still being typed
// (`open`), of the word's beginning; otherwise None. A word with a digit is
// read as typed: the same word, or its beginning while it is being typed.
// `typos` gets the edits counted for Corrected.
MatchLevel wordMatch(const QString& typed, const QString& word, bool open, int* typos = nullptr);

// The words of a text for search: runs of letters and digits, folded (case, ё
// as е). "Абрамов И.А." → абрамов, и, а.
std::vector<QString> searchWords(const QString& text);

// Names of one table, looked up by the words typed: each name is split into
// folded words and their romanised forms (ICU's Russian-Latin/BGN, then ASCII:
// "Ленина" is also "lenina"), kept in a trie, so that a word's beginning, its
// inside and its typos are found without comparing every name.
class WordIndex {
public:
    WordIndex();
    ~WordIndex();
    WordIndex(WordIndex&&) noexcept;
    WordIndex& operator=(WordIndex&&) noexcept;

    // Adds a name of an item (items are the caller's numbers, any order);
    // `extraWords` are folded words the item is found by as well (its
    // categories). Romanised forms are added where `romanise` is set.
    void add(int item, const QString& name, const std::vector<QString>& extraWords = {}, bool romanise = true);

    struct Hit {
        int item = 0;
        MatchLevel level = MatchLevel::Exact; // the worst of its words' levels
        int cost = 0; // typos, words matched out of order, a name not begun with the first word
    };
    // The items every typed word matches a word of, the last word as `open`
    // says; best level first, then cost, then item; at most `most`.
    std::vector<Hit> find(const std::vector<QString>& typedWords, bool lastWordOpen, int most) const;

    // The index's own words a typed word matches at exactly `level` (Exact,
    // Prefix, Substring or Corrected), at most `most`, alphabetical: what a
    // table kept elsewhere (the directory's words) is then asked for.
    std::vector<QString> wordsMatching(const QString& typed, MatchLevel level, bool open, int most) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
