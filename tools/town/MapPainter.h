#pragma once

#include "IndexedCanvas.h"

struct TownModel;

// The size of the town map image in pixels.
inline constexpr int MapWidth = 3684;
inline constexpr int MapHeight = 2698;

// Draws the town plan from the model: built-up blocks with thin black outlines
// between white street corridors, water, parks, the railway and a few marks.
// The map carries no street names and no markers.
IndexedCanvas paintTownMap(const TownModel& model);

// The built-up blocks alone: the districts as the streets, squares, parks,
// water and the railway cut them, orange on white, without outlines and
// without the buildings that stand on open ground. Houses stand on them.
IndexedCanvas paintBlocks(const TownModel& model);
