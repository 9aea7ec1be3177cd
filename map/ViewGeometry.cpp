#include "map/ViewGeometry.h"

namespace {

// The nearest a drag on the map brings the view origin to the map's left and
// top edges.
constexpr int kDragEdge = 2;

// Where the plan rectangle lies around the map point under a plan point
// (OverviewScale times the point): fixed offsets of the program's design, so
// that the point comes to lie 424 pixels right of and 261 below the view's
// top-left corner (334 and 232 on the small screen).
struct PlanOffsets {
    int left, top, right, bottomOnPress, bottomOnMove;
};
constexpr PlanOffsets kSmallScreenOffsets{-334, -232, 300, 195, 195};
constexpr PlanOffsets kOffsets{-424, -261, 400, 300, 295};

} // namespace

QPoint presentedOrigin(QPoint wished, int controlWidth, int mapWidth)
{
    if (wished.x() + controlWidth > mapWidth)
        wished.setX(mapWidth - controlWidth);
    return wished;
}

DragStep limitDrag(QPoint viewOrigin, QPoint press, QPoint current, QSize control, QSize map)
{
    const int w = control.width();
    const int h = control.height();
    if (viewOrigin.x() + press.x() - current.x() < kDragEdge) {
        viewOrigin.setX(kDragEdge);
        current.setX(press.x());
    }
    if (viewOrigin.y() + press.y() - current.y() < kDragEdge) {
        viewOrigin.setY(kDragEdge);
        current.setY(press.y());
    }
    if (viewOrigin.y() + press.y() - current.y() + h > map.height()) {
        viewOrigin.setY(map.height() - h);
        current.setY(press.y());
    }
    if (viewOrigin.x() + press.x() - current.x() + w > map.width()) {
        viewOrigin.setX(map.width() - w);
        current.setX(press.x());
    }
    return {viewOrigin, current};
}

PlanRect planRectFor(QPoint p, ScreenCase screen, PlanEvent event)
{
    const QPoint scale = overviewScale(screen);
    const PlanOffsets& o = screen == ScreenCase::Small800x600 ? kSmallScreenOffsets : kOffsets;
    const int x = scale.x() * p.x();
    const int y = scale.y() * p.y();
    return {x + o.left, y + o.top, x + o.right, y + (event == PlanEvent::Press ? o.bottomOnPress : o.bottomOnMove)};
}

PlanRect limitPlanRect(PlanRect r, QSize control, QSize map)
{
    // The right limit is the map's last column, the bottom one its height.
    const int lastColumn = map.width() - 1;
    if (r.left < 0) {
        r.left = 1;
        r.right = control.width() - 1;
    }
    if (r.top < 0) {
        r.top = 1;
        r.bottom = control.height() - 1;
    }
    if (r.right > lastColumn) {
        r.right = lastColumn;
        r.left = lastColumn - 1 - control.width();
    }
    if (r.bottom > map.height()) {
        r.bottom = map.height();
        r.top = map.height() - 1 - control.height();
    }
    return r;
}
