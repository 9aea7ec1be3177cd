#pragma once

#include <QPoint>

class QPainter;

// The mark of a house on the map: a pin whose tip stands on the house's point,
// its head above it. Dark blue with a white rim, it stands apart from the red
// of a found street and from every colour of the map. Painted over the map,
// never into it.
void paintHousePin(QPainter& painter, QPoint tip);
