// The ways between two places: the street graph built from the town's centre
// lines, held against the street lookup that start-up builds from the same
// lines (within three times that, it may be built when first asked for); and
// one way across the whole town, from the embankment in the west to the
// eastern quarter, held against presenting one full-scale view, which showing
// the way costs anyway: the search must not be what the user waits for.
#include "bench/BenchTable.h"

#include "route/StreetGraph.h"
#include "route/StreetRoute.h"

#include <QPointF>

namespace {

void StreetGraphBuild(benchmark::State& state)
{
    for (auto _ : state) {
        const StreetGraph graph = StreetGraph::load();
        benchmark::DoNotOptimize(graph.edges().data());
    }
}

void RouteAcrossTown(benchmark::State& state)
{
    const StreetGraph graph = StreetGraph::load();
    // ул. Набережная at the river in the south-west, ул. Механизаторов in
    // the east: the way passes most of the town's crossings.
    const std::optional<StreetPosition> from = graph.nearestPosition(QPointF(181, 2200), 47);
    const std::optional<StreetPosition> to = graph.nearestPosition(QPointF(3450, 1430), 68);
    if (!from || !to) {
        state.SkipWithError("no such streets");
        return;
    }
    for (auto _ : state) {
        const Route route = shortestRoute(graph, *from, *to);
        benchmark::DoNotOptimize(route.length);
    }
}

} // namespace

void registerRoutesBenchmarks()
{
    addBenchmark("StreetGraphBuild", StreetGraphBuild);
    addBenchmark("RouteAcrossTown", RouteAcrossTown);

    BenchTable& t = BenchTable::instance();
    // StreetAtPointLoad is registered with the names under the mouse,
    // PresentViewport with the map's figures.
    t.addRow({"Street graph built vs street lookup built", "StreetGraphBuild", "StreetAtPointLoad", 3, 0});
    t.addRow({"A way across the town vs PresentViewport", "RouteAcrossTown", "PresentViewport", 1, 0});
}
