/*
 * Forwards each mouse press, move and release on the control as a signal, carrying the button
 * where there is one and the position rounded to whole control pixels.
 */
#include "map/MouseReportingControl.h"

#include <QMouseEvent>

void MouseReportingControl::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button(), event->position().toPoint());
}

void MouseReportingControl::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
}

void MouseReportingControl::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button(), event->position().toPoint());
}
