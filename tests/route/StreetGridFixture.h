#pragma once

#include "base/StreetCatalogue.h"
#include "base/TownModel.h"

#include <QByteArray>

// A small grid of straight streets whose lengths are whole metres:
//
//           (100,94)     (300,50)
//             3             4
//   (100,100) +------1------+------1------+------1------+ (500,100)
//             |             |             : 8 m link    |
//             3             4             6             5     (513,200) ---7--- (700,200)
//             |             |             |             |
//   (100,300) +---2---+-----+------2------+------2------+ (500,300)
//                     |     |
//                     0     4 (300,350)
//                     |
//           (200,400) +---0----- (350,400)
//
// Street 6 stops 8 m short of street 1's centre line, inside its corridor (a
// T-junction); street 7 stops 13 m short of street 5's, outside its corridor
// and unconnected; street 4 runs 50 m past both crossings, and street 3 6 m
// past its corner, into street 1's corridor; two roads without a name meet at
// a corner and end nowhere.
inline const QByteArray kStreetGrid = "street 1 20 : 100,100 500,100\n"
                                      "street 2 20 : 100,300 500,300\n"
                                      "street 3 20 : 100,94 100,300\n"
                                      "street 4 20 : 300,50 300,350\n"
                                      "street 5 20 : 500,100 500,300\n"
                                      "street 6 20 : 400,300 400,108\n"
                                      "street 0 16 : 200,300 200,400\n"
                                      "street 0 16 : 200,400 350,400\n"
                                      "street 7 20 : 513,200 700,200\n";

inline TownModel streetGridModel()
{
    return parseTownModel(kStreetGrid, QStringLiteral("grid"));
}

// Names for the grid's streets, with kinds as the town's catalogue has them.
inline StreetCatalogue streetGridCatalogue()
{
    return StreetCatalogue::fromTsv("street\tname\tanchor_x\tanchor_y\tkind\n"
                                    "1\tЛенина\t0\t0\tул.\n"
                                    "2\tГагарина\t0\t0\tул.\n"
                                    "3\tКирпичный\t0\t0\tпер.\n"
                                    "4\tСтроителей\t0\t0\tпросп.\n"
                                    "5\tБуденовское шоссе\t0\t0\t\n"
                                    "6\tМира\t0\t0\tул.\n"
                                    "7\tСадовая\t0\t0\tул.\n");
}
