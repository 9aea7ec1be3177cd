#pragma once

#include <QString>

#include <vector>

// The small upright figures the map's house numbers are printed in: digits,
// the letters а, б, в and the fraction's stroke, seven pixels high, strokes
// one pixel wide, one pixel apart.
//
// No glyph has a square of two by two pixels all set. The whole-map picture
// merges at least two by two map pixels into one by a bitwise AND: each merged
// square that takes a pixel of a figure then takes a pixel beside it too, and
// the figures stand on blocks, so that pixel is the block's (see HouseNumbers.h).
struct HouseNumberGlyph {
    int width = 0;
    std::vector<const char*> rows;  // '#' for a set pixel
};

inline constexpr int HouseNumberHeight = 7;

// The glyph of a character; null for one the font lacks.
const HouseNumberGlyph* houseNumberGlyph(QChar c);

// The width of a text in the font, one pixel between glyphs; 0 when the font
// lacks one of its characters.
int houseNumberWidth(const QString& text);
