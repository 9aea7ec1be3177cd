#include "map/RouteOverlay.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor kRouteColour(150, 0, 200);
// The line's width where a map pixel is a screen pixel, and the least it
// narrows to on a reduced map.
constexpr qreal kFullWidth = 6;
constexpr qreal kLeastWidth = 3;
constexpr qreal kEndRadius = 8;

} // namespace

QTransform mapOntoRect(const QRectF& source, const QRectF& target)
{
    QTransform transform;
    transform.translate(target.left(), target.top());
    transform.scale(target.width() / source.width(), target.height() / source.height());
    transform.translate(-source.left(), -source.top());
    return transform;
}

QRectF routeBounds(const std::vector<QPointF>& line)
{
    if (line.empty())
        return {};
    qreal left = line.front().x(), right = left, top = line.front().y(), bottom = top;
    for (const QPointF& p : line) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRect routeBox(const std::vector<QPointF>& line)
{
    constexpr int kMargin = 24;
    return routeBounds(line).toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

std::optional<QPoint> pieceHolding(const QRect& box, QSize piece, QSize map)
{
    return pieceHolding(box, QRect(QPoint(0, 0), piece), piece, map);
}

std::optional<QPoint> pieceHolding(const QRect& box, const QRect& area, QSize piece, QSize map)
{
    if (box.width() > area.width() || box.height() > area.height())
        return std::nullopt;
    // The room left over shared on both sides: a box as large as the area
    // fills it exactly.
    const QPoint centred(box.left() - area.left() - (area.width() - box.width()) / 2,
                         box.top() - area.top() - (area.height() - box.height()) / 2);
    return QPoint(std::clamp(centred.x(), 0, std::max(0, map.width() - piece.width())),
                  std::clamp(centred.y(), 0, std::max(0, map.height() - piece.height())));
}

void paintRoute(QPainter& painter, const std::vector<QPointF>& line, const QTransform& mapToTarget)
{
    if (line.empty())
        return;
    // The line is drawn in the target's pixels, so that its width and the end
    // marks keep their size however the map is scaled.
    const qreal scale = std::sqrt(std::abs(mapToTarget.determinant()));
    const qreal width = std::clamp(kFullWidth * scale, kLeastWidth, kFullWidth);
    const qreal radius = std::clamp(kEndRadius * scale, kLeastWidth * 1.5, kEndRadius);
    QPainterPath path;
    path.moveTo(mapToTarget.map(line.front()));
    for (std::size_t i = 1; i < line.size(); ++i)
        path.lineTo(mapToTarget.map(line[i]));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A white edge under the line keeps it apart from a dark map beneath.
    painter.setPen(QPen(Qt::white, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(kRouteColour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);

    const QPointF start = mapToTarget.map(line.front());
    const QPointF end = mapToTarget.map(line.back());
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(kRouteColour);
    painter.drawEllipse(start, radius, radius);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(kRouteColour, std::max<qreal>(2, radius / 2.5)));
    painter.drawEllipse(end, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRouteColour);
    painter.drawEllipse(end, radius / 3, radius / 3);
    painter.restore();
}

void paintPickedPoints(QPainter& painter, const std::optional<QPoint>& from, const std::optional<QPoint>& to,
                       const QTransform& mapToTarget)
{
    constexpr qreal kArm = 7;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const std::optional<QPoint>& point : {from, to}) {
        if (!point)
            continue;
        // The pixel's middle, so that the cross is centred on the pixel clicked.
        const QPointF at = mapToTarget.map(QPointF(*point) + QPointF(0.5, 0.5));
        const QLineF strokes[] = {QLineF(at - QPointF(kArm, kArm), at + QPointF(kArm, kArm)),
                                  QLineF(at - QPointF(kArm, -kArm), at + QPointF(kArm, -kArm))};
        painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLines(strokes, 2);
        painter.setPen(QPen(kRouteColour, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLines(strokes, 2);
    }
    painter.restore();
}
