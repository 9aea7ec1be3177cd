#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <vector>

class MapBitmap;

// The pixels the street labels cover on the map, prepared when the program is
// built (tools/labels) by drawing them as start-up used to, and put onto the
// map at start-up in a fraction of the time the drawing takes: the map is then
// the same, pixel for pixel, as after DrawAllStreetLabels. The drawing stays
// for turning a street red and back.
//
// The pixels are runs along the map's rows. As bytes: "TLP1", the map's width
// and height (16 bits each), the number of runs (32 bits), then each run's
// row, first column and length (16 bits each), all little-endian.
class LabelPixels {
public:
    // The pixels of the ink on a map where nothing but the labels was drawn
    // in it, over a ground of another index.
    static LabelPixels fromDrawing(const MapBitmap& drawn, std::uint8_t ink);
    // Throws AppError for bytes that are not such runs, or runs that leave the map.
    static LabelPixels fromBytes(const QByteArray& bytes);
    // The pixels embedded in the program.
    static LabelPixels fromResource();

    QByteArray toBytes() const;
    QSize mapSize() const { return m_mapSize; }
    // How many pixels the labels cover.
    qint64 pixelCount() const;

    // Throws AppError for a map of another size than the one the pixels were
    // prepared for.
    void requireMapSize(QSize mapSize) const;
    // Sets the pixels in the palette index of black labels; fails as
    // requireMapSize() does.
    void putOnto(MapBitmap& map) const;

private:
    struct Run {
        std::uint16_t y = 0;
        std::uint16_t x = 0;
        std::uint16_t length = 0;
    };
    QSize m_mapSize;
    std::vector<Run> m_runs;
};
