#include "map/MapControl.h"

#include "map/HousePin.h"
#include "map/RouteOverlay.h"
#include "map/MapBitmap.h"
#include "map/MapDescription.h"
#include "map/MapKeys.h"
#include "map/MapPiece.h"
#include "map/MapView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

MapControl::MapControl(MapView& view, QWidget* parent)
    : MouseReportingControl(parent), m_view(view)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported while a button is held, as a drag needs.
    setMouseTracking(false);
    // The keyboard reaches the map by a click and by Tab.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Карта"));
    m_view.setControlSize(size());
    connect(&m_view, &MapView::presentationChanged, this, &MapControl::presentationChanged);
    connect(&m_view, &MapView::wholeMapChanged, this, [this] {
        m_wholeMap.make(m_view.mapBitmap(), size());
        update();
    });
    describe();
}

void MapControl::presentationChanged()
{
    describe();
    update();
}

void MapControl::describe()
{
    const QString description = mapDescription(m_view.showsPiece(), m_view.presentedOrigin());
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    // Qt does not announce a new description itself; a screen reader reads the
    // map's view again only when told.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void MapControl::resizeEvent(QResizeEvent* event)
{
    MouseReportingControl::resizeEvent(event);
    m_view.setControlSize(size());
}

void MapControl::renderPiece(const MapBitmap& map, QPoint origin, QImage& out)
{
    copyMapPiece(map, origin, out.size(), qRgb(255, 255, 255),
                 [&out](int y) { return reinterpret_cast<QRgb*>(out.scanLine(y)); },
                 [&map](int mapX, int mapY, int count, QRgb* colours) { map.rowColours(mapX, mapY, count, colours); });
}

void MapControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool piece = m_view.showsPiece();
    // Under a full-scale piece only the control's last two columns show the
    // whole-map picture.
    const int pictureFrom = piece ? m_view.viewportSize().width() : 0;
    const QRect pictureArea(pictureFrom, 0, width() - pictureFrom, height());
    const QImage& wholeMap = m_wholeMap.picture();
    if (wholeMap.isNull())
        painter.fillRect(pictureArea, Qt::white);
    else
        painter.drawImage(pictureArea.topLeft(), wholeMap, pictureArea);
    if (!piece) {
        // Over the whole-map picture the route needs the map's size alone,
        // not its pixels.
        if (m_view.hasMap()) {
            const QTransform onPicture = mapOntoRect(QRectF(QPointF(0, 0), QSizeF(m_view.mapSize())), QRectF(rect()));
            paintRoute(painter, m_view.routeLine(), onPicture);
            paintPickedPoints(painter, m_view.pickedFrom(), m_view.pickedTo(), onPicture);
        }
        paintFocusFrame(painter);
        return;
    }
    const QSize size = m_view.viewportSize();
    if (m_piece.size() != size)
        m_piece = QImage(size, QImage::Format_RGB32);
    renderPiece(m_view.mapBitmap(), m_view.presentedOrigin(), m_piece);
    painter.drawImage(QPoint(0, 0), m_piece);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    const QTransform onPiece = QTransform::fromTranslate(-m_view.presentedOrigin().x(), -m_view.presentedOrigin().y());
    paintRoute(painter, m_view.routeLine(), onPiece);
    paintPickedPoints(painter, m_view.pickedFrom(), m_view.pickedTo(), onPiece);
    if (const auto house = m_view.houseMark())
        paintHousePin(painter, *house - m_view.presentedOrigin());
    painter.setClipping(false);
    paintFocusFrame(painter);
}

void MapControl::paintFocusFrame(QPainter& painter)
{
    // With the keyboard on the map, a frame in the selection colour says so;
    // the style's own focus mark is too faint over a map. A click on the map
    // shows none until a key is used there, so the mouse sees the map unframed.
    if (!hasFocus() || !m_keyboardFocus)
        return;
    QPen pen(palette().color(QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void MapControl::showKeyboardFocus(bool on)
{
    if (m_keyboardFocus == on)
        return;
    m_keyboardFocus = on;
    update();
}

void MapControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    showKeyboardFocus(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                      || reason == Qt::ShortcutFocusReason);
}

void MapControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    showKeyboardFocus(false);
}

void MapControl::mousePressEvent(QMouseEvent* event)
{
    showKeyboardFocus(false);
    m_pressedAt = event->position().toPoint();
    MouseReportingControl::mousePressEvent(event);
}

void MapControl::mouseReleaseEvent(QMouseEvent* event)
{
    MouseReportingControl::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    const Qt::KeyboardModifiers keys = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (event->button() == Qt::LeftButton && (keys == Qt::ControlModifier || keys == Qt::ShiftModifier)
        && (at - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        emit routePointClicked(at, keys == Qt::ShiftModifier);
}

void MapControl::keyPressEvent(QKeyEvent* event)
{
    if (!isMapKey(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    showKeyboardFocus(true);
    emit keyPressed(event->key(), event->modifiers());
}
