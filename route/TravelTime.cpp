#include "route/TravelTime.h"

#include <cmath>

namespace {

double secondsAt(double metres, double kmPerHour)
{
    // Multiplied out first, so that whole metres at whole speeds give whole
    // seconds, with no rounding to tip a half minute either way.
    return metres * 3600.0 / (kmPerHour * 1000.0);
}

} // namespace

QString durationText(double seconds)
{
    if (seconds < 60)
        return QStringLiteral("меньше минуты");
    // To the nearest minute: a way's time is an estimate, and the nearest
    // minute is as often early as late.
    const long minutes = std::lround(seconds / 60.0);
    if (minutes < 60)
        return QStringLiteral("%1 мин").arg(minutes);
    if (minutes % 60 == 0)
        return QStringLiteral("%1 ч").arg(minutes / 60);
    return QStringLiteral("%1 ч %2 мин").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString walkingTime(double metres)
{
    return durationText(secondsAt(metres, WalkingKmPerHour));
}

QString drivingTime(double metres)
{
    return durationText(secondsAt(metres, DrivingKmPerHour));
}
