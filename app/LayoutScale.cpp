/*
 * Picks the start-up scale from the primary screen's size and applies it to designed rectangles by
 * a rounded multiply and divide, done in 64 bits so that the product cannot overflow.
 */
#include "app/LayoutScale.h"

#include <cstdint>

LayoutScale layoutScaleFor(const QSize& primaryScreen)
{
    LayoutScale scale;
    scale.screen = screenCaseFor(primaryScreen);
    scale.overviewScale = ::overviewScale(scale.screen);
    if (scale.screen == ScreenCase::Small800x600)
        scale.multiplier = 77;
    return scale;
}

int mulDiv(int value, int m, int d)
{
    const std::int64_t product = std::int64_t(value) * m;
    const std::int64_t half = d / 2;
    // Adding half before dividing rounds: 5 * 77 = 385 gives (385 + 50) / 100 = 4, and -5 gives
    // -4.
    const std::int64_t rounded = product >= 0 ? (product + half) / d : -((-product + half) / d);
    return int(rounded);
}

QRect scaledRect(const QRect& designed, const LayoutScale& scale)
{
    const int m = scale.multiplier;
    const int d = scale.divisor;
    const int left = mulDiv(designed.x(), m, d);
    const int top = mulDiv(designed.y(), m, d);
    const int right = mulDiv(designed.x() + designed.width(), m, d);
    const int bottom = mulDiv(designed.y() + designed.height(), m, d);
    // Scaling edges, not sizes: x 115, width 45 at 77/100 gives edges 89 and 123, width 34 where
    // the width alone would give 35, and the next control also starts at 123.
    return QRect(left, top, right - left, bottom - top);
}
