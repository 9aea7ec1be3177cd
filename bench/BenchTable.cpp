/*
 * Collects benchmark timings round by round and prints them as a table against baselines and aims.
 * Figures are gathered with addBenchmark. registerRounds then registers each figure once per round
 * with Google Benchmark, tagging the name with '@' and the round number. RoundCollector receives
 * the finished runs, strips the tag and records each time in the one shared BenchTable under the
 * figure's plain name. print pairs each row's rounds with its baseline's by index, takes medians,
 * checks the aim and returns how many aims were missed.
 */
#include "bench/BenchTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

BenchTable& BenchTable::instance()
{
    // One table shared by the collector and the printer, built on first use.
    static BenchTable table;
    return table;
}

const std::vector<double>& BenchTable::rounds(const std::string& name) const
{
    // An unknown name gives an empty list that stays valid for the caller; print shows it as
    // dashes.
    static const std::vector<double> none;
    const auto it = m_rounds.find(name);
    return it == m_rounds.end() ? none : it->second;
}

double median(std::vector<double> values)
{
    // NaN means no data; number and withUnit print it as a dash.
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // With an even count the two middle values are averaged: {1, 3, 2, 4} sorts to 1 2 3 4 and
    // gives 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace {

std::string number(double v)
{
    char text[64];
    if (std::isnan(v))
        return "—";
    // Fewer decimals as the value grows: 123.4 prints 123, 12.5 prints 12.50, 0.1234 prints 0.123.
    if (v >= 100)
        std::snprintf(text, sizeof text, "%.0f", v);
    else if (v >= 1)
        std::snprintf(text, sizeof text, "%.2f", v);
    else
        std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

std::string withUnit(double v, const std::string& unit)
{
    return std::isnan(v) ? "—" : number(v) + " " + unit;
}

// Pads by characters, not bytes: the figures carry Cyrillic and dashes.
std::string padded(const std::string& s, std::size_t width)
{
    std::size_t chars = 0;
    for (unsigned char c : s)
        chars += (c & 0xC0) != 0x80;
    // Text already as wide as the column is kept whole, not cut.
    return chars >= width ? s : s + std::string(width - chars, ' ');
}

std::string spread(const std::vector<double>& values, const std::string& unit)
{
    if (values.empty())
        return "—";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::string text = number(*low) + "–" + number(*high);
    return unit.empty() ? text : text + " " + unit;
}

} // namespace

int BenchTable::print() const
{
    int missed = 0;
    const auto line = [](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                         const std::string& e, const std::string& f, const std::string& g) {
        std::printf("%s %s %s %s %s %s %s\n", padded(a, 54).c_str(), padded(b, 10).c_str(), padded(c, 10).c_str(),
                    padded(d, 6).c_str(), padded(e, 17).c_str(), padded(f, 9).c_str(), g.c_str());
    };
    std::printf("\n");
    line("Figure (median of rounds)", "ours", "baseline", "ratio", "spread (rounds)", "aim", "");
    line(std::string(54, '-'), std::string(10, '-'), std::string(10, '-'), std::string(6, '-'), std::string(17, '-'),
         std::string(9, '-'), "------");
    for (const BenchRow& row : m_rows) {
        const std::vector<double>& ours = rounds(row.ours);
        const std::vector<double>& base = rounds(row.baseline);
        std::vector<double> ratios;
        // Rounds are paired by index up to the shorter list; with no rounds on either side there
        // are no ratios and the median is NaN.
        for (std::size_t i = 0; i < ours.size() && i < base.size(); ++i)
            ratios.push_back(ours[i] / base[i]);
        const double ratio = median(ratios);
        std::string aim = "—";
        bool met = true;
        char text[64];
        // An aim on the ratio wins over an absolute aim; a NaN figure never meets an aim.
        if (row.ratioAim > 0) {
            std::snprintf(text, sizeof text, "< %.1f", row.ratioAim);
            aim = text;
            met = !std::isnan(ratio) && ratio < row.ratioAim;
        } else if (row.absoluteAim > 0) {
            std::snprintf(text, sizeof text, "< %g %s", row.absoluteAim, row.unit.c_str());
            aim = text;
            met = !std::isnan(median(ours)) && median(ours) < row.absoluteAim;
        }
        const bool hasAim = row.ratioAim > 0 || row.absoluteAim > 0;
        // Rows without an aim show no verdict and never add to the count.
        if (hasAim && !met)
            ++missed;
        // A ratio's spread where the aim is on the ratio, else our figure's.
        const std::string spreadText = row.ratioAim > 0 ? spread(ratios, "") : spread(ours, row.unit);
        line(row.figure, withUnit(median(ours), row.unit), withUnit(median(base), row.unit),
             std::isnan(ratio) ? "—" : number(ratio), spreadText, aim, hasAim ? (met ? "met" : "MISSED") : "");
        if (!row.note.empty())
            std::printf("    (%s)\n", row.note.c_str());
    }
    std::printf("\nRatios are taken round by round (ours and the baseline one after the other);\n"
                "an aim is met by the median of the rounds. %d aim(s) missed.\n",
                missed);
    std::fflush(stdout);
    return missed;
}

namespace {

struct Figure {
    std::string name;
    std::function<void(benchmark::State&)> body;
    BenchTiming timing;
};

std::vector<Figure>& figures()
{
    // Every figure in the order it was added; registerRounds reads it, and ReportRuns looks names
    // up in it.
    static std::vector<Figure> list;
    return list;
}

// ReportRuns cuts the registered name at the first of these to get the figure's name back.
constexpr char kRoundMark = '@';

} // namespace

void addBenchmark(const std::string& name, std::function<void(benchmark::State&)> body, BenchTiming timing)
{
    figures().push_back({name, std::move(body), timing});
}

void registerRounds(int rounds)
{
    // Rounds are the outer loop, so every figure runs once before any figure runs a second time.
    for (int round = 1; round <= rounds; ++round) {
        for (const Figure& figure : figures()) {
            auto* b = benchmark::RegisterBenchmark((figure.name + kRoundMark + std::to_string(round)).c_str(),
                                                   figure.body);
            // One repetition per registration, timed on the wall clock in milliseconds; a fixed
            // iteration count where one is given, else a minimum time.
            b->Unit(benchmark::kMillisecond)->Repetitions(1)->UseRealTime();
            if (figure.timing.iterations > 0)
                b->Iterations(figure.timing.iterations);
            else
                b->MinTime(figure.timing.minSeconds);
        }
    }
}

void RoundCollector::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        const std::string full = run.run_name.function_name;
        const std::string name = full.substr(0, full.find(kRoundMark));
        // A failed run is reported and left out of the table.
        if (run.error_occurred) {
            std::fprintf(stderr, "bench: %s skipped: %s\n", full.c_str(), run.error_message.c_str());
            continue;
        }
        // Only plain iteration runs are recorded, not aggregate rows.
        if (run.run_type != Run::RT_Iteration)
            continue;
        const double ms = run.GetAdjustedRealTime();
        const auto figure = std::find_if(figures().begin(), figures().end(),
                                         [&](const Figure& f) { return f.name == name; });
        if (figure != figures().end() && figure->timing.itemsPerIteration > 0) {
            // A figure with many items is recorded per item in microseconds: 5 ms an iteration
            // over 1000 items gives 5.
            const double us = ms * 1000.0 / double(figure->timing.itemsPerIteration);
            BenchTable::instance().record(name, us);
            std::fprintf(stderr, "bench: %-44s %10.3f us an item\n", full.c_str(), us);
            continue;
        }
        BenchTable::instance().record(name, ms);
        std::fprintf(stderr, "bench: %-44s %10.3f ms\n", full.c_str(), ms);
    }
}
