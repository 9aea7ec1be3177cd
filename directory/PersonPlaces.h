#pragma once

#include "base/PlaceSource.h"

#include <functional>

class TableStore;

// The subscribers of the phone directory as places a route goes to: each by
// its name ("Абрамов В.И.") and by its phone number ("42160"), at its
// record's address. The store is asked at each keystroke for the first records
// whose name or number begins with the text, so that a directory of any size
// answers at once; nothing is read ahead.
class PersonPlaces : public PlaceSource {
public:
    // The store as the phone directory has opened it (throws its error).
    explicit PersonPlaces(std::function<TableStore&()> store);

    std::vector<PlaceMatch> placesMatching(const QString& folded, int most) const override;

private:
    std::function<TableStore&()> m_store;
};
