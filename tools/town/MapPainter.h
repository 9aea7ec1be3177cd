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

// The built-up blocks alone: the districts as the streets, squares, parks,
// water and the railway cut them, orange on white, without outlines and
// without the buildings that stand on open ground. Houses stand on them.
IndexedCanvas paintBlocks(const TownModel& model);
