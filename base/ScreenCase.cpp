#include "base/ScreenCase.h"

ScreenCase screenCaseFor(const QSize& primaryScreen)
{
    if (primaryScreen == QSize(800, 600))
        return ScreenCase::Small800x600;
    if (primaryScreen == QSize(1024, 768))
        return ScreenCase::Standard1024x768;
    return ScreenCase::Other;
}
