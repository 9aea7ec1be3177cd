#pragma once

#include <QPoint>
#include <QSize>

// The three cases of screen the program tells apart by the primary screen's
// size: the main window's layout is scaled on the small one, and the overview
// plan maps its points to the map by a scale of its own there.
enum class ScreenCase { Small800x600, Standard1024x768, Other };

ScreenCase screenCaseFor(const QSize& primaryScreen);

// Map pixels per pixel of the overview plan, in x and in y: (26, 26) on the
// small screen, (20, 19) on every other.
QPoint overviewScale(ScreenCase screen);
