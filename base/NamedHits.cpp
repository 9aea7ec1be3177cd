#include "base/NamedHits.h"

#include "base/LetterCase.h"
#include "base/TypedQuery.h"

#include <algorithm>
#include <tuple>

NamedHits::NamedHits() = default;
NamedHits::~NamedHits() = default;
NamedHits::NamedHits(NamedHits&&) noexcept = default;
NamedHits& NamedHits::operator=(NamedHits&&) noexcept = default;

NamedHits::NamedHits(std::vector<Row> rows, bool romanise)
{
    // A separator below every character of a title: "Памятник" before
    // "Памятник в честь…", whatever their keys.
    for (Row& row : rows)
        row.hit.order = foldedForSearch(row.hit.title) + QChar(0x1f) + row.hit.key;
    // The index gives equally good rows in the order of their numbers: the
    // rows are numbered in the order the list ties them in.
    std::vector<int> sorted(rows.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = int(i);
    std::stable_sort(sorted.begin(), sorted.end(), [&rows](int a, int b) {
        const SearchHit& x = rows[std::size_t(a)].hit;
        const SearchHit& y = rows[std::size_t(b)].hit;
        return std::tie(x.order, x.key) < std::tie(y.order, y.key);
    });
    m_hits.reserve(rows.size());
    m_numbers.reserve(rows.size());
    for (const int from : sorted) {
        Row& row = rows[std::size_t(from)];
        const int item = int(m_hits.size());
        m_names.add(item, row.name, row.extraWords, romanise);
        if (!row.number.isEmpty())
            m_byNumber.push_back(item);
        m_hits.push_back(std::move(row.hit));
        m_numbers.push_back(std::move(row.number));
    }
    std::sort(m_byNumber.begin(), m_byNumber.end(), [this](int a, int b) {
        return std::tie(m_numbers[std::size_t(a)], a) < std::tie(m_numbers[std::size_t(b)], b);
    });
}

SearchHit NamedHits::hitOf(int row, MatchLevel level, int cost) const
{
    SearchHit hit = m_hits[std::size_t(row)];
    hit.level = level;
    hit.cost = cost;
    return hit;
}

std::vector<SearchHit> NamedHits::find(const TypedQuery& query, int most) const
{
    std::vector<SearchHit> hits;
    if (most <= 0)
        return hits;
    if (!query.words.empty())
        hits = byWords(query, most);
    else if (!query.digits.isEmpty())
        hits = byNumber(query.digits, most);
    if (query.corrected) {
        // Every hit of the other layout is corrected; among them, a whole
        // word still ranks before a beginning, and so on, as they were found.
        for (SearchHit& hit : hits) {
            hit.cost += int(hit.level) * kCostOfALevel;
            hit.level = MatchLevel::Corrected;
            hit.readAs = query.text;
        }
    }
    return hits;
}

std::vector<SearchHit> NamedHits::byWords(const TypedQuery& query, int most) const
{
    // Rows without numbers are found by the words alone ("Больница 2"); rows
    // with numbers keep those whose number begins with the digits typed.
    const QString digits = m_byNumber.empty() ? QString() : query.digits;
    const int asked = digits.isEmpty() ? most : size();
    std::vector<WordIndex::Hit> found = m_names.find(query.words, query.lastWordOpen, asked);
    if (!digits.isEmpty()) {
        std::vector<WordIndex::Hit> kept;
        for (WordIndex::Hit hit : found) {
            const QString& number = m_numbers[std::size_t(hit.item)];
            if (!number.startsWith(digits))
                continue;
            if (number.size() > digits.size())
                hit.level = std::max(hit.level, MatchLevel::Prefix);
            kept.push_back(hit);
        }
        std::stable_sort(kept.begin(), kept.end(), [](const WordIndex::Hit& a, const WordIndex::Hit& b) {
            return std::tie(a.level, a.cost, a.item) < std::tie(b.level, b.cost, b.item);
        });
        if (int(kept.size()) > most)
            kept.resize(std::size_t(most));
        found = std::move(kept);
    }
    std::vector<SearchHit> hits;
    hits.reserve(found.size());
    for (const WordIndex::Hit& hit : found)
        hits.push_back(hitOf(hit.item, hit.level, hit.cost));
    return hits;
}

std::vector<SearchHit> NamedHits::byNumber(const QString& digits, int most) const
{
    const auto numberOf = [this](int row) -> const QString& { return m_numbers[std::size_t(row)]; };
    const auto first = std::lower_bound(m_byNumber.begin(), m_byNumber.end(), digits,
                                        [&](int row, const QString& d) { return numberOf(row) < d; });
    // Numbers are digits alone: those that begin with `digits` sort below
    // `digits` followed by the character after '9'.
    const QString beyond = digits + QLatin1Char(':');
    const auto last = std::lower_bound(first, m_byNumber.end(), beyond,
                                       [&](int row, const QString& d) { return numberOf(row) < d; });
    // The whole number first (those lie at the range's start, by row), then
    // the numbers it begins, by row.
    auto whole = first;
    while (whole != last && numberOf(*whole).size() == digits.size())
        ++whole;
    std::vector<int> rows(first, last);
    const auto prefixStart = rows.begin() + (whole - first);
    const auto wanted = rows.begin() + std::min<std::ptrdiff_t>(most, std::ptrdiff_t(rows.size()));
    if (wanted > prefixStart)
        std::partial_sort(prefixStart, wanted, rows.end());
    std::vector<SearchHit> hits;
    for (auto row = rows.begin(); row != wanted; ++row)
        hits.push_back(hitOf(*row, row < prefixStart ? MatchLevel::Exact : MatchLevel::Prefix, 0));
    return hits;
}
