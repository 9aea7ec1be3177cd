#pragma once

#include <QPoint>
#include <QWidget>

// A control of the map area that reports the mouse to the window it is on: a
// press and a release with their button, and a move while a button is held,
// each at its point in the control. The map control and the overview plan are
// both such controls; the main window turns their reports into the view's
// moves.
class MouseReportingControl : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void mousePressed(Qt::MouseButton button, QPoint at);
    void mouseMoved(QPoint at);
    void mouseReleased(Qt::MouseButton button, QPoint at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
