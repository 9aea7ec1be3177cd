#pragma once

#include <QPoint>
#include <QString>

// What the map control tells a screen reader it shows: "вся карта", or
// "фрагмент карты от точки x, y" with the map pixel at the view's top-left.
QString mapDescription(bool showsPiece, QPoint origin);
