#pragma once

#include "base/PlaceSource.h"

// A source of places held in memory: the landmarks, the organisations. Small
// tables, looked through whole at each keystroke.
class PlaceList : public PlaceSource {
public:
    PlaceList() = default;
    // The places' names are folded for search here.
    explicit PlaceList(std::vector<PlaceMatch> places);

    const std::vector<PlaceMatch>& places() const { return m_places; }
    std::vector<PlaceMatch> placesMatching(const QString& folded, int most) const override;

private:
    std::vector<PlaceMatch> m_places;
};
