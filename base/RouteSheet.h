#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

// What the printed page of a route holds besides the map: where from and where
// to, the length and times, the steps, and the line along the streets in map
// pixels. The route window fills it and the map prints it: plain texts and
// points, so that neither needs the other's types.
struct RouteSheet {
    QString from;
    QString to;
    QString summary;
    QStringList steps;
    std::vector<QPointF> line;
};
