/*
 * Keeps places with their names folded once, when the list is made, then answers each query by
 * scanning them all. Places with a name that begins with the text come before places with a name
 * that only contains it.
 */
#include "base/PlaceList.h"

#include "base/LetterCase.h"

#include <algorithm>

PlaceList::PlaceList(std::vector<PlaceMatch> places) : m_places(std::move(places))
{
    for (PlaceMatch& place : m_places) {
        // A place given no names is searched by its title.
        if (place.names.empty())
            place.names.push_back(place.title);
        for (QString& name : place.names)
            name = foldedForSearch(name.trimmed());
    }
}

std::vector<PlaceMatch> PlaceList::placesMatching(const QString& folded, int most) const
{
    std::vector<PlaceMatch> beginning;
    std::vector<PlaceMatch> inside;
    if (folded.isEmpty() || most <= 0)
        return beginning;
    for (const PlaceMatch& place : m_places) {
        const bool begins = std::any_of(place.names.begin(), place.names.end(),
                                        [&](const QString& name) { return name.startsWith(folded); });
        if (begins)
            beginning.push_back(place);
        else if (std::any_of(place.names.begin(), place.names.end(),
                             [&](const QString& name) { return name.contains(folded); }))
            inside.push_back(place);
        // The scan stops as soon as enough places begin with the text. With most = 3 and places A
        // (contains), B, C, D (each begins), it stops at D with B, C, D, and A is never added.
        if (int(beginning.size()) >= most)
            break;
    }
    // Places found only inside fill what room is left, in the order they were found.
    for (PlaceMatch& place : inside) {
        if (int(beginning.size()) >= most)
            break;
        beginning.push_back(std::move(place));
    }
    return beginning;
}
