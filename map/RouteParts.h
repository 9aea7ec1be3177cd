#pragma once

#include <QPointF>
#include <QSize>

#include <vector>

// A route's line cut into consecutive parts, each of whose boxes (routeBox:
// the line with room round it for the end marks) fits `room`, in map pixels:
// the pieces of a route too long for one printed map. Each part begins where
// the one before ends. The whole line where it fits at once; none for an
// empty line.
std::vector<std::vector<QPointF>> routeParts(const std::vector<QPointF>& line, QSize room);
