#pragma once

#include "base/ScreenCase.h"
#include "map/MapBitmap.h"
#include "map/ViewGeometry.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

// The state of the map view and the operations on it: the map in memory, the
// origin of the full-scale view, which of the two ways of showing the map is
// on, what is presented now, and the drags on the map and on the overview
// plan. It holds no window: the map control asks it what to paint and is told
// by its signals when that changes, as a view widget follows its model.
class MapView : public QObject {
    Q_OBJECT
public:
    MapView() = default;

    // The map with every drawing that waits for it done (drawWhenNeeded).
    MapBitmap& mapBitmap();
    const MapBitmap& mapBitmap() const;
    bool hasMap() const { return !m_map.isNull(); }
    QSize mapSize() const { return QSize(m_map.width(), m_map.height()); }

    // A drawing onto the map that waits until the map's pixels are first
    // asked for (a full-scale view, a print, a street turned red, the whole
    // map shown again): start-up's labels and markers. Start-up shows only
    // the whole-map picture of the bare map, so the map stays read in place
    // in the program until then (MapBitmap::loadTownMap) and is neither
    // copied nor drawn on at start-up. The drawings run in the order given,
    // before anything reads the map, and must not fail: what can fail is done
    // before one is handed over. A new map drops those still waiting.
    void drawWhenNeeded(std::function<void(MapBitmap&)> drawing);
    QPoint viewOrigin() const { return m_viewOrigin; }
    void setViewOrigin(QPoint origin) { m_viewOrigin = origin; }
    bool detailMode() const { return m_detailMode; }
    void setDetailMode(bool on) { m_detailMode = on; }
    void setScreenCase(ScreenCase screen) { m_screen = screen; }

    // The size of the map control the view is shown in; the control reports it.
    // The Viewport, where the full-scale piece goes, is the control less its two
    // rightmost columns, which keep showing the whole-map picture.
    void setControlSize(QSize size) { m_controlSize = size; }
    QSize controlSize() const { return m_controlSize; }
    QSize viewportSize() const { return QSize(qMax(0, m_controlSize.width() - 2), m_controlSize.height()); }

    // What the control shows: the full-scale piece at presentedOrigin(), or the
    // whole-map picture. A view without a map presents no piece.
    bool showsPiece() const { return m_showsPiece && !m_map.isNull(); }
    QPoint presentedOrigin() const { return m_presentedOrigin; }

    // Loads the embedded town map into the map in memory.
    void loadMap();
    // Replaces the map (tests, benchmarks).
    void setMap(MapBitmap map);
    // Frees the map; nothing is presented afterwards.
    void releaseMap();

    // The full-scale piece at the view origin, as it is, without limits.
    void PresentViewport();
    // Presents the piece at a wished origin, moved left where it would pass the
    // map's right edge, and returns the origin presented.
    QPoint PresentViewAt(QPoint wished);
    // The whole map, as it is now, reduced to the control; leaves detail mode.
    void ShowWholeMap();
    // "Увеличение": detail mode at the start origin.
    void ZoomIn();

    // Panning by dragging on the map control with the left button.
    void mapMouseDown(Qt::MouseButton button, QPoint at);
    void mapMouseMove(QPoint at);
    void mapMouseUp(Qt::MouseButton button, QPoint at);
    bool dragging() const { return m_dragActive; }

    // A key pressed on the map control (MapViewKeys.cpp): the arrows, Home and
    // End move the full-scale view within the drag's limits, "+" and "-" act as
    // "Увеличение" and "Уменьшить".
    void mapKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // Moving the view from the overview plan.
    void planMouseDown(Qt::MouseButton button, QPoint at);
    void planMouseMove(QPoint at);
    void planMouseUp();
    bool planDragging() const { return m_planDrag; }

    static constexpr QPoint kStartOrigin{1500, 1500};

    // Marks a house (a record's house): the full-scale view centred on its
    // point, and a pin shown there until another house, the whole map or
    // "Увеличение" replaces it.
    void markHouse(QPoint at);
    std::optional<QPoint> houseMark() const { return m_houseMark; }

    // The route shown over the map, its line in map pixels along the streets
    // from start to end; empty when none is. It stays through every change of
    // the view until another route or clearRoute() replaces it.
    void setRoute(std::vector<QPointF> line);
    void clearRoute();
    const std::vector<QPointF>& routeLine() const { return m_routeLine; }
    // The points picked on the map for a route's start and end, marked until
    // replaced; none where a field names something else.
    void setPickedPoints(std::optional<QPoint> from, std::optional<QPoint> to);
    const std::optional<QPoint>& pickedFrom() const { return m_pickedFrom; }
    const std::optional<QPoint>& pickedTo() const { return m_pickedTo; }
    // Shows the route: the full-scale view on the piece that holds all of it,
    // or the whole map where it does not fit into the viewport. Where it fits
    // into `freeArea` (control pixels: the part of the map a window over it
    // leaves free), it is shown there.
    void showRoute(const QRect& freeArea = {});

signals:
    // What the control shows has changed: a piece was presented, the whole map
    // shown, or the map replaced or freed.
    void presentationChanged();
    // The whole-map picture is to be made again from the map as it is now.
    void wholeMapChanged();

private:
    void presentAt(QPoint origin);
    void drawWaiting() const;
    void presentPlanRect(const PlanRect& rect);

    // Drawn on by the drawings that wait for it as soon as it is asked for,
    // even by a reader.
    mutable MapBitmap m_map;
    mutable std::vector<std::function<void(MapBitmap&)>> m_waiting;
    QPoint m_viewOrigin = kStartOrigin;
    bool m_detailMode = false;
    ScreenCase m_screen = ScreenCase::Other;
    QSize m_controlSize;

    bool m_showsPiece = false;
    QPoint m_presentedOrigin;

    bool m_dragActive = false;
    QPoint m_press;

    bool m_planDrag = false;
    PlanRect m_planRect;

    std::optional<QPoint> m_houseMark;
    std::vector<QPointF> m_routeLine;
    std::optional<QPoint> m_pickedFrom;
    std::optional<QPoint> m_pickedTo;
};
