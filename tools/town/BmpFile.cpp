/*
 * Builds Windows bitmap files. An 8-bit indexed map is written byte by byte with its own headers,
 * palette and padded bottom-up rows, while 24-bit pictures go through QImage's BMP writer, and
 * writeFile puts any byte array on disk. putHeaders lays down the 14-byte file header and the
 * 40-byte info header in little-endian order. indexedBmp must write the palette and then the rows
 * right after the headers, because the data offset in the header assumes exactly that layout.
 */
#include "BmpFile.h"

#include "IndexedCanvas.h"

#include "base/AppError.h"
#include "base/MapImageFormat.h"

#include <QFile>
#include <QImage>

namespace {

constexpr int PixelsPerMetre = 3780;
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

// Appends the low 16 bits of v, low byte first; any higher bits are dropped.
void put16(QByteArray& out, std::uint32_t v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t v)
{
    // Little-endian: the low half goes first, so 0x12345678 is stored as 78 56 34 12.
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putHeaders(QByteArray& out, int width, int height, int bitsPerPixel, int paletteEntries,
                int rowSize)
{
    // Pixel data starts after both headers and four bytes per palette entry: with 256 entries that
    // is 14 + 40 + 1024 = 1078.
    const std::uint32_t dataOffset = FileHeaderSize + InfoHeaderSize + 4 * paletteEntries;
    const std::uint32_t imageSize = std::uint32_t(rowSize) * height;
    out.append("BM");
    // Total file size; a 10 by 2 map with rows of 12 bytes gives 1078 + 24 = 1102.
    put32(out, dataOffset + imageSize);
    put32(out, 0);
    put32(out, dataOffset);
    put32(out, InfoHeaderSize);
    put32(out, std::uint32_t(width));
    put32(out, std::uint32_t(height));  // positive: rows stored bottom-up
    put16(out, 1);
    put16(out, std::uint32_t(bitsPerPixel));
    put32(out, 0);  // no compression
    put32(out, imageSize);
    put32(out, PixelsPerMetre);
    put32(out, PixelsPerMetre);
    // Colours used; the zero after it is the important-colours count, meaning every colour.
    put32(out, std::uint32_t(paletteEntries));
    put32(out, 0);
}

}  // namespace

Rgb mapPaletteEntry(int index)
{
    const QRgb entry = MapImageFormat::paletteEntry(index);
    return {std::uint8_t(qRed(entry)), std::uint8_t(qGreen(entry)), std::uint8_t(qBlue(entry))};
}

QByteArray indexedBmp(const IndexedCanvas& canvas)
{
    // Rounds each row up to a multiple of four bytes: a width of 10 gives 13 / 4 * 4 = 12, so two
    // padding bytes.
    const int rowSize = (canvas.width() + 3) / 4 * 4;
    QByteArray out;
    out.reserve(FileHeaderSize + InfoHeaderSize + 1024 + rowSize * canvas.height());
    putHeaders(out, canvas.width(), canvas.height(), 8, 256, rowSize);
    // Palette entries are stored blue, green, red, then a zero byte.
    for (int i = 0; i < 256; ++i) {
        const Rgb c = mapPaletteEntry(i);
        out.append(char(c.b));
        out.append(char(c.g));
        out.append(char(c.r));
        out.append(char(0));
    }
    const QByteArray padding(rowSize - canvas.width(), '\0');
    // The last canvas row goes first, matching the positive height in the header.
    for (int y = canvas.height() - 1; y >= 0; --y) {
        // Row y is read as width bytes starting at index y * width of the pixel buffer.
        out.append(reinterpret_cast<const char*>(&canvas.pixels()[std::size_t(y) * canvas.width()]),
                   canvas.width());
        out.append(padding);
    }
    return out;
}

void writeRgbBmp(const RgbPicture& picture, const QString& path)
{
    // The pixels are red, green and blue bytes, row after row: Qt reads them in place.
    static_assert(sizeof(Rgb) == 3);
    // Bytes per line is width * 3, matching the vector's rows, which have no gaps between them.
    QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                 picture.width * 3, QImage::Format_RGB888);
    image.setDotsPerMeterX(PixelsPerMetre);
    image.setDotsPerMeterY(PixelsPerMetre);
    if (!image.save(path, "BMP"))
        throw AppError(QStringLiteral("cannot write %1").arg(path));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate drops any tail of an older, longer file. A short write also counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw AppError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}
