#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class IndexedCanvas;

// Colours of the map palette (base/MapImageFormat.h); the map uses seven of them.
namespace MapColour {
inline constexpr std::uint8_t Black = 0;
inline constexpr std::uint8_t Blue = 3;          // RGB(0, 0, 255): water
inline constexpr std::uint8_t Green = 28;        // RGB(0, 255, 0): parks
inline constexpr std::uint8_t SpringGreen = 30;  // RGB(0, 255, 128): fountains, pitches
inline constexpr std::uint8_t Orange = 241;      // RGB(255, 128, 64): built-up blocks
// RGB(255, 255, 64): house numbers. Its index has every bit of Orange's
// (0b11111101 over 0b11110001), so where a number's pixel and a block's are
// merged by AND the block's index comes out: the numbers leave no speck on the
// whole-map picture. Of the entries that can say so it stands out most on
// orange, being the lightest but white, which the streets use.
inline constexpr std::uint8_t HouseNumber = 253;
inline constexpr std::uint8_t White = 255;
}

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

// The RGB value of a map palette entry.
Rgb mapPaletteEntry(int index);

// A 24-bit picture, rows top to bottom.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    RgbPicture(int w, int h, Rgb fill) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    Rgb& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Rgb& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// Windows bitmap files, uncompressed, bottom-up, 3780 pixels per metre.
//
// The map, 8 bits per pixel with the map palette, is written here: Qt's
// writer gives other bytes, the header's count of important colours (256
// where this writes 0, both meaning every colour) and, where the width is not
// a multiple of four, row padding taken from the picture's memory.
QByteArray indexedBmp(const IndexedCanvas& canvas);
// A picture of 24 bits per pixel, written by Qt's bitmap writer.
void writeRgbBmp(const RgbPicture& picture, const QString& path);

// Writes the bytes to the file, replacing it; throws AppError on failure.
void writeFile(const QString& path, const QByteArray& bytes);
