#pragma once

#include "base/SearchHit.h"

#include <vector>

struct TypedQuery;

// One kind of thing the search box finds (the streets and houses, the
// subscribers, the organisations, the landmarks, the postal indices, the city
// codes). A source is made and asked on one thread; it reads its table when
// first asked, and throws AppError where the table cannot be read.
class SearchSource {
public:
    virtual ~SearchSource() = default;
    // The hits for one reading of the typed text, at most `most` of each kind
    // it finds, best first. A reading with `corrected` set makes every hit
    // MatchLevel::Corrected with readAs = the reading's text.
    virtual std::vector<SearchHit> search(const TypedQuery& query, int most) = 0;
    // How the list names the source where it failed: "справочник".
    virtual QString name() const = 0;
};
