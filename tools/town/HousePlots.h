#pragma once

#include "base/ModelPoint.h"

#include <QString>

#include <vector>

struct TownModel;

// One house as the generator makes it: a plot of a block along a named street
// and its number there.
struct HousePlot {
    int street = 0;
    QString number;
    ModelPoint front;                  // where the plot meets its street, on its edge
    std::vector<ModelPoint> outline;   // front corners first, from the street's start
};

// Divides the fronts of the built-up blocks along every named street into
// plots and numbers them, as a Russian town numbers its houses:
//
//   - A street's front is where a block meets its corridor; a crossing, a
//     yard, a park or a driveway ends it. Each front is cut into plots of
//     about PlotFront metres, as deep as half the block behind them, at most
//     PlotDepth; a front too short for a house has none.
//   - A block's corner belongs to one street: the streets are divided in
//     order, the widest first (at equal widths the lower number), and a later
//     street's plots keep off the earlier ones'.
//   - Numbers count from the street's start (the end of its centre line nearer
//     to the town's centre): odd on the left, even on the right, looking from
//     the start.
//   - A plot too wide for one house holds two: the second takes the first's
//     number with a letter ("12", "12а"). Now and then a deep plot holds a
//     second house behind the first: the two take the number as a fraction
//     ("12/1" at the street, "12/2" behind it).
//
// The same model always gives the same houses. Throws AppError when a street's
// pieces do not join.
std::vector<HousePlot> divideIntoPlots(const TownModel& model);

// The houses table (data/town/houses.tsv): notes, a header and one row a house
// in street order, each street's odd side first, then its even side.
QByteArray houseTableText(const std::vector<HousePlot>& houses);
