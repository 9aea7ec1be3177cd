#pragma once

#include "base/PlaceList.h"

class AddressReader;
class StreetCatalogue;

// The places a typed text names as an address: the house the address reader
// reads in it (or, for a number its street lacks, the street's houses nearest
// to it), and the streets whose names begin with it or hold it ("лен"
// offers ул. Ленина). Keeps references to the reader and the catalogue.
class AddressPlaces : public PlaceSource {
public:
    AddressPlaces(const AddressReader& reader, const StreetCatalogue& streets);

    std::vector<PlaceMatch> placesMatching(const QString& folded, int most) const override;

private:
    const AddressReader& m_reader;
    const StreetCatalogue& m_streets;
    // Each street by its name and by its name with its kind.
    PlaceList m_streetPlaces;
};
