/*
 * Keeps a set of distinct UTF-16 words in three forms: a trie of nodes whose children are chained
 * in letter order, the words' text end to end with their start offsets, and, for each run of three
 * letters, the words that hold it. insert is the only writer and numbers words in the order they
 * first arrive; every lookup only reads. Beginnings are found by walking to a node and listing the
 * words below it, and parts inside a word by the rarest three-letter run. Typos are found by a
 * depth-first walk that keeps one row of a Damerau edit table per depth and drops a branch once a
 * whole row is over budget. editDistance builds the same table for one pair of words.
 */
#include "base/WordTrie.h"

#include <algorithm>
#include <functional>

namespace {

std::uint64_t tripleAt(std::u16string_view text, std::size_t at)
{
    // Puts the three 16-bit units into separate bit fields of one key, so two runs share a key
    // only when all three letters are equal.
    return std::uint64_t(text[at]) << 32 | std::uint64_t(text[at + 1]) << 16 | text[at + 2];
}

// One row of the edit table: the edits between the first `depth` letters of
// a word and each beginning of the typed word, from the rows above it.
// Returns the row's smallest value.
int nextRow(const std::u16string_view typed, const int* above, const int* twoAbove, int* row, int depth,
            char16_t letter, char16_t letterBefore)
{
    const std::size_t n = typed.size();
    // Column 0 compares the path's first `depth` letters with an empty beginning of the typed
    // word, which costs `depth` deletions.
    row[0] = depth;
    int smallest = depth;
    for (std::size_t j = 1; j <= n; ++j) {
        // Deleting the path letter, inserting the typed letter, or a match or substitution, as in
        // the plain Levenshtein table.
        int edits = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + (typed[j - 1] == letter ? 0 : 1)});
        // This is the adjacent swap: typed "ab" against the path "ba" reaches 1 here through
        // twoAbove[0] + 1, where substitutions alone give 2.
        if (twoAbove && j > 1 && typed[j - 1] == letterBefore && typed[j - 2] == letter)
            edits = std::min(edits, twoAbove[j - 2] + 1);
        row[j] = edits;
        smallest = std::min(smallest, edits);
    }
    // Callers drop a branch once this is over the budget.
    return smallest;
}

std::u16string_view viewOf(const QString& text)
{
    // A QString holds UTF-16, so its units are viewed in place as char16_t; the view is good only
    // while the string stays unchanged.
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

} // namespace

// The walk of the trie within a budget of edits: a row of the edit table per
// depth, the letters of the path for the swaps.
struct WordTrie::Walk {
    const WordTrie& trie;
    std::u16string_view typed;
    int budget;
    bool open;
    const std::function<void(int id, int edits)>& visit;
    // One row of typed.size() + 1 values per depth, with row 0 for the empty path; `letters` holds
    // the path's letter at each depth, and the swap test reads it one depth back.
    std::vector<int> rows;
    std::vector<char16_t> letters;

    int* row(int depth) { return rows.data() + std::size_t(depth) * (typed.size() + 1); }

    // The children of a node at `depth`; `beginning` is the fewest edits of
    // the typed word to a beginning of the path so far.
    void children(int node, int depth, int beginning)
    {
        // A whole word longer than the typed one by more than the budget needs more than `budget`
        // deletions, so the walk goes no deeper.
        const int deepest = int(typed.size()) + budget;
        for (int child = trie.m_nodes[std::size_t(node)].firstChild; child >= 0;
             child = trie.m_nodes[std::size_t(child)].nextSibling) {
            const Node& at = trie.m_nodes[std::size_t(child)];
            const int d = depth + 1;
            letters[std::size_t(d)] = at.letter;
            const int smallest = nextRow(typed, row(d - 1), d >= 2 ? row(d - 2) : nullptr, row(d), d, at.letter,
                                         d >= 2 ? letters[std::size_t(d - 1)] : 0);
            const int whole = row(d)[typed.size()];
            // When open, this holds the fewest edits from the typed word to any beginning of the
            // path, the path itself included; budget + 1 keeps it from ever counting otherwise.
            const int begun = open ? std::min(beginning, whole) : budget + 1;
            // A word ending here is reported with the better of its whole-word and beginning
            // edits.
            if (at.word >= 0 && std::min(whole, begun) <= budget)
                visit(at.word, std::min(whole, begun));
            // The walk goes on down while some cell of the row is still within the budget.
            if (smallest <= budget && d < deepest) {
                children(child, d, begun);
            } else if (begun <= budget) {
                // Every longer word begins within the budget, and no longer one is nearer as a whole.
                trie.forEachBelow(child, [&](int id) {
                    if (id != at.word)
                        visit(id, begun);
                });
            }
        }
    }
};

// Node 0 is the root: it has no letter and at first no word.
WordTrie::WordTrie()
    : m_nodes(1)
{
}

int WordTrie::childOf(int node, char16_t letter) const
{
    for (int child = m_nodes[std::size_t(node)].firstChild; child >= 0; child = m_nodes[std::size_t(child)].nextSibling) {
        if (m_nodes[std::size_t(child)].letter == letter)
            return child;
        // Children are sorted by letter, so a larger letter means the one sought is not there.
        if (m_nodes[std::size_t(child)].letter > letter)
            break;
    }
    return -1;
}

int WordTrie::nodeOf(const QString& word) const
{
    // An empty word leads to the root.
    int node = 0;
    for (const QChar c : word) {
        node = childOf(node, c.unicode());
        if (node < 0)
            return -1;
    }
    return node;
}

int WordTrie::insert(const QString& word)
{
    int node = 0;
    for (const QChar c : word) {
        const char16_t letter = c.unicode();
        // The children are kept in the order of their letters.
        int before = -1;
        int child = m_nodes[std::size_t(node)].firstChild;
        while (child >= 0 && m_nodes[std::size_t(child)].letter < letter) {
            before = child;
            child = m_nodes[std::size_t(child)].nextSibling;
        }
        // The new node goes between `before` and `child`, which keeps the letter order that
        // childOf relies on.
        if (child < 0 || m_nodes[std::size_t(child)].letter != letter) {
            Node added;
            added.letter = letter;
            added.nextSibling = child;
            const int at = int(m_nodes.size());
            m_nodes.push_back(added);
            if (before < 0)
                m_nodes[std::size_t(node)].firstChild = at;
            else
                m_nodes[std::size_t(before)].nextSibling = at;
            child = at;
        }
        node = child;
    }
    // A word already present keeps its number; only a new word gets text, a start and triples.
    if (m_nodes[std::size_t(node)].word < 0) {
        const std::int32_t id = std::int32_t(m_starts.size());
        m_nodes[std::size_t(node)].word = id;
        m_starts.push_back(std::int32_t(m_text.size()));
        const std::u16string_view added = viewOf(word);
        m_text += added;
        for (std::size_t at = 0; at + 3 <= added.size(); ++at) {
            std::vector<std::int32_t>& words = m_wordsOfTriple[tripleAt(added, at)];
            // Numbers only grow, so checking the last entry lists a word once per triple even when
            // the triple repeats inside it.
            if (words.empty() || words.back() != id)
                words.push_back(id);
        }
    }
    return m_nodes[std::size_t(node)].word;
}

int WordTrie::find(const QString& word) const
{
    const int node = nodeOf(word);
    // Also -1 where the node exists only as the beginning of longer words.
    return node < 0 ? -1 : m_nodes[std::size_t(node)].word;
}

std::u16string_view WordTrie::view(int id) const
{
    const std::size_t start = std::size_t(m_starts[std::size_t(id)]);
    // A word ends where the next one starts; the last word ends at the end of m_text.
    const std::size_t end = std::size_t(id) + 1 < m_starts.size() ? std::size_t(m_starts[std::size_t(id) + 1]) : m_text.size();
    return std::u16string_view(m_text).substr(start, end - start);
}

QString WordTrie::word(int id) const
{
    const std::u16string_view text = view(id);
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

void WordTrie::forEachBelow(int node, const std::function<void(int id)>& visit) const
{
    // Depth-first with an explicit stack, the node itself first; the words do not come out in
    // alphabetical order.
    std::vector<int> stack{node};
    while (!stack.empty()) {
        const Node& at = m_nodes[std::size_t(stack.back())];
        stack.pop_back();
        if (at.word >= 0)
            visit(at.word);
        for (int child = at.firstChild; child >= 0; child = m_nodes[std::size_t(child)].nextSibling)
            stack.push_back(child);
    }
}

void WordTrie::forEachWithPrefix(const QString& prefix, const std::function<void(int id, bool exact)>& visit) const
{
    const int node = nodeOf(prefix);
    if (node < 0)
        return;
    const int exact = m_nodes[std::size_t(node)].word;
    // An empty prefix reaches the root and lists every word.
    forEachBelow(node, [&](int id) { visit(id, id == exact); });
}

void WordTrie::forEachContaining(const QString& part, const std::function<void(int id)>& visit) const
{
    const std::u16string_view needle = viewOf(part);
    // A part under three letters has no triple to narrow by, so every word is scanned.
    if (needle.size() < 3) {
        for (int id = 0; id < wordCount(); ++id) {
            if (view(id).find(needle) != std::u16string_view::npos)
                visit(id);
        }
        return;
    }
    // The words holding the part's rarest run of three letters are the only
    // ones that may hold the part.
    const std::vector<std::int32_t>* fewest = nullptr;
    for (std::size_t at = 0; at + 3 <= needle.size(); ++at) {
        const auto words = m_wordsOfTriple.find(tripleAt(needle, at));
        // If no word holds one of the part's triples, no word can hold the whole part.
        if (words == m_wordsOfTriple.end())
            return;
        if (!fewest || words->second.size() < fewest->size())
            fewest = &words->second;
    }
    // The rarest list only gives candidates: each word is still checked for the whole part, in
    // number order.
    for (const std::int32_t id : *fewest) {
        if (view(id).find(needle) != std::u16string_view::npos)
            visit(id);
    }
}

void WordTrie::forEachWithin(const QString& typed, int budget, bool open,
                             const std::function<void(int id, int edits)>& visit) const
{
    if (typed.isEmpty() || budget <= 0)
        return;
    // Depths run from 0 to typed.size() + budget, one row each, matching the cut-off in
    // Walk::children.
    const std::size_t depths = std::size_t(typed.size()) + std::size_t(budget) + 1;
    Walk walk{*this, viewOf(typed), budget, open, visit,
              std::vector<int>(depths * (std::size_t(typed.size()) + 1)), std::vector<char16_t>(depths + 1)};
    // Row 0 compares the empty path with the typed word's first j letters, which costs j
    // insertions.
    for (int j = 0; j <= int(typed.size()); ++j)
        walk.rows[std::size_t(j)] = j;
    // An empty beginning is typed.size() edits away from the typed word, so `begun` starts there
    // when open.
    walk.children(0, 0, open ? int(typed.size()) : budget + 1);
}

int editDistance(const QString& typed, const QString& word, int budget, bool open)
{
    const std::u16string_view t = viewOf(typed);
    const std::size_t width = t.size() + 1;
    // Only three rows are kept: the current one and the two that the swap test needs.
    std::vector<int> rows(width * 3);
    int* twoAbove = rows.data();
    int* above = rows.data() + width;
    int* row = rows.data() + 2 * width;
    for (std::size_t j = 0; j < width; ++j)
        above[j] = int(j);
    int beginning = open ? int(t.size()) : budget + 1;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const int smallest = nextRow(t, above, i > 0 ? twoAbove : nullptr, row, int(i + 1), word[i].unicode(),
                                     i > 0 ? word[i - 1].unicode() : 0);
        if (open)
            beginning = std::min(beginning, row[t.size()]);
        // The rows rotate: the oldest buffer becomes the next row to write, so no memory is
        // allocated per letter.
        std::swap(twoAbove, above);
        std::swap(above, row);
        // No cell is within the budget, so the result is the best beginning seen so far, or budget
        // + 1.
        if (smallest > budget)
            return std::min(budget + 1, beginning);
    }
    // For typed "лен" and word "ленина" with a budget of 2: when open, the third letter's row ends
    // in 0, so the result is 0; when not open, the extra letters push every cell to 3 and the
    // result is 3.
    return std::min({budget + 1, beginning, above[t.size()]});
}
