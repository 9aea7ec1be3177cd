#pragma once

#include <QPointF>

#include <vector>

// The turn from one leg of a way onto the next, as a driver or a walker sees
// it: named from the angle between the directions of travel at the junction.
enum class Turn {
    None,         // the first leg: nothing to turn from
    Straight,     // within 20° either way
    SlightRight,  // 20°–60°
    SlightLeft,
    Right,        // 60°–150°
    Left,
    UTurn,        // beyond 150°
};

// How far before and after a junction the directions of travel are taken:
// the last and the first 20 metres, so that a centre line's small bend or a
// short link into the crossing does not decide the turn, while the direction
// still is the one a block before the crossing.
inline constexpr double TurnSightMetres = 20.0;

// The angle in degrees, in (-180, 180], from the direction of travel over
// the last TurnSightMetres of `before` to that over the first TurnSightMetres
// of `after`: positive to the right and negative to the left as the map
// shows it. 0 where either line has no length.
double turnAngle(const std::vector<QPointF>& before, const std::vector<QPointF>& after);

// The turn of an angle as turnAngle() measures it.
Turn turnOfAngle(double degrees);
