#include "base/TownSearch.h"

#include "base/AppError.h"
#include "base/SearchSource.h"
#include "base/TypedQuery.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// The rank of a hit among those of its kind: level, cost, then its order, so
// that the same text always gives the same list.
bool betterHit(const SearchHit& a, const SearchHit& b)
{
    return std::tie(a.level, a.cost, a.order, a.key) < std::tie(b.level, b.cost, b.order, b.key);
}

// A source's name at the start of a line: "Справочник".
QString capitalised(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

} // namespace

TownSearch::TownSearch(Sources sources) : m_makeSources(std::move(sources)) {}

TownSearch::~TownSearch() = default;

SearchResults TownSearch::search(const QString& typed, int mostOfEachKind)
{
    SearchResults results;
    if (!m_made) {
        m_words = SearchWords::load();
        m_sources = m_makeSources();
        m_made = true;
    }
    const std::vector<TypedQuery> readings = readTyped(typed, m_words);
    if (readings.empty() || mostOfEachKind <= 0)
        return results;

    // Every reading asked of every source; a thing found by two readings is
    // listed once, as the better one found it.
    std::map<std::pair<int, QString>, SearchHit> found;
    for (const std::unique_ptr<SearchSource>& source : m_sources) {
        try {
            for (const TypedQuery& reading : readings) {
                for (SearchHit& hit : source->search(reading, std::max(mostOfEachKind, kCounted + 1))) {
                    if (reading.corrected) {
                        hit.level = MatchLevel::Corrected;
                        if (hit.readAs.isEmpty())
                            hit.readAs = reading.text;
                    }
                    const std::pair<int, QString> id{int(hit.kind), hit.key};
                    const auto seen = found.find(id);
                    if (seen == found.end())
                        found.emplace(id, std::move(hit));
                    else if (betterHit(hit, seen->second))
                        seen->second = std::move(hit);
                }
            }
        } catch (const AppError& error) {
            // One table that cannot be read does not silence the others.
            results.failures.append(
                QStringLiteral("%1 не удалось прочитать: %2").arg(capitalised(source->name()), error.message()));
        }
    }

    std::vector<std::vector<SearchHit>> byKind(kSearchKinds);
    for (auto& [id, hit] : found)
        byKind[std::size_t(id.first)].push_back(std::move(hit));
    for (std::vector<SearchHit>& hits : byKind) {
        std::sort(hits.begin(), hits.end(), betterHit);
        const std::size_t kind = std::size_t(&hits - byKind.data());
        results.counts[kind] = std::min(int(hits.size()), std::max(mostOfEachKind, kCounted));
        results.countedMore[kind] = int(hits.size()) > results.counts[kind];
        if (int(hits.size()) > mostOfEachKind)
            hits.resize(std::size_t(mostOfEachKind));
    }

    // The groups in the kinds' order, but the kind the text asks for by its
    // word first ("аптека", "ул."), and a house whose number its street has
    // (found as well as the street) before the street; then the groups whose
    // best hit is better (its level, then its cost: a name that begins with
    // the word typed before one that holds it further on).
    const bool numbered = !readings.front().numbers.empty();
    std::optional<SearchKind> asked = readings.front().askedKind;
    // "ул. Ленина, 38" asks for the house.
    if (asked == SearchKind::Street && numbered)
        asked = SearchKind::House;
    const std::vector<SearchHit>& streets = byKind[std::size_t(SearchKind::Street)];
    const MatchLevel bestStreet = streets.empty() ? MatchLevel::None : streets.front().level;
    std::vector<int> order;
    for (int kind = 0; kind < kSearchKinds; ++kind) {
        if (!byKind[std::size_t(kind)].empty())
            order.push_back(kind);
    }
    const auto groupRank = [&](int kind) {
        const SearchHit& best = byKind[std::size_t(kind)].front();
        const bool lifted = (asked && int(*asked) == kind)
                            || (numbered && SearchKind(kind) == SearchKind::House && best.level <= bestStreet);
        return std::make_tuple(!lifted, best.level, best.cost, kind);
    };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return groupRank(a) < groupRank(b); });
    for (const int kind : order) {
        for (SearchHit& hit : byKind[std::size_t(kind)])
            results.hits.push_back(std::move(hit));
    }
    if (!results.hits.empty() && results.hits.front().level == MatchLevel::Corrected)
        results.readAs = results.hits.front().readAs;
    return results;
}
