/*
 * Turns a drawing of the street labels into runs of one palette index along the rows, writes them
 * as little-endian bytes, reads them back, and stamps them onto a map. fromBytes checks the
 * header, the exact length and each run against the map size before keeping it. Once
 * requireMapSize has passed, putOnto can therefore memset the runs with no further bounds checks.
 */
#include "map/LabelPixels.h"

#include "base/AppError.h"
#include "base/FileReading.h"
#include "map/MapBitmap.h"
#include "map/RotatedText.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

const QString kResource = QStringLiteral(":/map/label-pixels.bin");
constexpr char kMagic[4] = {'T', 'L', 'P', '1'};
constexpr qsizetype kHeaderBytes = 4 + 2 + 2 + 4;
constexpr qsizetype kRunBytes = 3 * 2;

AppError notValid()
{
    return AppError(QStringLiteral("Label pixels are not valid"));
}

std::uint16_t read16(const char* at)
{
    return qFromLittleEndian<std::uint16_t>(at);
}

void append16(QByteArray& bytes, std::uint16_t value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

} // namespace

LabelPixels LabelPixels::fromDrawing(const MapBitmap& drawn, std::uint8_t ink)
{
    // Rows, columns and lengths are stored in 16 bits, so a side over 65535 could not be written.
    constexpr int kMaxSide = std::numeric_limits<std::uint16_t>::max();
    if (drawn.width() > kMaxSide || drawn.height() > kMaxSide)
        throw notValid();
    LabelPixels pixels;
    pixels.m_mapSize = QSize(drawn.width(), drawn.height());
    for (int y = 0; y < drawn.height(); ++y) {
        const std::uint8_t* row = drawn.row(y);
        // A run is a maximal stretch of ink within one row and never spans two rows: a row of ink,
        // ink, ground, ink gives the runs (x 0, length 2) and (x 3, length 1).
        for (int x = 0; x < drawn.width();) {
            if (row[x] != ink) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < drawn.width() && row[x] == ink)
                ++x;
            pixels.m_runs.push_back({std::uint16_t(y), std::uint16_t(start), std::uint16_t(x - start)});
        }
    }
    return pixels;
}

LabelPixels LabelPixels::fromBytes(const QByteArray& bytes)
{
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.constData(), kMagic, 4) != 0)
        throw notValid();
    const char* data = bytes.constData();
    LabelPixels pixels;
    pixels.m_mapSize = QSize(read16(data + 4), read16(data + 6));
    const quint32 count = qFromLittleEndian<quint32>(data + 8);
    // The bytes after the header must hold exactly count runs of six bytes each; the 64-bit
    // product keeps a huge count from wrapping. For a count of 3 that is 12 + 18 = 30 bytes in
    // all.
    if (quint64(bytes.size() - kHeaderBytes) != quint64(count) * kRunBytes)
        throw notValid();
    pixels.m_runs.reserve(count);
    for (const char* at = data + kHeaderBytes; at < data + bytes.size(); at += kRunBytes) {
        const Run run{read16(at), read16(at + 2), read16(at + 4)};
        // Runs of length zero and runs that leave the map are refused, so putOnto never writes
        // outside a row.
        if (run.length == 0 || run.y >= pixels.m_mapSize.height()
            || run.x + run.length > pixels.m_mapSize.width())
            throw notValid();
        pixels.m_runs.push_back(run);
    }
    return pixels;
}

LabelPixels LabelPixels::fromResource()
{
    return fromBytes(embeddedBytes(kResource));
}

QByteArray LabelPixels::toBytes() const
{
    QByteArray bytes(kMagic, 4);
    append16(bytes, std::uint16_t(m_mapSize.width()));
    append16(bytes, std::uint16_t(m_mapSize.height()));
    char count[4];
    qToLittleEndian(quint32(m_runs.size()), count);
    bytes.append(count, 4);
    for (const Run& run : m_runs) {
        append16(bytes, run.y);
        append16(bytes, run.x);
        append16(bytes, run.length);
    }
    return bytes;
}

qint64 LabelPixels::pixelCount() const
{
    qint64 count = 0;
    // Counted in 64 bits: up to 2^32 runs of up to 65535 pixels each could overflow an int.
    for (const Run& run : m_runs)
        count += run.length;
    return count;
}

void LabelPixels::requireMapSize(QSize mapSize) const
{
    if (mapSize != m_mapSize)
        throw AppError(QStringLiteral("The label pixels were prepared for a map of another size"));
}

void LabelPixels::putOnto(MapBitmap& map) const
{
    requireMapSize(QSize(map.width(), map.height()));
    const std::uint8_t ink = labelInk(map, std::uint16_t(kLabelBlack));
    for (const Run& run : m_runs)
        std::memset(map.row(run.y) + run.x, ink, run.length);
}
