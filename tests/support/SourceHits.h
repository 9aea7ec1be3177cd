#pragma once

#include "base/SearchSource.h"
#include "base/SearchWords.h"
#include "base/TypedQuery.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <tuple>
#include <vector>

// The rank of a hit among those of its kind: level, cost, then its order and
// key, as the search box lists them.
inline bool rankedBefore(const SearchHit& a, const SearchHit& b)
{
    return std::tie(a.level, a.cost, a.order, a.key) < std::tie(b.level, b.cost, b.order, b.key);
}

// What one source lists for a typed text, as the search box asks it: every
// reading of the text (as typed, the other layout), a thing found by two of
// them kept as the better one found it, best first, at most `most`. The
// source's own marks are kept as it gave them (a corrected reading's hits are
// the source's to mark).
inline std::vector<SearchHit> sourceHits(SearchSource& source, const QString& typed, const SearchWords& words,
                                         int most = 10)
{
    std::vector<SearchHit> hits;
    for (const TypedQuery& reading : readTyped(typed, words)) {
        for (SearchHit& hit : source.search(reading, most)) {
            const auto same = std::find_if(hits.begin(), hits.end(),
                                           [&](const SearchHit& h) { return h.kind == hit.kind && h.key == hit.key; });
            if (same == hits.end())
                hits.push_back(std::move(hit));
            else if (rankedBefore(hit, *same))
                *same = std::move(hit);
        }
    }
    std::sort(hits.begin(), hits.end(), rankedBefore);
    if (int(hits.size()) > most)
        hits.resize(std::size_t(most));
    return hits;
}

inline QString levelName(MatchLevel level)
{
    static const char* const names[] = {"exact", "prefix", "substring", "corrected", "none"};
    return QString::fromLatin1(names[int(level)]);
}

// A hit as a failing comparison shows it.
inline QString describedHit(const SearchHit& hit)
{
    return QStringLiteral("%1 | %2 | %3 | read as «%4»").arg(hit.title, hit.where, levelName(hit.level), hit.readAs);
}

// The hits a source's answer to one reading must keep to whatever it found:
// at most `most`, of the source's kind, best first, the order of each its
// folded title and key.
inline void checkAnswerShape(const std::vector<SearchHit>& hits, SearchKind kind, int most)
{
    QVERIFY(int(hits.size()) <= most);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        QCOMPARE(hits[i].kind, kind);
        if (i > 0)
            QVERIFY2(!rankedBefore(hits[i], hits[i - 1]), qPrintable(describedHit(hits[i])));
    }
}
