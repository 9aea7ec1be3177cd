#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

// The map pixel under a pixel of the whole-map picture. The reduction merges a
// span of map columns and a span of map rows into each picture pixel (the same
// spans stretchAnd uses); the pixel stands for the middle of its spans, the
// lower middle where a span has an even length. A point outside the picture
// has no map pixel.
std::optional<QPoint> wholeMapPointAt(QPoint picturePoint, QSize pictureSize, QSize mapSize);
