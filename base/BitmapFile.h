#pragma once

#include "base/AppError.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

// The loader's message for a file that is no bitmap it reads: "Bitmap image is
// not valid".
AppError bitmapNotValid();

// A Windows bitmap read where it lies: the headers checked, the colour table
// taken, and the rows read in place from the file's bytes, which must outlive
// the reader. It reads uncompressed bitmaps of 1, 4, 8, 24 and 32 bits per
// pixel (32 bits also with the usual bit fields), stored bottom-up or top-down;
// anything else, a header that claims more than the file holds, and a picture
// beyond the caller's limits fail with bitmapNotValid().
class BitmapFile {
public:
    struct Limits {
        // The widest and the highest picture read.
        int maxSide;
        // The most pixels in all.
        qint64 maxPixels;
    };

    BitmapFile(const QByteArray& file, const Limits& limits);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int bitsPerPixel() const { return m_bits; }
    // The colour table of a picture of up to 8 bits per pixel, as many entries
    // as the depth has indices (black where the file gives fewer); empty for
    // the other depths.
    const QList<QRgb>& palette() const { return m_palette; }
    // The stored bytes of picture row y, counted from the top.
    const uchar* row(int y) const;

    // The picture in colour, as RGB32.
    QImage toImage() const;

private:
    const QByteArray& m_file;
    int m_width = 0;
    int m_height = 0;
    int m_bits = 0;
    bool m_bottomUp = true;
    qint64 m_pixelOffset = 0;
    qint64 m_stride = 0;
    QList<QRgb> m_palette;
};
