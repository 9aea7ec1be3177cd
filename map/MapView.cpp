/*
 * Implements the map view's state changes: the map in memory with its queued drawings, the
 * presented piece, detail mode, the drags on the map and on the plan, the house pin and the route.
 * Drawings handed to drawWhenNeeded wait in m_waiting and run, in order, the first time either
 * mapBitmap() overload is called; setMap and releaseMap drop them. Changes of what the control
 * shows end in presentationChanged(), and full-scale pieces are presented through presentAt, which
 * does nothing without a map.
 */
#include "map/MapView.h"

#include "map/RouteOverlay.h"


void MapView::loadMap()
{
    setMap(MapBitmap::loadTownMap());
}

void MapView::setMap(MapBitmap map)
{
    // Drawings queued for the map being replaced are dropped rather than run on the new one.
    m_waiting.clear();
    m_map = std::move(map);
    emit presentationChanged();
}

void MapView::releaseMap()
{
    m_waiting.clear();
    m_map.release();
    m_showsPiece = false;
    emit presentationChanged();
}

MapBitmap& MapView::mapBitmap()
{
    drawWaiting();
    return m_map;
}

const MapBitmap& MapView::mapBitmap() const
{
    drawWaiting();
    return m_map;
}

void MapView::drawWhenNeeded(std::function<void(MapBitmap&)> drawing)
{
    m_waiting.push_back(std::move(drawing));
}

void MapView::drawWaiting() const
{
    if (m_waiting.empty())
        return;
    // The queue is moved out before running, so a drawing that reaches mapBitmap() again finds it
    // empty. The clear is still needed because a moved-from vector is left in an unspecified
    // state.
    const std::vector<std::function<void(MapBitmap&)>> drawings = std::move(m_waiting);
    m_waiting.clear();
    for (const auto& drawing : drawings)
        drawing(m_map);
}

void MapView::presentAt(QPoint origin)
{
    // Without a map the state is untouched and no signal is sent.
    if (m_map.isNull())
        return;
    m_presentedOrigin = origin;
    m_showsPiece = true;
    emit presentationChanged();
}

void MapView::PresentViewport()
{
    presentAt(m_viewOrigin);
}

QPoint MapView::PresentViewAt(QPoint wished)
{
    // The limit is taken against the control's width, not the viewport's.
    const QPoint origin = ::presentedOrigin(wished, m_controlSize.width(), m_map.width());
    presentAt(origin);
    return origin;
}

void MapView::ShowWholeMap()
{
    // The pin goes with the whole map; the picture is remade only where there is a map to reduce.
    m_houseMark.reset();
    if (!m_map.isNull())
        emit wholeMapChanged();
    m_showsPiece = false;
    m_detailMode = false;
    emit presentationChanged();
}

void MapView::ZoomIn()
{
    m_houseMark.reset();
    m_detailMode = true;
    // The start origin is (1500, 1500), presented as it is, without the drag's limits.
    m_viewOrigin = kStartOrigin;
    PresentViewport();
}

void MapView::markHouse(QPoint at)
{
    m_houseMark = at;
    m_detailMode = true;
    const QSize viewport = viewportSize();
    // Centres the house: at (2000, 1800) in a 798×600 viewport the wished origin is (1601, 1500).
    // Near the right edge PresentViewAt moves it left, and the origin it returns is kept, so the
    // pin then lies right of centre.
    m_viewOrigin = PresentViewAt(at - QPoint(viewport.width() / 2, viewport.height() / 2));
}

void MapView::setRoute(std::vector<QPointF> line)
{
    m_routeLine = std::move(line);
    emit presentationChanged();
}

void MapView::clearRoute()
{
    m_routeLine.clear();
    emit presentationChanged();
}

void MapView::setPickedPoints(std::optional<QPoint> from, std::optional<QPoint> to)
{
    m_pickedFrom = from;
    m_pickedTo = to;
    emit presentationChanged();
}

void MapView::showRoute(const QRect& freeArea)
{
    if (m_routeLine.empty() || m_map.isNull())
        return;
    const QSize viewport = viewportSize();
    const QRect box = routeBox(m_routeLine);
    // The free area is clipped to the viewport; a window that covers none of it leaves an empty
    // area, and only the whole viewport is tried.
    const QRect area = freeArea & QRect(QPoint(0, 0), viewport);
    std::optional<QPoint> origin = area.isEmpty() ? std::nullopt : pieceHolding(box, area, viewport, mapSize());
    if (!origin)
        origin = pieceHolding(box, viewport, mapSize());
    // A route too large for the viewport is shown on the whole map.
    if (!origin) {
        ShowWholeMap();
        return;
    }
    m_detailMode = true;
    m_viewOrigin = PresentViewAt(*origin);
}

void MapView::mapMouseDown(Qt::MouseButton button, QPoint at)
{
    // A press of any other button ends a drag in progress.
    m_dragActive = button == Qt::LeftButton;
    if (m_dragActive)
        m_press = at;
}

void MapView::mapMouseMove(QPoint at)
{
    // In the whole-map view a drag presents nothing.
    if (!m_dragActive || !m_detailMode)
        return;
    const DragStep step = limitDrag(m_viewOrigin, m_press, at, m_controlSize, mapSize());
    // The limited origin is kept for the next move; the piece shown is the one derived from the
    // press point.
    m_viewOrigin = step.viewOrigin;
    PresentViewAt(step.shownOrigin(m_press));
}

void MapView::mapMouseUp(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton)
        return;
    // The release applies the limits and keeps the origin, in either mode; the
    // view on the screen is the one of the last move.
    const DragStep step = limitDrag(m_viewOrigin, m_press, at, m_controlSize, mapSize());
    m_viewOrigin = step.shownOrigin(m_press);
    m_dragActive = false;
}

void MapView::presentPlanRect(const PlanRect& rect)
{
    m_planRect = rect;
    const QPoint origin(rect.left, rect.top);
    // Outside detail mode nothing is presented, but the view origin still follows the plan.
    if (m_detailMode)
        presentAt(origin);
    m_viewOrigin = origin;
}

void MapView::planMouseDown(Qt::MouseButton button, QPoint at)
{
    m_planDrag = button == Qt::LeftButton;
    if (!m_planDrag)
        return;
    // A press moves the origin even in the whole-map view; only the moves that follow need detail
    // mode.
    presentPlanRect(limitPlanRect(planRectFor(at, m_screen, PlanEvent::Press), m_controlSize, mapSize()));
}

void MapView::planMouseMove(QPoint at)
{
    if (!m_planDrag || !m_detailMode)
        return;
    presentPlanRect(limitPlanRect(planRectFor(at, m_screen, PlanEvent::Move), m_controlSize, mapSize()));
}

void MapView::planMouseUp()
{
    // No button is checked: any release ends the plan drag.
    m_planDrag = false;
}
