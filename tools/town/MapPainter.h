#pragma once

#include "IndexedCanvas.h"

#include "base/MapImageFormat.h"

struct TownModel;

inline constexpr int MapWidth = MapImageFormat::kWidth;
inline constexpr int MapHeight = MapImageFormat::kHeight;

// Draws the town plan from the model: built-up blocks with thin black outlines
// between white street corridors, water, parks, the railway and a few marks.
// The map carries no street names and no markers.
IndexedCanvas paintTownMap(const TownModel& model);
