#pragma once

#include "DirectoryFixture.h"

#include "base/SearchWords.h"
#include "base/TypedQuery.h"
#include "directory/PersonSearch.h"

#include <QStringList>

#include <algorithm>

// Helpers of the tests of the directory's search: a typed text asked of the
// source reading by reading, as the town search asks every source, and the
// hits merged in its order.
namespace PersonSearchFixture {

inline const SearchWords& searchWords()
{
    static const SearchWords words = SearchWords::load();
    return words;
}

inline bool better(const SearchHit& a, const SearchHit& b)
{
    if (a.level != b.level)
        return a.level < b.level;
    if (a.cost != b.cost)
        return a.cost < b.cost;
    return a.order < b.order;
}

// Every reading of the text, the hits of each, a record once (by its best).
inline std::vector<SearchHit> searchTyped(PersonSearch& source, const QString& typed, int most = 10)
{
    std::vector<SearchHit> hits;
    for (const TypedQuery& query : readTyped(typed, searchWords())) {
        for (SearchHit& hit : source.search(query, most))
            hits.push_back(std::move(hit));
    }
    std::sort(hits.begin(), hits.end(), better);
    std::vector<SearchHit> unique;
    for (SearchHit& hit : hits) {
        if (std::none_of(unique.begin(), unique.end(), [&hit](const SearchHit& u) { return u.key == hit.key; }))
            unique.push_back(std::move(hit));
    }
    return unique;
}

inline QStringList titlesOf(const std::vector<SearchHit>& hits)
{
    QStringList titles;
    for (const SearchHit& hit : hits)
        titles << hit.title;
    return titles;
}

inline QString levelName(MatchLevel level)
{
    switch (level) {
    case MatchLevel::Exact:
        return QStringLiteral("exact");
    case MatchLevel::Prefix:
        return QStringLiteral("prefix");
    case MatchLevel::Substring:
        return QStringLiteral("substring");
    case MatchLevel::Corrected:
        return QStringLiteral("corrected");
    case MatchLevel::None:
        break;
    }
    return QStringLiteral("none");
}

} // namespace PersonSearchFixture
