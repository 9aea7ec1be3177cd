#include "route/RouteTables.h"

#include "base/TownTables.h"
#include "route/AddressPlaces.h"
#include "route/PlaceFinder.h"
#include "route/StreetGraph.h"

RouteTables::RouteTables(TownTables& town) : m_town(town)
{
}

RouteTables::~RouteTables() = default;

void RouteTables::setOtherPlaces(OtherPlaces otherPlaces)
{
    m_places.reset();
    m_sources.clear();
    m_otherPlaces = std::move(otherPlaces);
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
    // Every source first: where one cannot be read, nothing is kept and its
    // error goes to the caller.
    std::vector<std::unique_ptr<PlaceSource>> sources;
    sources.push_back(std::make_unique<AddressPlaces>(m_town.addresses(), m_town.catalogue()));
    if (m_otherPlaces) {
        for (std::unique_ptr<PlaceSource>& source : m_otherPlaces())
            sources.push_back(std::move(source));
    }
    std::vector<const PlaceSource*> lookedIn;
    for (const auto& source : sources)
        lookedIn.push_back(source.get());
    m_places = std::make_unique<PlaceFinder>(m_town.addresses(), m_town.catalogue(), std::move(lookedIn));
    m_sources = std::move(sources);
    return *m_places;
}
