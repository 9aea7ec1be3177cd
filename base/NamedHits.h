#pragma once

#include "base/SearchHit.h"
#include "base/WordIndex.h"

#include <QString>

#include <vector>

struct TypedQuery;

// The rows of a small table the search finds by their names: the landmarks,
// the organisations, the postal indices, the city codes. Each row is a hit as
// the list shows it, found through one WordIndex over its name and the words
// it is found by as well (its categories), and where it has a number (a postal
// index, a dialling code) by the number's beginning too.
class NamedHits {
public:
    struct Row {
        // What the list shows and the window needs; its level, cost, readAs
        // and order are set by the match.
        SearchHit hit;
        // The text its words are taken from.
        QString name;
        // Folded words it is found by besides its name's.
        std::vector<QString> extraWords;
        // Digits only; empty where it has no number.
        QString number;
    };

    NamedHits();
    // The rows are kept in the order of their folded titles and keys, so that
    // of equally good matches the same ones are always kept and listed first.
    explicit NamedHits(std::vector<Row> rows, bool romanise = true);
    ~NamedHits();
    NamedHits(NamedHits&&) noexcept;
    NamedHits& operator=(NamedHits&&) noexcept;

    // The rows every word of the reading matches a word of (its numbers, if
    // the rows have numbers, must begin theirs); or, for a reading of digits
    // alone, the rows whose number begins with them: Exact where it is the
    // whole number, Prefix otherwise. Best level first, then cost, then order;
    // at most `most`. A corrected reading makes every hit Corrected, read as
    // the reading's text, its level as found added to its cost in steps of
    // kCostOfALevel, so that the hits keep their order.
    std::vector<SearchHit> find(const TypedQuery& query, int most) const;

    // More than the typos and the words out of order of any text the search reads.
    static constexpr int kCostOfALevel = 1 << 16;

    int size() const { return int(m_hits.size()); }

private:
    std::vector<SearchHit> byWords(const TypedQuery& query, int most) const;
    std::vector<SearchHit> byNumber(const QString& digits, int most) const;
    SearchHit hitOf(int row, MatchLevel level, int cost) const;

    // The rows' hits and numbers, in the order of the hits' `order`: the
    // index's items.
    std::vector<SearchHit> m_hits;
    std::vector<QString> m_numbers;
    WordIndex m_names;
    // The rows that have a number, by number and then by row.
    std::vector<int> m_byNumber;
};
