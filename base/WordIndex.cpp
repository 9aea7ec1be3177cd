#include "base/WordIndex.h"

#include "base/LetterCase.h"
#include "base/Romaniser.h"
#include "base/WordTrie.h"

#include <algorithm>
#include <cstdint>

namespace {

bool hasDigit(QStringView word)
{
    for (const QChar c : word) {
        if (c.isDigit())
            return true;
    }
    return false;
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// How one typed word matched one word of the index, packed so that a smaller
// code is a better match: the level, then the typos.
using MatchCode = std::uint8_t;
constexpr MatchCode kNoMatch = 0xFF;
constexpr MatchCode codeOf(MatchLevel level, int typos) { return MatchCode(int(level) * 4 + typos); }
constexpr MatchLevel levelOf(MatchCode code) { return MatchLevel(code / 4); }
constexpr int typosOf(MatchCode code) { return code % 4; }

// Where a typed word may go in a name: one of the name's words, at its
// position, matched at a code.
struct Place {
    int position;
    MatchCode code;
};

// The best assignment of typed words to distinct words of one name: the worst
// level, then typos and words out of order. A search with a budget of steps:
// a text of many short words cannot make it run long.
struct Assignment {
    const std::vector<std::vector<Place>>& places;
    std::vector<int> chosen;
    std::vector<char> used;
    int steps = 0;
    bool found = false;
    MatchLevel bestLevel = MatchLevel::None;
    int bestCost = 0;

    static constexpr int kMostSteps = 2000;

    void search(std::size_t word, MatchLevel worst, int typos)
    {
        // Past the budget the best found so far stands; a name that no
        // assignment was found for by then is not counted a match.
        if (++steps > kMostSteps)
            return;
        if (found && (worst > bestLevel || (worst == bestLevel && typos >= bestCost)))
            return;
        if (word == places.size()) {
            int inversions = 0;
            for (std::size_t a = 0; a < chosen.size(); ++a) {
                for (std::size_t b = a + 1; b < chosen.size(); ++b)
                    inversions += chosen[a] > chosen[b];
            }
            // A name that begins with the first word typed comes before one
            // that holds it further on: "больн" is Больница before Городская
            // больница.
            const int cost = typos + inversions + (chosen.empty() || chosen[0] == 0 ? 0 : 1);
            if (!found || worst < bestLevel || (worst == bestLevel && cost < bestCost)) {
                found = true;
                bestLevel = worst;
                bestCost = cost;
            }
            return;
        }
        for (const Place& place : places[word]) {
            if (used[std::size_t(place.position)])
                continue;
            used[std::size_t(place.position)] = 1;
            chosen[word] = place.position;
            search(word + 1, std::max(worst, levelOf(place.code)), typos + typosOf(place.code));
            used[std::size_t(place.position)] = 0;
        }
    }
};

} // namespace

int typoBudget(const QString& word)
{
    if (hasDigit(word))
        return 0;
    if (word.size() >= 8)
        return 2;
    if (word.size() >= 4)
        return 1;
    return 0;
}

MatchLevel wordMatch(const QString& typed, const QString& word, bool open, int* typos)
{
    if (typos)
        *typos = 0;
    if (typed.isEmpty())
        return MatchLevel::None;
    if (typed == word)
        return MatchLevel::Exact;
    const bool digits = hasDigit(typed);
    // A number is read as typed: "38" is no beginning of "385" once it is
    // finished, and never a typo of "39".
    if (word.startsWith(typed) && (!digits || open))
        return MatchLevel::Prefix;
    if (digits)
        return MatchLevel::None;
    if (typed.size() >= 3 && word.contains(typed))
        return MatchLevel::Substring;
    const int budget = typoBudget(typed);
    if (budget == 0)
        return MatchLevel::None;
    const int edits = editDistance(typed, word, budget, open);
    if (edits > budget)
        return MatchLevel::None;
    if (typos)
        *typos = edits;
    return MatchLevel::Corrected;
}

std::vector<QString> searchWords(const QString& text)
{
    std::vector<QString> words;
    const QString folded = foldedForSearch(text);
    qsizetype i = 0;
    while (i < folded.size()) {
        while (i < folded.size() && !isWordCharacter(folded[i]))
            ++i;
        const qsizetype start = i;
        while (i < folded.size() && isWordCharacter(folded[i]))
            ++i;
        if (i > start)
            words.push_back(folded.mid(start, i - start));
    }
    return words;
}

struct WordIndex::Data {
    WordTrie trie;
    // Each name added: its item and its words (the trie's word numbers) with
    // their places in the name; a romanised form shares its word's place.
    std::vector<int> nameItem;
    std::vector<int> nameFirstWord; // into nameWords, one past the last name at the end
    std::vector<std::pair<int, int>> nameWords; // word number, position
    // The names each word of the trie is in, in the order they were added.
    std::vector<std::vector<int>> namesOfWord;
    std::unique_ptr<Romaniser> romaniser;

    void addWord(const QString& word, int name, int position)
    {
        const int id = trie.insert(word);
        if (std::size_t(id) >= namesOfWord.size())
            namesOfWord.resize(std::size_t(id) + 1);
        std::vector<int>& names = namesOfWord[std::size_t(id)];
        for (std::size_t i = std::size_t(nameFirstWord[std::size_t(name)]); i < nameWords.size(); ++i) {
            if (nameWords[i].first == id)
                return;
        }
        nameWords.emplace_back(id, position);
        if (names.empty() || names.back() != name)
            names.push_back(name);
    }

    // Every word of the index a typed word matches, by word number: the
    // code of its best match, kNoMatch for the rest.
    std::vector<MatchCode> matchesOf(const QString& typed, bool open) const;
};

std::vector<MatchCode> WordIndex::Data::matchesOf(const QString& typed, bool open) const
{
    std::vector<MatchCode> codes(std::size_t(trie.wordCount()), kNoMatch);
    const auto note = [&codes](int id, MatchCode code) {
        MatchCode& best = codes[std::size_t(id)];
        best = std::min(best, code);
    };
    if (typed.isEmpty())
        return codes;
    const bool digits = hasDigit(typed);
    if (!digits || open) {
        trie.forEachWithPrefix(typed, [&](int id, bool exact) {
            note(id, codeOf(exact ? MatchLevel::Exact : MatchLevel::Prefix, 0));
        });
    } else {
        const int id = trie.find(typed);
        if (id >= 0)
            note(id, codeOf(MatchLevel::Exact, 0));
    }
    if (digits)
        return codes;
    if (typed.size() >= 3)
        trie.forEachContaining(typed, [&](int id) { note(id, codeOf(MatchLevel::Substring, 0)); });
    const int budget = typoBudget(typed);
    if (budget > 0)
        trie.forEachWithin(typed, budget, open, [&](int id, int edits) { note(id, codeOf(MatchLevel::Corrected, edits)); });
    return codes;
}

WordIndex::WordIndex()
    : d(std::make_unique<Data>())
{
}

WordIndex::~WordIndex() = default;
WordIndex::WordIndex(WordIndex&&) noexcept = default;
WordIndex& WordIndex::operator=(WordIndex&&) noexcept = default;

void WordIndex::add(int item, const QString& name, const std::vector<QString>& extraWords, bool romanise)
{
    const int number = int(d->nameItem.size());
    d->nameItem.push_back(item);
    d->nameFirstWord.push_back(int(d->nameWords.size()));
    std::vector<QString> words = searchWords(name);
    for (const QString& extra : extraWords) {
        for (QString& word : searchWords(extra))
            words.push_back(std::move(word));
    }
    if (romanise && !d->romaniser)
        d->romaniser = std::make_unique<Romaniser>();
    for (std::size_t position = 0; position < words.size(); ++position) {
        d->addWord(words[position], number, int(position));
        if (romanise) {
            const QString romanised = d->romaniser->word(words[position]);
            if (!romanised.isEmpty() && romanised != words[position])
                d->addWord(romanised, number, int(position));
        }
    }
}

std::vector<WordIndex::Hit> WordIndex::find(const std::vector<QString>& typedWords, bool lastWordOpen, int most) const
{
    if (typedWords.empty() || most <= 0 || d->nameItem.empty())
        return {};
    const std::size_t typedCount = typedWords.size();
    std::vector<std::vector<MatchCode>> codes;
    codes.reserve(typedCount);
    // The typed word whose matches are in the fewest names leads: only its
    // names are looked at.
    std::size_t leader = 0;
    std::size_t leaderNames = SIZE_MAX;
    for (std::size_t i = 0; i < typedCount; ++i) {
        codes.push_back(d->matchesOf(foldedForSearch(typedWords[i]), lastWordOpen && i + 1 == typedCount));
        std::size_t names = 0;
        for (std::size_t id = 0; id < codes[i].size(); ++id) {
            if (codes[i][id] != kNoMatch)
                names += d->namesOfWord[id].size();
        }
        if (names == 0)
            return {};
        if (names < leaderNames) {
            leader = i;
            leaderNames = names;
        }
    }
    std::vector<int> candidates;
    candidates.reserve(leaderNames);
    for (std::size_t id = 0; id < codes[leader].size(); ++id) {
        if (codes[leader][id] != kNoMatch)
            candidates.insert(candidates.end(), d->namesOfWord[id].begin(), d->namesOfWord[id].end());
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    std::vector<Hit> hits;
    std::vector<std::vector<Place>> places(typedCount);
    const int nameCount = int(d->nameItem.size());
    for (const int name : candidates) {
        const int first = d->nameFirstWord[std::size_t(name)];
        const int end = name + 1 < nameCount ? d->nameFirstWord[std::size_t(name) + 1] : int(d->nameWords.size());
        bool everyWord = true;
        int positions = 0;
        for (std::size_t i = 0; i < typedCount && everyWord; ++i) {
            places[i].clear();
            for (int w = first; w < end; ++w) {
                const int id = d->nameWords[std::size_t(w)].first;
                const int position = d->nameWords[std::size_t(w)].second;
                positions = std::max(positions, position + 1);
                const MatchCode code = codes[i][std::size_t(id)];
                if (code == kNoMatch)
                    continue;
                // A romanised form shares its word's place: the better match counts.
                auto same = std::find_if(places[i].begin(), places[i].end(),
                                         [position](const Place& p) { return p.position == position; });
                if (same == places[i].end())
                    places[i].push_back({position, code});
                else
                    same->code = std::min(same->code, code);
            }
            everyWord = !places[i].empty();
        }
        if (!everyWord)
            continue;
        for (std::vector<Place>& wordPlaces : places) {
            std::sort(wordPlaces.begin(), wordPlaces.end(), [](const Place& a, const Place& b) {
                return a.code != b.code ? a.code < b.code : a.position < b.position;
            });
        }
        Assignment assignment{places, std::vector<int>(typedCount), std::vector<char>(std::size_t(positions), 0)};
        assignment.search(0, MatchLevel::Exact, 0);
        if (assignment.found)
            hits.push_back({d->nameItem[std::size_t(name)], assignment.bestLevel, assignment.bestCost});
    }
    const auto better = [](const Hit& a, const Hit& b) {
        if (a.level != b.level)
            return a.level < b.level;
        if (a.cost != b.cost)
            return a.cost < b.cost;
        return a.item < b.item;
    };
    std::sort(hits.begin(), hits.end(), better);
    // An item of several names is listed once, by its best.
    std::vector<Hit> unique;
    std::vector<int> seen;
    for (const Hit& hit : hits) {
        const auto at = std::lower_bound(seen.begin(), seen.end(), hit.item);
        if (at != seen.end() && *at == hit.item)
            continue;
        seen.insert(at, hit.item);
        unique.push_back(hit);
        if (int(unique.size()) == most)
            break;
    }
    return unique;
}

std::vector<QString> WordIndex::wordsMatching(const QString& typed, MatchLevel level, bool open, int most) const
{
    std::vector<QString> words;
    if (most <= 0 || level == MatchLevel::None)
        return words;
    const std::vector<MatchCode> codes = d->matchesOf(foldedForSearch(typed), open);
    for (std::size_t id = 0; id < codes.size(); ++id) {
        if (codes[id] != kNoMatch && levelOf(codes[id]) == level)
            words.push_back(d->trie.word(int(id)));
    }
    std::sort(words.begin(), words.end());
    if (int(words.size()) > most)
        words.resize(std::size_t(most));
    return words;
}
