#pragma once

#include "base/TownTables.h"
#include "route/RouteTables.h"

// The tables of the town and of its routes, made before the main window and
// kept until after the last window has gone; every window that reads a table
// is given it by reference, and none owns one.
struct NavigatorTables {
    TownTables town;
    RouteTables routes{town};
};
