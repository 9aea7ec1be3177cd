#pragma once

#include "base/SearchSource.h"
#include "base/WordIndex.h"

#include <memory>

class TownTables;

// The streets and houses of the town as the search finds them: an address the
// one address reader reads (every form it knows) is that house, or that street
// with its houses nearest to a number it lacks; otherwise the streets whose
// names the typed words match (a word's beginning, inside, a typo, the name in
// Latin letters), with the house of the typed number on each.
class StreetSearch : public SearchSource {
public:
    explicit StreetSearch(TownTables& town);
    ~StreetSearch() override;

    std::vector<SearchHit> search(const TypedQuery& query, int most) override;
    QString name() const override;

private:
    TownTables& m_town;
    // The catalogue's names by their words, made when first asked.
    std::unique_ptr<WordIndex> m_names;
};
