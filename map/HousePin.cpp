#include "map/HousePin.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QColor kPinColour(0, 0, 160);
constexpr int kHeadRadius = 7;
constexpr int kStemLength = 18;

} // namespace

void paintHousePin(QPainter& painter, QPoint tip)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF head(tip.x(), tip.y() - kStemLength);
    QPainterPath pin;
    pin.moveTo(tip);
    pin.lineTo(head + QPointF(-kHeadRadius * 0.6, kHeadRadius * 0.8));
    pin.arcTo(QRectF(head.x() - kHeadRadius, head.y() - kHeadRadius, 2 * kHeadRadius, 2 * kHeadRadius), -127, 254);
    pin.closeSubpath();
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(kPinColour);
    painter.drawPath(pin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(head, 2.5, 2.5);
    painter.restore();
}
