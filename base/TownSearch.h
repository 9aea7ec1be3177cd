#pragma once

#include "base/SearchHit.h"
#include "base/SearchWords.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class SearchSource;

// What the search box lists for a typed text.
struct SearchResults {
    // Grouped by kind in SearchKind's order; in a kind, best first (level,
    // then cost, then order); at most the `most` asked for of each kind.
    std::vector<SearchHit> hits;
    // How many hits of each kind were found (the heading's count), by
    // SearchKind's number: at most TownSearch::kCounted; more where
    // `countedMore` says so.
    int counts[kSearchKinds] = {};
    bool countedMore[kSearchKinds] = {};
    // Where the list shows what a correction read: "Ленина 38" for
    // "Показаны результаты для «Ленина 38»"; empty where the text was read as typed.
    QString readAs;
    // The sources that could not be read, as the list says it: "Справочник не
    // удалось прочитать: <the store's message>"; the others still answer.
    QStringList failures;
};

// The one search of everything the navigator knows, shared by the search box
// and the route window's fields: the typed text is read once (every reading
// of it: as typed, the other layout), every source is asked for each
// reading, and the hits are merged, ranked and grouped. Exact before prefix
// before substring before corrected; a kind the text asks for by its word
// ("ул.", "аптека") first among equals. The same text gives the same list.
//
// The sources are made when the search is first asked (nothing is read at
// start-up), on the thread that asks; the search is used on one thread.
class TownSearch {
public:
    using Sources = std::function<std::vector<std::unique_ptr<SearchSource>>()>;

    // How many hits of a kind are counted for its heading: the sources are
    // asked for one more, so that the list can say there are more than that.
    static constexpr int kCounted = 20;

    explicit TownSearch(Sources sources);
    ~TownSearch();
    TownSearch(const TownSearch&) = delete;
    TownSearch& operator=(const TownSearch&) = delete;

    SearchResults search(const QString& typed, int mostOfEachKind);

private:
    Sources m_makeSources;
    std::vector<std::unique_ptr<SearchSource>> m_sources;
    bool m_made = false;
    SearchWords m_words;
};
