/*
 * Paints a house pin with QPainter: a round head kStemLength pixels above the tip, joined to it by
 * a cone, drawn as one united path with a white rim and a white dot; the painter's state is
 * restored afterwards.
 */
#include "map/HousePin.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QColor kPinColour(0, 0, 160);
constexpr qreal kHeadRadius = 9;
constexpr qreal kStemLength = 26;

} // namespace

void paintHousePin(QPainter& painter, QPoint tip)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Adding half a pixel centres the antialiased tip on the given pixel.
    const QPointF point(tip.x() + 0.5, tip.y() + 0.5);
    const QPointF head(point.x(), point.y() - kStemLength);
    // A round head, and a cone from its sides down to the point.
    QPainterPath headPath;
    headPath.addEllipse(head, kHeadRadius, kHeadRadius);
    QPainterPath cone;
    cone.moveTo(point);
    cone.lineTo(head + QPointF(-kHeadRadius * 0.8, kHeadRadius * 0.6));
    cone.lineTo(head + QPointF(kHeadRadius * 0.8, kHeadRadius * 0.6));
    cone.closeSubpath();
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(kPinColour);
    painter.drawPath(headPath.united(cone));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(head, 3.0, 3.0);
    painter.restore();
}
