/*
 * Turns a key pressed on the map control into a change of the view: mapKeyEffect decides from a
 * snapshot of the view's mode, origin and sizes, and mapKeyDown carries the command out through
 * the view's own zoom and present methods.
 */
#include "map/MapKeys.h"
#include "map/MapView.h"

void MapView::mapKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const MapKeyView state{m_detailMode, m_viewOrigin, viewportSize(), m_controlSize, mapSize()};
    const MapKeyEffect effect = mapKeyEffect(key, modifiers, state);
    switch (effect.command) {
    case MapKeyCommand::None:
        break;
    case MapKeyCommand::ZoomIn:
        ZoomIn();
        break;
    case MapKeyCommand::ZoomOut:
        ShowWholeMap();
        break;
    case MapKeyCommand::Move:
        // Within the limits the presentation keeps the origin as it is.
        m_viewOrigin = PresentViewAt(effect.origin);
        break;
    }
}
