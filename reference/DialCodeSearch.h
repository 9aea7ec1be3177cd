#pragma once

#include "base/NamedHits.h"
#include "base/SearchSource.h"

#include <QDateTime>

#include <optional>
#include <utility>

// The city dialling codes of GOROD.DB as the search finds them: a town by the
// words of its name, a typo of them and their Latin spelling, and by the
// digits of its code (its beginning; the whole code is an exact match).
// Listed as "Алейск, 38553", where it lies as its region (the heading row
// above it), identified by its row id, by which the codes window finds the row
// again. The table is read when first asked, and again once the file has
// changed (the codes window writes it), on the asking thread over a read-only
// connection of this source's own; the heading rows are regions, not codes,
// and are not found themselves.
class DialCodeSearch : public SearchSource {
public:
    explicit DialCodeSearch(const QString& gorodDbPath);
    ~DialCodeSearch() override;

    std::vector<SearchHit> search(const TypedQuery& query, int most) override;
    QString name() const override;

private:
    QString m_path;
    // The file's time and size when it was read.
    std::pair<QDateTime, qint64> m_readState;
    std::optional<NamedHits> m_codes;
};
