#pragma once

#include "base/ModelPoint.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The plan's scale: one map pixel is one metre of the town.
inline constexpr double MetresPerMapPixel = 1.0;

// The square before the administration, the town's centre: a street's houses are
// numbered from the end of its centre line nearer to this point.
inline constexpr ModelPoint TownCentre{1800, 1710};

// The town as the files under data/town describe it: the renderer of the town's
// pictures draws it, and the map program reads its streets to name the street
// under the mouse. Each item is one line:
//
//   <layer> [parameters] : x,y x,y ...
//
// with further points allowed on indented continuation lines and '#' starting
// a comment. The layers, in the order in which they are drawn:
//
//   district            built-up area, orange; streets cut it into blocks
//   park                green area
//   water               polygon of water
//   river <width>       band of water along a centre line
//   square              open white area (market squares, yards)
//   street <id> <width> white corridor along a centre line; id is the street's
//                       number in the catalogue, 0 for a street without a name
//   railway <width>     a line with its white right of way of the given width
//   building            orange block standing on open ground (station, halls)
//   mark <radius>       small RGB(0, 255, 128) discs (fountains, pitches)
enum class TownLayer { District, Park, Water, River, Square, Street, Railway, Building, Mark };

struct TownItem {
    TownLayer layer = TownLayer::District;
    int streetId = 0;
    int width = 0;
    std::vector<ModelPoint> points;
    QString where;  // "file:line", for messages
};

struct TownModel {
    std::vector<TownItem> items;

    std::vector<const TownItem*> layer(TownLayer which) const;
};

// A street's centre line as one line from its start, the end nearer to
// TownCentre: the street's items joined where one ends and the next begins.
// widths[i] is the width of the corridor along points[i] to points[i + 1].
struct StreetLine {
    std::vector<ModelPoint> points;
    std::vector<int> widths;
};

// The centre line of a numbered street; empty when the model has no item of
// that number. Throws AppError when the street's items do not join into one
// line.
StreetLine streetLine(const TownModel& model, int street);

// Reads the model files in the given order; throws AppError naming the file and
// line of the first malformed item.
TownModel readTownModel(const QStringList& files);
// Reads one model file's text, named in messages as `name`.
TownModel parseTownModel(const QByteArray& utf8, const QString& name);
