#pragma once

#include "base/NamedHits.h"
#include "base/SearchSource.h"

#include <optional>

// The organisations of the enterprise directory (bussines.db) as the search
// finds them: by the words of the name, a typo of them, their Latin spelling,
// and the categories the name and the description belong to ("аптека",
// "больница", "вокзал"); each at the address of its "Адрес:" line, identified
// by its name. One without an address is found too (its address is empty).
// The table is read when first asked, on the asking thread, over a connection
// of this source's own.
class TownTables;

class OrganisationSearch : public SearchSource {
public:
    // With the town's tables, each address is written as the map writes it
    // (base/HitAddress.h); without them, as the description gives it.
    explicit OrganisationSearch(const QString& bussinesDbPath, TownTables* town = nullptr);
    ~OrganisationSearch() override;

    std::vector<SearchHit> search(const TypedQuery& query, int most) override;
    QString name() const override;

private:
    QString m_path;
    TownTables* m_town;
    std::optional<NamedHits> m_organisations;
};
