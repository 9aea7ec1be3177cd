#pragma once

#include "base/TownSearch.h"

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

    explicit RouteTables(TownTables& town);
    ~RouteTables();
    RouteTables(const RouteTables&) = delete;
    RouteTables& operator=(const RouteTables&) = delete;

    // What the lookup searches: the sources of every part of the program
    // (the streets and houses alone where none are given); the lookup made so
    // far is dropped, so that it is made anew with them.
    void setSearchSources(TownSearch::Sources sources);

    TownTables& town() { return m_town; }
    const StreetGraph& graph();
    const PlaceFinder& places();

private:
    TownTables& m_town;
    TownSearch::Sources m_sources;
    std::unique_ptr<StreetGraph> m_graph;
    std::unique_ptr<TownSearch> m_search;
    std::unique_ptr<PlaceFinder> m_places;
};
