#include "map/PlanControl.h"

#include <QPainter>

PlanControl::PlanControl(QWidget* parent)
    : MouseReportingControl(parent), m_picture(QStringLiteral(":/map/plan.bmp"))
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
