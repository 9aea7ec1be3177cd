#pragma once

#include <QString>

// How long a way takes, on foot and by car, at the speeds a town's
// navigator assumes: a walker's 5 km/h and 30 km/h for a car in town traffic.
inline constexpr double WalkingKmPerHour = 5.0;
inline constexpr double DrivingKmPerHour = 30.0;

// A time as the way's summary writes it, in whole minutes: "меньше минуты"
// below one, "12 мин", "1 ч 05 мин" from an hour, "2 ч" on the hour.
QString durationText(double seconds);

QString walkingTime(double metres);
QString drivingTime(double metres);
