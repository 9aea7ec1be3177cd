/*
 * Paints the embedded overview plan stretched over the whole control, or plain white where that
 * picture could not be made.
 */
#include "map/PlanControl.h"

#include "base/EmbeddedBitmap.h"

#include <QPainter>

PlanControl::PlanControl(QWidget* parent)
    : MouseReportingControl(parent), m_picture(QPixmap::fromImage(embeddedBitmap(QStringLiteral(":/map/plan.bmp"))))
{
}

void PlanControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawPixmap(rect(), m_picture);
}
