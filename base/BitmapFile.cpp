/*
 * Reads a Windows bitmap's headers at their fixed little-endian offsets, checks every size they
 * give against the file's length and the caller's limits, and takes the colour table for the
 * indexed depths. Once the constructor has passed, row() finds a picture row's stored bytes and
 * toImage() turns each pixel into RGB32. The reader keeps only a reference to the file's bytes.
 */
#include "base/BitmapFile.h"

#include <QtEndian>

#include <cstdlib>

namespace {

// The info header begins after these 14 bytes, so its size is read at offset 14.
constexpr qint64 kFileHeader = 14;

template <typename T>
T le(const QByteArray& d, qint64 at)
{
    return qFromLittleEndian<T>(d.constData() + at);
}

} // namespace

AppError bitmapNotValid()
{
    return AppError(QStringLiteral("Bitmap image is not valid"));
}

BitmapFile::BitmapFile(const QByteArray& file, const Limits& limits)
    : m_file(file)
{
    // The 40 bytes of the smallest info header hold every field read below, the colour count at
    // offset 46 being the last.
    if (file.size() < kFileHeader + 40 || file[0] != 'B' || file[1] != 'M')
        throw bitmapNotValid();
    m_pixelOffset = le<quint32>(file, 10);
    const qint64 infoSize = le<quint32>(file, 14);
    const qint32 width = le<qint32>(file, 18);
    const qint32 rawHeight = le<qint32>(file, 22);
    m_bits = le<quint16>(file, 28);
    const quint32 compression = le<quint32>(file, 30);
    quint32 colours = le<quint32>(file, 46);
    const bool knownDepth = m_bits == 1 || m_bits == 4 || m_bits == 8 || m_bits == 24 || m_bits == 32;
    // Bit fields are accepted for 32 bits only in the usual BGRA layout.
    const bool plain = compression == 0 || (compression == 3 && m_bits == 32);
    if (infoSize < 40 || !knownDepth || !plain || width <= 0 || width > limits.maxSide || rawHeight == 0
        || std::abs(qint64(rawHeight)) > limits.maxSide)
        throw bitmapNotValid();
    m_width = width;
    m_height = int(std::abs(qint64(rawHeight)));
    m_bottomUp = rawHeight > 0;
    if (qint64(m_width) * m_height > limits.maxPixels)
        throw bitmapNotValid();
    // Each row is padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31)
    // / 32 * 4 gives 12 bytes.
    m_stride = (qint64(m_width) * m_bits + 31) / 32 * 4;
    // The pixels must begin after the headers, and every row must lie within the file.
    if (m_pixelOffset < kFileHeader + infoSize || m_pixelOffset + m_stride * m_height > file.size())
        throw bitmapNotValid();

    if (m_bits <= 8) {
        const quint32 maxColours = 1u << m_bits;
        // A count of 0 means the full table for the depth, as does a count above what the depth
        // can index.
        if (colours == 0 || colours > maxColours)
            colours = maxColours;
        const qint64 paletteStart = kFileHeader + infoSize;
        if (paletteStart + 4 * qint64(colours) > m_pixelOffset)
            throw bitmapNotValid();
        for (quint32 i = 0; i < colours; ++i) {
            const auto* e = reinterpret_cast<const uchar*>(file.constData() + paletteStart + 4 * i);
            m_palette << qRgb(e[2], e[1], e[0]);
        }
        // Filling up to the depth's size lets any index in the pixel data, including one past the
        // file's own count, find an entry.
        m_palette.resize(int(maxColours), qRgb(0, 0, 0));
    }
}

const uchar* BitmapFile::row(int y) const
{
    // In a bottom-up file, picture row 0 is stored last.
    const int stored = m_bottomUp ? m_height - 1 - y : y;
    return reinterpret_cast<const uchar*>(m_file.constData() + m_pixelOffset + m_stride * stored);
}

QImage BitmapFile::toImage() const
{
    QImage image(m_width, m_height, QImage::Format_RGB32);
    for (int y = 0; y < m_height; ++y) {
        const uchar* src = row(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < m_width; ++x) {
            switch (m_bits) {
            case 32: out[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]); break;
            case 24: out[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
            case 8: out[x] = m_palette[src[x]]; break;
            // The even pixel is in the high nibble: x = 3 is the low nibble of byte 1.
            case 4: out[x] = m_palette[(src[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F]; break;
            // One bit per pixel, the leftmost pixel in the byte's highest bit.
            default: out[x] = m_palette[(src[x / 8] >> (7 - x % 8)) & 1]; break;
            }
        }
    }
    return image;
}
