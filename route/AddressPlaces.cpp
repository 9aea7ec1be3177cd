/*
 * Builds the places that a folded text names as an address, from the address reader and the street
 * catalogue. The constructor turns each catalogue street into a street place once. After that,
 * placesMatching puts the house the text reads as (or the houses nearest to a number its street
 * lacks) ahead of the streets, and the streets fill what is left of the limit.
 */
#include "route/AddressPlaces.h"

#include "base/AddressReader.h"
#include "base/HouseAddress.h"
#include "base/HouseTable.h"
#include "base/LetterCase.h"
#include "base/StreetCatalogue.h"
#include "base/NearestHouses.h"
#include "route/PlaceFinder.h"

AddressPlaces::AddressPlaces(const AddressReader& reader, const StreetCatalogue& streets)
    : m_reader(reader), m_streets(streets)
{
    std::vector<PlaceMatch> places;
    for (const StreetRow& row : streets.rows()) {
        const QString address = streetInAddress(row);
        // Title and address are both the street as an address writes it. Its names are the bare
        // street name and that same text, so either one names it.
        places.push_back({PlaceKind::Street, address, address, {row.name, address}});
    }
    m_streetPlaces = PlaceList(std::move(places));
}

std::vector<PlaceMatch> AddressPlaces::placesMatching(const QString& folded, int most) const
{
    std::vector<PlaceMatch> places;
    // Empty text or no room returns an empty list without reading the text.
    if (folded.isEmpty() || most <= 0)
        return places;
    const AddressReading reading = m_reader.read(folded);
    if (reading.found == AddressFound::House) {
        const QString address = houseAddress(*reading.house, m_streets);
        places.push_back({PlaceKind::Address, address, address, {}});
    } else if (reading.found == AddressFound::Street && !reading.parts.number.isEmpty()) {
        // A number the street lacks: its houses nearest to it instead.
        const int offered = std::min(most, kNearestHouses);
        for (const House* house : nearestHouses(m_reader.houses(), reading.street->street, reading.parts.number, offered)) {
            const QString address = houseAddress(*house, m_streets);
            places.push_back({PlaceKind::Address, address, address, {}});
        }
    }
    // Streets are asked only for the room left over. With most 10 and four houses already found,
    // the street list is asked for 6.
    for (PlaceMatch& street : m_streetPlaces.placesMatching(folded, most - int(places.size())))
        places.push_back(std::move(street));
    return places;
}
