#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// One line of the report: a figure of ours, the baseline it is held against
// (if any) and the aim it must meet. An aim is either a bound on the ratio of
// ours to the baseline, or a bound on our figure itself.
//
// Every figure is measured in rounds, ours and its baseline one after the
// other in each round, so that both meet the same load of the machine. A
// ratio is taken round by round; the table prints the median of the rounds and
// their spread (the lowest and the highest round), and an aim is met only when
// the median meets it.
struct BenchRow {
    std::string figure;
    std::string ours;       // the name its rounds are recorded under
    std::string baseline;   // empty where the aim is absolute
    double ratioAim = 0;    // ours / baseline must stay below this (0: none)
    double absoluteAim = 0; // ours must stay below this (0: none)
    std::string unit = "ms";
    // What the baseline holds, where its name alone does not say; printed
    // under the row.
    std::string note{};
};

class BenchTable {
public:
    static BenchTable& instance();

    void addRow(BenchRow row) { m_rows.push_back(std::move(row)); }
    // One round's value of a figure (in its row's unit).
    void record(const std::string& name, double value) { m_rounds[name].push_back(value); }
    const std::vector<double>& rounds(const std::string& name) const;

    // Prints the table to stdout; returns the number of aims missed.
    int print() const;

private:
    std::vector<BenchRow> m_rows;
    std::map<std::string, std::vector<double>> m_rounds;
};

// How long one round of an in-process figure runs: a fixed number of
// iterations, or as many as the time allows.
struct BenchTiming {
    int iterations = 0;
    double minSeconds = 0.05;
    // Where an iteration does this many like operations, the figure is the
    // time of one of them, in microseconds, instead of an iteration's in
    // milliseconds.
    long itemsPerIteration = 0;
};

// An in-process figure, measured under Google Benchmark once in every round;
// figures are registered round after round, each round holding every figure in
// the order they were added (so ours and its baseline alternate).
void addBenchmark(const std::string& name, std::function<void(benchmark::State&)> body,
                  BenchTiming timing = BenchTiming());
void registerRounds(int rounds);

// Records the time of every round in milliseconds and shows the progress on
// stderr, so that stdout carries nothing but the table.
class RoundCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
};

double median(std::vector<double> values);
