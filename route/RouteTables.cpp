/*
 * Builds the street graph and the place lookup over the town's tables on first request and keeps
 * them. Setting search sources drops the kept lookup, so the next places() call builds it anew
 * with those sources.
 */
#include "route/RouteTables.h"

#include "base/TownTables.h"
#include "base/SearchSource.h"
#include "base/StreetSearch.h"
#include "route/PlaceFinder.h"
#include "route/StreetGraph.h"

RouteTables::RouteTables(TownTables& town) : m_town(town)
{
}

RouteTables::~RouteTables() = default;

void RouteTables::setSearchSources(TownSearch::Sources sources)
{
    // The finder goes before the search it refers to, so it never outlives it.
    m_places.reset();
    m_search.reset();
    m_sources = std::move(sources);
}

const StreetGraph& RouteTables::graph()
{
    if (!m_graph)
        m_graph = std::make_unique<StreetGraph>(StreetGraph::load());
    return *m_graph;
}

const PlaceFinder& RouteTables::places()
{
    if (m_places)
        return *m_places;
    TownSearch::Sources sources = m_sources;
    if (!sources) {
        sources = [&town = m_town] {
            std::vector<std::unique_ptr<SearchSource>> streets;
            streets.push_back(std::make_unique<StreetSearch>(town));
            return streets;
        };
    }
    // The tables the lookup reads itself first: where one cannot be read,
    // nothing is kept and its error goes to the caller.
    const AddressReader& reader = m_town.addresses();
    auto search = std::make_unique<TownSearch>(std::move(sources));
    m_places = std::make_unique<PlaceFinder>(reader, m_town.catalogue(), *search);
    // The search is kept only once the finder exists. If anything before this throws, both stay
    // empty and the next call tries again.
    m_search = std::move(search);
    return *m_places;
}
