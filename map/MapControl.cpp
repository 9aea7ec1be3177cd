#include "map/MapControl.h"

#include "map/MapBitmap.h"
#include "map/MapDescription.h"
#include "map/MapKeys.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

MapControl::MapControl(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported while a button is held, as a drag needs.
    setMouseTracking(false);
    // The keyboard reaches the map by a click and by Tab.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Карта"));
    describe();
}

void MapControl::describe()
{
    const QString description = mapDescription(m_showsPiece, m_origin);
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    // Qt does not announce a new description itself; a screen reader reads the
    // map's view again only when told.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void MapControl::setMap(const MapBitmap* map)
{
    m_map = map;
    if (!m_map)
        m_showsPiece = false;
    describe();
    update();
}

void MapControl::makeWholeMapPicture(const MapBitmap& map)
{
    m_wholeMap.make(map, size());
    update();
}

void MapControl::presentPiece(QPoint origin)
{
    m_origin = origin;
    m_showsPiece = m_map != nullptr;
    describe();
    update();
}

void MapControl::presentWholeMap()
{
    m_showsPiece = false;
    describe();
    update();
}

void MapControl::renderPiece(const MapBitmap& map, QPoint origin, QImage& out)
{
    const int w = out.width();
    const int h = out.height();
    const QRgb white = qRgb(255, 255, 255);
    // The columns of the piece that lie on the map; the rest is white.
    const int firstColumn = qBound(0, -origin.x(), w);
    const int lastColumn = qBound(0, map.width() - origin.x(), w);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int mapY = origin.y() + y;
        if (mapY < 0 || mapY >= map.height() || firstColumn >= lastColumn) {
            std::fill(line, line + w, white);
            continue;
        }
        std::fill(line, line + firstColumn, white);
        map.rowColours(origin.x() + firstColumn, mapY, lastColumn - firstColumn, line + firstColumn);
        std::fill(line + lastColumn, line + w, white);
    }
}

void MapControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool piece = m_showsPiece && m_map && !m_map->isNull();
    // Under a full-scale piece only the control's last two columns show the
    // whole-map picture.
    const int pictureFrom = piece ? viewportSize().width() : 0;
    const QRect pictureArea(pictureFrom, 0, width() - pictureFrom, height());
    const QImage& wholeMap = m_wholeMap.picture();
    if (wholeMap.isNull())
        painter.fillRect(pictureArea, Qt::white);
    else
        painter.drawImage(pictureArea.topLeft(), wholeMap, pictureArea);
    if (!piece) {
        paintFocusFrame(painter);
        return;
    }
    const QSize size = viewportSize();
    if (m_piece.size() != size)
        m_piece = QImage(size, QImage::Format_RGB32);
    renderPiece(*m_map, m_origin, m_piece);
    painter.drawImage(QPoint(0, 0), m_piece);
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
    emit mousePressed(event->button(), event->position().toPoint());
}

void MapControl::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
}

void MapControl::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button(), event->position().toPoint());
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
