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
class OrganisationSearch : public SearchSource {
public:
    explicit OrganisationSearch(const QString& bussinesDbPath);
    ~OrganisationSearch() override;

    std::vector<SearchHit> search(const TypedQuery& query, int most) override;
    QString name() const override;

private:
    QString m_path;
    std::optional<NamedHits> m_organisations;
};
