#include "map/MapPointNames.h"

#include "base/StreetAtPoint.h"
#include "base/TownTables.h"
#include "map/MapControl.h"
#include "map/MapToolTip.h"
#include "map/MapView.h"
#include "map/WholeMapPoint.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

MapPointNames::MapPointNames(MapControl& control, const MapView& view, TownTables& tables,
                             const StreetLabelTable& labels, QObject* parent)
    : QObject(parent), m_control(control), m_view(view), m_tables(tables), m_labels(labels)
{
    m_control.installEventFilter(this);
    // Connected after the main window's own handler of the release, so that
    // the drag the release ends is over when the street is reported.
    connect(&m_control, &MapControl::mouseReleased, this, [this](Qt::MouseButton button, QPoint) {
        if (button != Qt::LeftButton || m_pendingStreet == 0)
            return;
        const int street = m_pendingStreet;
        m_pendingStreet = 0;
        emit streetDoubleClicked(street);
    });
}

std::optional<QPoint> MapPointNames::mapPointAt(QPoint at) const
{
    // The map's size alone: its pixels are not read here.
    if (!m_view.hasMap() || !m_control.rect().contains(at))
        return std::nullopt;
    const QSize mapSize = m_view.mapSize();
    // The control's last two columns show the whole-map picture under a piece too.
    if (m_view.showsPiece() && at.x() < m_view.viewportSize().width()) {
        const QPoint point = at + m_view.presentedOrigin();
        if (!QRect(QPoint(0, 0), mapSize).contains(point))
            return std::nullopt;
        return point;
    }
    return wholeMapPointAt(at, m_control.wholeMapPicture().size(), mapSize);
}

QString MapPointNames::toolTipAt(QPoint at) const
{
    const std::optional<QPoint> point = mapPointAt(at);
    if (!point)
        return {};
    const bool fullScale = m_view.showsPiece() && at.x() < m_view.viewportSize().width();
    const MapToolTipTables tables{m_tables.streetsAtPoint(), m_tables.catalogue(), m_labels, m_tables.landmarks(),
                                  m_tables.houses()};
    return mapToolTipAt(*point, fullScale, tables);
}

int MapPointNames::streetAt(QPoint at) const
{
    const std::optional<QPoint> point = mapPointAt(at);
    return point ? m_tables.streetsAtPoint().streetAt(*point) : 0;
}

bool MapPointNames::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_control)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, &m_control);
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_pendingStreet = mouse->button() == Qt::LeftButton ? streetAt(mouse->position().toPoint()) : 0;
        m_pendingAt = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove:
        // A second press that goes on as a drag is a drag, not a double click.
        if (m_pendingStreet != 0
            && (static_cast<QMouseEvent*>(event)->position().toPoint() - m_pendingAt).manhattanLength()
                >= QApplication::startDragDistance())
            m_pendingStreet = 0;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
