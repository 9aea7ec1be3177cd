/*
 * Turns key presses on the map control into view commands. isMapKey picks the keys the control
 * keeps. mapKeyEffect turns a key into a zoom or a new origin, and withinDragLimits keeps that
 * origin inside a drag's edges.
 */
#include "map/MapKeys.h"

#include <algorithm>

QPoint withinDragLimits(QPoint origin, QSize control, QSize map)
{
    // The same edges as a drag stops at; where the map is narrower than the
    // control the left and top edge win, as the drag's first limits do.
    const int right = std::max(2, map.width() - control.width());
    // For example, a map 3000 wide under a control 800 wide gives right = 2200, so x = 2500
    // becomes 2200. A map 500 wide gives right = 2, so every x becomes 2.
    const int bottom = std::max(2, map.height() - control.height());
    return {std::clamp(origin.x(), 2, right), std::clamp(origin.y(), 2, bottom)};
}

bool isMapKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        return true;
    default:
        return false;
    }
}

MapKeyEffect mapKeyEffect(int key, Qt::KeyboardModifiers modifiers, const MapKeyView& view)
{
    switch (key) {
    case Qt::Key_Plus:
        return {MapKeyCommand::ZoomIn, view.origin};
    case Qt::Key_Minus:
        return {MapKeyCommand::ZoomOut, view.origin};
    default:
        break;
    }
    // Shift pages by the shown part of the map rather than by the fixed step.
    const bool wide = modifiers & Qt::ShiftModifier;
    const int stepX = wide ? view.shown.width() : kMapKeyStep;
    const int stepY = wide ? view.shown.height() : kMapKeyStep;
    QPoint wished = view.origin;
    switch (key) {
    case Qt::Key_Left:
        wished.rx() -= stepX;
        break;
    case Qt::Key_Right:
        wished.rx() += stepX;
        break;
    case Qt::Key_Up:
        wished.ry() -= stepY;
        break;
    case Qt::Key_Down:
        wished.ry() += stepY;
        break;
    case Qt::Key_Home:
        wished.setX(2);
        break;
    case Qt::Key_End:
        // This can lie left of 2 where the map is narrower than the control; the clamp below then
        // makes it 2.
        wished.setX(view.map.width() - view.control.width());
        break;
    default:
        // Every other key means nothing here.
        return {};
    }
    // The wished move is worked out first but dropped outside the full-scale view, giving None.
    if (!view.detailMode)
        return {};
    return {MapKeyCommand::Move, withinDragLimits(wished, view.control, view.map)};
}
