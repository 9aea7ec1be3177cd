#pragma once

#include "map/MouseReportingControl.h"

#include <QPixmap>

// The overview plan: a fixed small picture of the whole town, stretched to the
// control. It shows no mark of the current view; it only reports the mouse.
class PlanControl : public MouseReportingControl {
    Q_OBJECT
public:
    explicit PlanControl(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
