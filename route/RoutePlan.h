#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

class StreetCatalogue;
class StreetGraph;
struct PlaceEnd;

// A route between two places as the route window shows it and its page prints
// it.
struct PlannedRoute {
    bool found = false;
    // Why there is none: "Между этими местами нет пути по улицам".
    QString message;
    // The line along the streets' centre lines, map pixels, start to end.
    std::vector<QPointF> line;
    double metres = 0;
    // "Длина 2350 м; пешком 28 мин, на машине 5 мин".
    QString summary;
    // "ул. Ленина — 350 м", "направо на ул. Гагарина — 120 м", …,
    // "прибытие: ул. Гагарина, 14".
    QStringList steps;
};

// The shortest route along the streets from one place to the other: from
// where each place meets its street (for a point picked on the map, the
// nearest street).
PlannedRoute planRoute(const StreetGraph& graph, const StreetCatalogue& streets, const PlaceEnd& from,
                       const PlaceEnd& to);
