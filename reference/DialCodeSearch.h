#pragma once

#include "base/NamedHits.h"
#include "base/SearchSource.h"

#include <optional>

// The city dialling codes of GOROD.DB as the search finds them: a town by the
// words of its name, a typo of them and their Latin spelling, and by the
// digits of its code (its beginning; the whole code is an exact match).
// Listed as "Алейск, 38553", where it lies as its region (the heading row
// above it), identified by its row id, by which the codes window finds the row
// again. The table is read once, when first asked, on the asking thread over
// a read-only connection of this source's own; the heading rows are regions,
// not codes, and are not found themselves.
class DialCodeSearch : public SearchSource {
public:
    explicit DialCodeSearch(const QString& gorodDbPath);
    ~DialCodeSearch() override;

    std::vector<SearchHit> search(const TypedQuery& query, int most) override;
    QString name() const override;

private:
    QString m_path;
    std::optional<NamedHits> m_codes;
};
