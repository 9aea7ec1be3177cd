// `make bench`: every figure against its baseline in one run, then one table.
// The in-process figures run under Google Benchmark, in rounds that hold one
// run of every figure (ours and its baseline one after the other); the
// start-up figures are timed from outside afterwards, in rounds of their own.
#include "bench/BenchTable.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

void registerMapBenchmarks();
void registerNamesBenchmarks();
void registerHousesBenchmarks();
void registerRoutesBenchmarks();
void registerReferenceBenchmarks();
void registerDirectoryBenchmarks();
void registerDirectorySearchBenchmarks();
void registerStartupRows();
void measureStartup(int rounds);
void releaseDirectoryBenchmarks();
void releaseDirectorySearchBenchmarks();
void registerDragRows();
void measureDragStep(int rounds);

int main(int argc, char** argv)
{
    // The label fonts and the directory's grid need a GUI application; no
    // screen is wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    registerMapBenchmarks();
    registerNamesBenchmarks();
    registerHousesBenchmarks();
    registerRoutesBenchmarks();
    registerReferenceBenchmarks();
    registerDirectoryBenchmarks();
    registerDirectorySearchBenchmarks();
    registerStartupRows();
    registerDragRows();
    // Enough rounds for a median and a spread that mean something.
    constexpr int kRounds = 7;
    registerRounds(kRounds);

    benchmark::Initialize(&argc, argv);
    RoundCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    releaseDirectoryBenchmarks();
    releaseDirectorySearchBenchmarks();

    bool skipStartup = false;
    for (int i = 1; i < argc; ++i)
        skipStartup = skipStartup || std::strcmp(argv[i], "--no-startup") == 0;
    if (!skipStartup) {
        measureStartup(kRounds);
        measureDragStep(kRounds);
    }

    BenchTable::instance().print();
    return 0;
}
