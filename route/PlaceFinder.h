#pragma once

#include "route/PlaceMatch.h"
#include "base/SearchHit.h"

#include <QPoint>
#include <QString>

#include <vector>

class AddressReader;
class TownSearch;

// How many houses a number a street lacks is offered instead of.
constexpr int kNearestHouses = 4;
class StreetCatalogue;
struct StreetRow;

// Where a route starts or ends, as a field of the route window names it.
struct PlaceEnd {
    bool found = false;
    // Why nothing was found, as the field shows it: "Адрес не найден: …".
    QString message;
    // Nothing was found because the text names several places: the
    // completion list tells them apart.
    bool several = false;
    // The map point the route leaves from or arrives at: a house's front, a
    // street's anchor, a point picked on the map.
    QPoint point;
    // The catalogue number of the street the point belongs to; 0 where any
    // street will do (a point picked on the map).
    int street = 0;
    // The address the route's last step names: "ул. Гагарина, 14".
    QString arrival;
    // The place as read, for the route's title: an address as the map writes
    // it ("ул. Гагарина, 14"), a landmark's caption, an organisation's name, a
    // subscriber's name with the house ("Абрамов В.И., ул. Куйбышева, 35").
    QString title;
};

// A hit of the search as the route window names a place.
PlaceMatch placeOfHit(const SearchHit& hit);

// Looks up what the user typed in a field of the route window: an address, a
// landmark by its caption, an organisation by its name, a subscriber by name or
// phone number; through the same search as the search box, so that both
// understand the same things (a wrong keyboard layout, a typo, Latin letters, a
// phone number in any form). Keeps references to the reader, the catalogue and
// the search.
class PlaceFinder {
public:
    PlaceFinder(const AddressReader& reader, const StreetCatalogue& streets, TownSearch& search);

    // The completion list for a typed text: at most `most` places the search
    // finds (the streets, houses, subscribers, organisations and landmarks; no
    // postal index or city code), in the search's order.
    std::vector<PlaceMatch> completions(const QString& typed, int most) const;

    // The place a typed text names: a house the address reader reads in it; a
    // place whose name it is in full (a landmark, an organisation, a
    // subscriber, a phone number); a street named without a number; the one
    // place it begins; the house or street the search reads it as (another
    // layout, a typo mended, Latin letters). Otherwise not found, with the
    // reason: for a number the street lacks, the street's houses nearest to it.
    PlaceEnd resolve(const QString& typed) const;
    // A place chosen from the completion list.
    PlaceEnd resolve(const PlaceMatch& place) const;

    // The catalogue's street whose name is nearest in spelling to the text's
    // words (its house number and kind word aside), or null where none is near.
    const StreetRow* nearestStreet(const QString& typed) const;

private:
    PlaceEnd notFound(const QString& typed) const;
    PlaceEnd several(const QString& typed) const;

    const AddressReader& m_reader;
    const StreetCatalogue& m_streets;
    TownSearch& m_search;
};
