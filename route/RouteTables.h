#pragma once

#include "base/PlaceSource.h"

#include <functional>
#include <memory>
#include <vector>

class PlaceFinder;
class StreetGraph;
class TownTables;

// The one owner of the tables a route is looked up and planned in: the street
// graph and the lookup of places, over the town's tables. Each is made when
// first asked for (the route window's first use, not the start-up); a table
// that cannot be read throws AppError and is asked again next time. Made once
// for the whole run and passed by reference to whoever looks places up or
// plans a route.
class RouteTables {
public:
    // The places the other parts of the program offer besides addresses and
    // streets (landmarks, organisations, subscribers), in the order they are
    // asked; made with the lookup.
    using OtherPlaces = std::function<std::vector<std::unique_ptr<PlaceSource>>()>;

    explicit RouteTables(TownTables& town);
    ~RouteTables();
    RouteTables(const RouteTables&) = delete;
    RouteTables& operator=(const RouteTables&) = delete;

    // Where the other places come from; the lookup made so far is dropped, so
    // that it is made anew with them.
    void setOtherPlaces(OtherPlaces otherPlaces);

    TownTables& town() { return m_town; }
    const StreetGraph& graph();
    const PlaceFinder& places();

private:
    TownTables& m_town;
    OtherPlaces m_otherPlaces;
    std::unique_ptr<StreetGraph> m_graph;
    std::vector<std::unique_ptr<PlaceSource>> m_sources;
    std::unique_ptr<PlaceFinder> m_places;
};
