#pragma once

#include "base/NamedHits.h"
#include "base/SearchSource.h"

#include <optional>

class TownTables;

// The landmarks as the search finds them: by the words of the caption ("Банк
// «Тальвинский»"), a typo of them, their Latin spelling, and the categories
// they belong to ("больница", "почта"); each at the address of its house,
// identified by its code. The tables are read when first asked.
class LandmarkSearch : public SearchSource {
public:
    explicit LandmarkSearch(TownTables& town);
    ~LandmarkSearch() override;

    std::vector<SearchHit> search(const TypedQuery& query, int most) override;
    QString name() const override;

private:
    TownTables& m_town;
    std::optional<NamedHits> m_landmarks;
};
