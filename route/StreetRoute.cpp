#include "route/StreetRoute.h"

#include "base/AppError.h"
#include "route/StreetGraph.h"

#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/visitors.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

// The search runs on the graph's nodes and two vertices more, the start and
// the end, which cut the edges they lie on in two (or in three, both on one
// edge). So a way that starts and ends within one edge, in either direction,
// or leaves it at either end, is found like any other.
struct Stretch {
    int edge = 0;
    double from = 0;  // offsets along the edge, from <= to
    double to = 0;
    std::size_t first = 0;  // the search vertex at `from`
};

struct Link {
    double metres = 0;
    int stretch = 0;
};

// Built anew for every search, from two plain lists, so in the compressed
// form, which takes a few allocations rather than one for every vertex; each
// stretch is a link in both directions.
using SearchGraph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Link>;
using Vertex = boost::graph_traits<SearchGraph>::vertex_descriptor;
using LinkDescriptor = boost::graph_traits<SearchGraph>::edge_descriptor;

// A stretch as the way goes along it.
struct Piece {
    int street = 0;
    double length = 0;
    std::vector<QPointF> points;
};

struct Search {
    SearchGraph graph;
    std::vector<Stretch> stretches;
    Vertex start = 0;
    Vertex end = 0;
};

Search searchGraph(const StreetGraph& streets, const StreetPosition& from, const StreetPosition& to)
{
    Search search;
    search.start = streets.nodes().size();
    search.end = search.start + 1;
    std::vector<std::pair<Vertex, Vertex>> ends;
    std::vector<Link> links;
    ends.reserve(2 * streets.edges().size() + 4);
    links.reserve(ends.capacity());
    for (std::size_t e = 0; e < streets.edges().size(); ++e) {
        const StreetEdge& edge = streets.edges()[e];
        // The edge's ends and the places on it, in order along it.
        std::array<std::pair<double, Vertex>, 4> stops{{{0.0, Vertex(edge.from)}}};
        std::size_t count = 1;
        if (from.edge == int(e))
            stops[count++] = {from.offset, search.start};
        if (to.edge == int(e))
            stops[count++] = {to.offset, search.end};
        // Both places on one edge: the nearer to its start first. (A swap,
        // not std::sort, which GCC 12 warns reads past so small an array.)
        if (count == 3 && stops[2].first < stops[1].first)
            std::swap(stops[1], stops[2]);
        stops[count++] = {edge.length, Vertex(edge.to)};
        for (std::size_t i = 0; i + 1 < count; ++i) {
            const Link link{stops[i + 1].first - stops[i].first, int(search.stretches.size())};
            search.stretches.push_back({int(e), stops[i].first, stops[i + 1].first, stops[i].second});
            ends.emplace_back(stops[i].second, stops[i + 1].second);
            links.push_back(link);
            ends.emplace_back(stops[i + 1].second, stops[i].second);
            links.push_back(link);
        }
    }
    search.graph = SearchGraph(boost::edges_are_unsorted_multi_pass, ends.begin(), ends.end(), links.begin(),
                               streets.nodes().size() + 2);
    return search;
}

void checkPlace(const StreetGraph& streets, const StreetPosition& place)
{
    if (place.edge < 0 || place.edge >= int(streets.edges().size()) || !(place.offset >= 0) ||
        place.offset > streets.edges()[place.edge].length)
        throw AppError(QStringLiteral("Начало или конец пути не лежит на улице."));
}

// The stretches the search went along, from the start to the end, those of
// no length left out.
std::vector<Piece> piecesOfWay(const StreetGraph& streets, const Search& search,
                               const std::vector<LinkDescriptor>& via)
{
    std::vector<Piece> pieces;
    for (Vertex v = search.end; v != search.start;) {
        const LinkDescriptor link = via[v];
        const Vertex u = boost::source(link, search.graph);
        const Stretch& s = search.stretches[search.graph[link].stretch];
        if (s.to > s.from) {
            const bool forward = u == s.first;
            pieces.push_back({streets.edges()[s.edge].street, s.to - s.from,
                              forward ? streets.stretch(s.edge, s.from, s.to) : streets.stretch(s.edge, s.to, s.from)});
        }
        v = u;
    }
    std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

void appendPoints(std::vector<QPointF>& line, const std::vector<QPointF>& more)
{
    const bool joined = !line.empty() && !more.empty() && line.back() == more.front();
    line.insert(line.end(), more.begin() + (joined ? 1 : 0), more.end());
}

struct LegPoints {
    RouteLeg leg;
    std::vector<QPointF> points;
};

std::vector<RouteLeg> legsOfWay(const std::vector<Piece>& pieces)
{
    std::vector<LegPoints> legs;
    for (const Piece& piece : pieces) {
        if (!legs.empty() && legs.back().leg.street == piece.street &&
            (piece.street != 0 || turnOfAngle(turnAngle(legs.back().points, piece.points)) == Turn::Straight)) {
            legs.back().leg.length += piece.length;
            appendPoints(legs.back().points, piece.points);
            continue;
        }
        legs.push_back({{piece.street, piece.length, Turn::None}, piece.points});
    }
    // Turns from whole legs, so that a leg that begins with a short link into
    // the junction is seen over its first metres, not over the link alone.
    std::vector<RouteLeg> result;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        result.push_back(legs[i].leg);
        if (i > 0)
            result.back().turn = turnOfAngle(turnAngle(legs[i - 1].points, legs[i].points));
    }
    return result;
}

} // namespace

Route shortestRoute(const StreetGraph& streets, const StreetPosition& from, const StreetPosition& to)
{
    checkPlace(streets, from);
    checkPlace(streets, to);
    const Search search = searchGraph(streets, from, to);
    const std::size_t vertices = boost::num_vertices(search.graph);
    std::vector<double> distance(vertices);
    std::vector<LinkDescriptor> via(vertices);
    const auto index = boost::get(boost::vertex_index, search.graph);
    boost::dijkstra_shortest_paths(
        search.graph, search.start,
        boost::weight_map(boost::get(&Link::metres, search.graph))
            .distance_map(boost::make_iterator_property_map(distance.begin(), index))
            .distance_inf(std::numeric_limits<double>::infinity())
            .visitor(boost::make_dijkstra_visitor(boost::record_edge_predecessors(
                boost::make_iterator_property_map(via.begin(), index), boost::on_edge_relaxed()))));

    Route route;
    if (distance[search.end] == std::numeric_limits<double>::infinity())
        return route;
    route.found = true;
    route.length = distance[search.end];
    const std::vector<Piece> pieces = piecesOfWay(streets, search, via);
    for (const Piece& piece : pieces)
        appendPoints(route.points, piece.points);
    if (route.points.empty())
        route.points.push_back(from.point);
    route.legs = legsOfWay(pieces);
    return route;
}
