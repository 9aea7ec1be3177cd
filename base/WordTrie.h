#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The distinct words of a word index (base/WordIndex.h), numbered as they
// are first added, in a trie for the lookups of beginnings and typos, and
// by the runs of three letters they hold for the lookups of a part inside a
// word.
class WordTrie {
public:
    WordTrie();

    // The number of a word, added where it is new.
    int insert(const QString& word);
    // The number of a word; -1 where it is not in.
    int find(const QString& word) const;
    int wordCount() const { return int(m_starts.size()); }
    QString word(int id) const;

    // Every word beginning with `prefix` (the prefix itself among them, `exact` for it).
    void forEachWithPrefix(const QString& prefix, const std::function<void(int id, bool exact)>& visit) const;
    // Every word holding `part`.
    void forEachContaining(const QString& part, const std::function<void(int id)>& visit) const;
    // Every word within `budget` edits of `typed` (Damerau: two letters
    // swapped count one), or, where `open`, whose beginning is: the fewest
    // edits found. Only the branches of the trie still within the budget are walked.
    void forEachWithin(const QString& typed, int budget, bool open,
                       const std::function<void(int id, int edits)>& visit) const;

private:
    struct Node {
        char16_t letter = 0;
        std::int32_t firstChild = -1;
        std::int32_t nextSibling = -1;
        std::int32_t word = -1;
    };
    struct Walk;

    int childOf(int node, char16_t letter) const;
    int nodeOf(const QString& word) const;
    void forEachBelow(int node, const std::function<void(int id)>& visit) const;
    std::u16string_view view(int id) const;

    std::vector<Node> m_nodes;
    // The words one after another, each where m_starts says.
    std::u16string m_text;
    std::vector<std::int32_t> m_starts;
    // The words holding each run of three letters, by number.
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> m_wordsOfTriple;
};

// The edits (Damerau: a swap of two letters is one) that make `typed` of
// `word`, or where `open` of the word's beginning, if fewer; budget + 1 where
// there are more than `budget`.
int editDistance(const QString& typed, const QString& word, int budget, bool open);
