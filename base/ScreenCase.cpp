/*
 * Tells the screen case from the primary screen's size and gives the overview plan's scale for
 * that case.
 */
#include "base/ScreenCase.h"

ScreenCase screenCaseFor(const QSize& primaryScreen)
{
    // Only an exact size counts: 800×601 is Other.
    if (primaryScreen == QSize(800, 600))
        return ScreenCase::Small800x600;
    if (primaryScreen == QSize(1024, 768))
        return ScreenCase::Standard1024x768;
    return ScreenCase::Other;
}

QPoint overviewScale(ScreenCase screen)
{
    return screen == ScreenCase::Small800x600 ? QPoint(26, 26) : QPoint(20, 19);
}
