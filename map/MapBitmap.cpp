#include "map/MapBitmap.h"

#include "base/BitmapFile.h"
#include "base/FileReading.h"
#include "base/MapImageFormat.h"
#include "map/PaletteColours.h"

#include <QResource>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The largest map read: no side longer than the bitmap header's 16 bits.
constexpr BitmapFile::Limits kMapLimits{65535, std::numeric_limits<qint64>::max()};

} // namespace

MapBitmap::MapBitmap(int width, int height, const Palette& palette, std::uint8_t fill)
    : m_width(width), m_height(height), m_palette(palette), m_townPalette(palette == townPalette()),
      m_pixels(std::size_t(width) * height, fill)
{
}

const MapBitmap::Palette& MapBitmap::townPalette()
{
    static const Palette palette = [] {
        Palette p{};
        for (int i = 0; i < 256; ++i)
            p[i] = MapImageFormat::paletteEntry(i);
        return p;
    }();
    return palette;
}

MapBitmap MapBitmap::shapedLike(const BitmapFile& bmp)
{
    if (bmp.bitsPerPixel() != 8)
        throw bitmapNotValid();
    MapBitmap bitmap;
    bitmap.m_width = bmp.width();
    bitmap.m_height = bmp.height();
    std::copy(bmp.palette().cbegin(), bmp.palette().cend(), bitmap.m_palette.begin());
    bitmap.m_townPalette = bitmap.m_palette == townPalette();
    return bitmap;
}

MapBitmap MapBitmap::fromBmp(const QByteArray& file)
{
    const BitmapFile bmp(file, kMapLimits);
    MapBitmap bitmap = shapedLike(bmp);
    // The rows are appended one by one rather than copied over a filled
    // buffer: for the town map that saves writing 9.9 MB twice.
    bitmap.m_pixels.reserve(std::size_t(bitmap.m_width) * bitmap.m_height);
    for (int y = 0; y < bitmap.m_height; ++y) {
        const auto* source = reinterpret_cast<const std::uint8_t*>(bmp.row(y));
        bitmap.m_pixels.insert(bitmap.m_pixels.end(), source, source + bitmap.m_width);
    }
    return bitmap;
}

MapBitmap MapBitmap::loadTownMap()
{
    const QString path = QStringLiteral(":/map/town.bmp");
    // Embedded uncompressed, so the pixels can be read where they lie for as
    // long as the program runs; a compressed one would have to be copied.
    if (QResource(path).compressionAlgorithm() != QResource::NoCompression) {
        MapBitmap town = fromBmp(embeddedBytes(path));
        town.m_bareTownMap = true;
        return town;
    }
    const QByteArray file = embeddedBytes(path);
    const BitmapFile bmp(file, kMapLimits);
    MapBitmap town = shapedLike(bmp);
    town.m_inPlace = reinterpret_cast<const std::uint8_t*>(bmp.row(0));
    town.m_inPlaceStep = town.m_height > 1 ? bmp.row(1) - bmp.row(0) : 0;
    town.m_bareTownMap = true;
    return town;
}

void MapBitmap::copyOut()
{
    const std::uint8_t* source = m_inPlace;
    m_inPlace = nullptr;
    m_pixels.reserve(std::size_t(m_width) * m_height);
    for (int y = 0; y < m_height; ++y) {
        const std::uint8_t* from = source + std::ptrdiff_t(y) * m_inPlaceStep;
        m_pixels.insert(m_pixels.end(), from, from + m_width);
    }
}

namespace {

// The nearest of a channel's levels; on a tie the lower one, as a search of the
// palette in index order finds.
template <std::size_t count>
constexpr int nearestLevel(int value, const std::array<std::uint8_t, count>& levels)
{
    const auto distance = [value](int level) { return level > value ? level - value : value - level; };
    int best = 0;
    for (int i = 1; i < int(count); ++i) {
        if (distance(levels[i]) < distance(levels[best]))
            best = i;
    }
    return best;
}

// The nearest level of every channel value, worked out once: the markers look
// up every pixel they draw.
template <std::size_t count>
constexpr std::array<std::uint8_t, 256> nearestLevels(const std::array<std::uint8_t, count>& levels)
{
    std::array<std::uint8_t, 256> nearest{};
    for (int value = 0; value < 256; ++value)
        nearest[std::size_t(value)] = std::uint8_t(nearestLevel(value, levels));
    return nearest;
}

constexpr auto kNearest8 = nearestLevels(MapImageFormat::kLevels8);
constexpr auto kNearest4 = nearestLevels(MapImageFormat::kLevels4);

} // namespace

std::uint8_t MapBitmap::nearestIndex(QRgb color) const
{
    if (m_townPalette) {
        // The town palette is every combination of per-channel levels, so the
        // nearest entry is the nearest level of each channel.
        return std::uint8_t(kNearest8[std::size_t(qRed(color))] * 32 + kNearest8[std::size_t(qGreen(color))] * 4
                            + kNearest4[std::size_t(qBlue(color))]);
    }
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < 256; ++i) {
        const int dr = qRed(color) - qRed(m_palette[i]);
        const int dg = qGreen(color) - qGreen(m_palette[i]);
        const int db = qBlue(color) - qBlue(m_palette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
            if (distance == 0)
                break;
        }
    }
    return std::uint8_t(best);
}

void MapBitmap::rowColours(int x, int y, int count, QRgb* colours) const
{
    if (m_townPalette)
        townPaletteColours(row(y) + x, colours, count);
    else
        paletteColours(row(y) + x, colours, count, m_palette);
}

QImage MapBitmap::toImage() const
{
    QImage picture(m_width, m_height, QImage::Format_RGB32);
    for (int y = 0; y < m_height; ++y)
        rowColours(0, y, m_width, reinterpret_cast<QRgb*>(picture.scanLine(y)));
    return picture;
}

void MapBitmap::release()
{
    decltype(m_pixels)().swap(m_pixels);
    m_inPlace = nullptr;
    m_bareTownMap = false;
    m_width = 0;
    m_height = 0;
}
