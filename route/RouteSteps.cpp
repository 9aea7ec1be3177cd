#include "route/RouteSteps.h"

#include "base/HouseAddress.h"
#include "base/StreetCatalogue.h"
#include "route/StreetRoute.h"

#include <algorithm>
#include <cmath>

namespace {

QString turnWords(Turn turn)
{
    switch (turn) {
    case Turn::Straight:
        return QStringLiteral("прямо");
    case Turn::SlightRight:
        return QStringLiteral("чуть правее");
    case Turn::SlightLeft:
        return QStringLiteral("чуть левее");
    case Turn::Right:
        return QStringLiteral("направо");
    case Turn::Left:
        return QStringLiteral("налево");
    case Turn::UTurn:
        return QStringLiteral("разворот");
    case Turn::None:
        break;
    }
    return QString();
}

} // namespace

QString streetInSteps(int street, const StreetCatalogue& streets)
{
    const StreetRow* row = street != 0 ? streets.row(street) : nullptr;
    return row ? streetInAddress(*row) : QStringLiteral("проезд");
}

// Tens of metres: the way is measured along the centre lines from the points
// nearest to the start and the end, not from door to door, and nobody on the
// street tells 347 metres from 350. A leg of a few metres still reads
// "10 м", since "0 м" would say there is no such leg.
QString stepDistance(double metres)
{
    const long tens = std::max(1L, std::lround(metres / 10.0));
    return QStringLiteral("%1 м").arg(tens * 10);
}

QStringList routeSteps(const Route& route, const StreetCatalogue& streets, const QString& arrival)
{
    if (!route.found)
        return {QStringLiteral("пути нет: эти улицы не связаны")};
    QStringList steps;
    for (const RouteLeg& leg : route.legs) {
        const QString street = streetInSteps(leg.street, streets);
        const QString length = stepDistance(leg.length);
        if (leg.turn == Turn::None)
            steps << QStringLiteral("%1 — %2").arg(street, length);
        else
            steps << QStringLiteral("%1 на %2 — %3").arg(turnWords(leg.turn), street, length);
    }
    steps << QStringLiteral("прибытие: %1").arg(arrival);
    return steps;
}
