#include "route/RoutePlan.h"

#include "route/PlaceFinder.h"
#include "route/RouteSteps.h"
#include "route/StreetGraph.h"
#include "route/StreetRoute.h"
#include "route/TravelTime.h"

#include <cmath>
#include <optional>

namespace {

// Where a place meets the streets: on its own street's centre line, or on
// the nearest one where any street will do or its own is not in the graph.
std::optional<StreetPosition> positionOf(const StreetGraph& graph, const PlaceEnd& end)
{
    const QPointF point(end.point);
    if (end.street != 0) {
        if (auto onItsStreet = graph.nearestPosition(point, end.street))
            return onItsStreet;
    }
    return graph.nearestPosition(point);
}

} // namespace

PlannedRoute planRoute(const StreetGraph& graph, const StreetCatalogue& streets, const PlaceEnd& from,
                       const PlaceEnd& to)
{
    PlannedRoute planned;
    const std::optional<StreetPosition> start = positionOf(graph, from);
    const std::optional<StreetPosition> end = positionOf(graph, to);
    const Route route = start && end ? shortestRoute(graph, *start, *end) : Route();
    if (!route.found) {
        planned.message = QStringLiteral("Между этими местами нет пути по улицам");
        return planned;
    }
    planned.found = true;
    planned.line = route.points;
    planned.metres = route.length;
    planned.summary = QStringLiteral("Длина %1 м; пешком %2, на машине %3")
                          .arg(std::lround(route.length))
                          .arg(walkingTime(route.length), drivingTime(route.length));
    planned.steps = routeSteps(route, streets, to.arrival);
    return planned;
}
