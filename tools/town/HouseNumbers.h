#pragma once

#include "IndexedCanvas.h"

#include <QPolygonF>
#include <QRect>

#include <vector>

class HouseTable;

// Draws the house numbers onto the map as a printed plan shows them: small
// upright figures (HouseNumberFont.h) inside each plot, at its front, in
// MapColour::HouseNumber.
//
// A number is drawn only where every pixel of its box and of a one-pixel ring
// round it is still a block's orange: never over a street, an outline, a yard,
// another number, and never within the keep-out areas (the street labels the
// program draws at start-up, the landmark markers). The number's colour holds
// every bit of the orange's palette index, so that a bitwise AND of the number
// with the block beside it is the block's index: the whole-map picture, which
// merges map pixels by AND, is the same as without the numbers. Where no place
// in its plot fits, a house goes without its number, as on a printed plan.
void drawHouseNumbers(IndexedCanvas& map, const HouseTable& houses, const std::vector<QPolygonF>& keepOut);
