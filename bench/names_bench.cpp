// The names under the mouse: the street lookup that runs on every mouse move
// over the map, held against the presentation of one full-scale view.
#include "bench/BenchData.h"
#include "bench/BenchTable.h"

#include "base/StreetAtPoint.h"

#include <QPoint>

#include <vector>

namespace {

// A hundred mouse moves' lookups, the points taken in turn from a sample every
// 5 pixels over the whole map, so that corridors, crossings, blocks and open
// ground all take their share. (One lookup alone is below the table's
// resolution.)
constexpr int kLookupsPerRound = 100;

void StreetAtPointLookup(benchmark::State& state)
{
    const MapBitmap& map = benchMap();
    const StreetAtPoint streets = StreetAtPoint::load(QSize(map.width(), map.height()));
    std::vector<QPoint> sample;
    for (int y = 2; y < map.height(); y += 5)
        for (int x = 2; x < map.width(); x += 5)
            sample.emplace_back(x, y);
    std::size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLookupsPerRound; ++i) {
            benchmark::DoNotOptimize(streets.streetAt(sample[next]));
            if (++next == sample.size())
                next = 0;
        }
    }
}

// What the first name under the mouse adds for it: reading the street centre
// lines and buildings and building the grid of buckets.
void StreetAtPointLoad(benchmark::State& state)
{
    const MapBitmap& map = benchMap();
    for (auto _ : state) {
        const StreetAtPoint streets = StreetAtPoint::load(QSize(map.width(), map.height()));
        benchmark::DoNotOptimize(&streets);
    }
}

} // namespace

void registerNamesBenchmarks()
{
    addBenchmark("StreetAtPointLookup", StreetAtPointLookup);
    addBenchmark("StreetAtPointLoad", StreetAtPointLoad);

    BenchTable& t = BenchTable::instance();
    // PresentViewport is registered with the map's figures.
    t.addRow({"Street at the mouse, 100 lookups vs PresentViewport", "StreetAtPointLookup", "PresentViewport", 0.1, 0});
    t.addRow({"Street lookup built (the first name under the mouse)", "StreetAtPointLoad", "", 0, 5});
}
