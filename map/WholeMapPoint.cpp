/*
 * Maps a point on the reduced whole-map picture back to a map pixel. A picture pixel stands for
 * the span of map pixels the stretch combined into it, and the middle pixel of that span is taken
 * on each axis.
 */
#include "map/WholeMapPoint.h"

#include "map/AndStretch.h"

#include <QRect>

namespace {

int middleOfSpan(int target, int sourceLength, int targetLength)
{
    const StretchSpan span = stretchSpan(target, sourceLength, targetLength);
    // With begin 4 and end 8, this gives 4 + 3 / 2 = 5; for an even span it is the lower middle.
    return span.begin + (span.end - 1 - span.begin) / 2;
}

} // namespace

std::optional<QPoint> wholeMapPointAt(QPoint picturePoint, QSize pictureSize, QSize mapSize)
{
    // A point outside the picture, or an empty map, has no map pixel.
    if (mapSize.isEmpty() || !QRect(QPoint(0, 0), pictureSize).contains(picturePoint))
        return std::nullopt;
    return QPoint(middleOfSpan(picturePoint.x(), mapSize.width(), pictureSize.width()),
                  middleOfSpan(picturePoint.y(), mapSize.height(), pictureSize.height()));
}
