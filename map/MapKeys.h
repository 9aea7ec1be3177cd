#pragma once

#include <QPoint>
#include <QSize>
#include <Qt>

// The keys of the map control, free of any window: what a key press asks of
// the view, and where the arrows, Home and End move the full-scale view.

enum class MapKeyCommand {
    None,     // the key means nothing on the map
    Move,     // the full-scale view moves to MapKeyEffect::origin
    ZoomIn,   // as "Увеличение"
    ZoomOut,  // as "Уменьшить"
};

struct MapKeyEffect {
    MapKeyCommand command = MapKeyCommand::None;
    QPoint origin;
    bool operator==(const MapKeyEffect&) const = default;
};

// What the view needs to know to move by a key.
struct MapKeyView {
    bool detailMode = false;
    QPoint origin;     // the view origin now
    QSize shown;       // the part of the map the view shows (the Viewport)
    QSize control;     // the map control, whose size the drag's limits use
    QSize map;         // the map image
};

// The arrows move the view by kMapKeyStep map pixels, with Shift by the width
// or height the view shows; Home and End go to the left and the right edge.
// Moves apply only in the full-scale view and keep the drag's limits: the
// origin stays within 2..W - w and 2..H - h. "+" and "-" work in either view.
inline constexpr int kMapKeyStep = 100;
MapKeyEffect mapKeyEffect(int key, Qt::KeyboardModifiers modifiers, const MapKeyView& view);

// Whether the map control takes the key for itself (the arrows, Home, End,
// "+" and "-"), rather than leaving it to the window.
bool isMapKey(int key);

// The origin inside the drag's limits.
QPoint withinDragLimits(QPoint origin, QSize control, QSize map);
