#pragma once

#include "map/MouseReportingControl.h"
#include "map/WholeMapPicture.h"

#include <QImage>
#include <QPoint>

class MapBitmap;
class MapView;
class QPainter;

// The map control of the main window. It paints from the map view alone:
// either its whole-map picture, or the full-scale piece of the view's map at
// the origin the view presents. The full-scale piece fills the Viewport, which
// is the control less its two rightmost columns; those keep showing the
// whole-map picture. It tells the view its size, and follows the view's
// signals to repaint.
class MapControl : public MouseReportingControl {
    Q_OBJECT
public:
    explicit MapControl(MapView& view, QWidget* parent = nullptr);

    const QImage& wholeMapPicture() const { return m_wholeMap.picture(); }

    // Fills a picture of the Viewport's size with the piece of the map at the
    // origin; what lies beyond the map is white.
    static void renderPiece(const MapBitmap& map, QPoint origin, QImage& out);

signals:
    // A key of the map (the arrows, Home, End, "+", "-") pressed with the focus on it.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    // A left click with Ctrl (a route's start) or Shift (its end) held, the
    // mouse not moved between press and release: a point for the route
    // window. The press and the release are reported as every other.
    void routePointClicked(QPoint at, bool routeEnd);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The view presents something else: repaint, and tell a screen reader.
    void presentationChanged();
    // The description a screen reader reads: what the control shows now.
    void describe();
    void paintFocusFrame(QPainter& painter);
    // Whether the focus frame shows: the keyboard brought the focus or was used.
    void showKeyboardFocus(bool on);
    bool m_keyboardFocus = false;
    QPoint m_pressedAt;

    MapView& m_view;
    WholeMapPicture m_wholeMap;
    QImage m_piece;
};
