/*
 * Scales a rectangle of a palette-index bitmap onto another, merging by AND the source pixels that
 * shrinking folds into one. stretchAnd tries the reduction by windows and falls back to the plain
 * loop when that returns false. The plain loop first ANDs the source rows of each destination row
 * into one buffer, then ANDs that buffer's columns. reducedCopy runs the plain loop over a whole
 * bitmap.
 */
#include "map/AndStretch.h"

#include "map/AndStretchWindows.h"

#include <cstring>
#include <vector>

StretchSpan stretchSpan(int d, int sourceLength, int targetLength)
{
    // Shrinking 10 onto 4: begin is the ceiling of d·10/4, so d=0 gets {0,3} and d=1 gets {3,5}.
    // The 64-bit products keep large sizes from overflowing.
    if (sourceLength >= targetLength) {
        // Source s lands on d = s * target / source; the sources of d are those s.
        return {int((qint64(d) * sourceLength + targetLength - 1) / targetLength),
                int((qint64(d + 1) * sourceLength + targetLength - 1) / targetLength)};
    }
    // Enlarging 2 onto 5: d=3 gives 3·2/5 = 1, so {1,2}. Neighbouring d share a source, which
    // repeats it.
    const int s = int(qint64(d) * sourceLength / targetLength);
    return {s, s + 1};
}

namespace {

std::vector<StretchSpan> axisSpans(int sourceLength, int targetLength)
{
    std::vector<StretchSpan> spans;
    spans.reserve(std::size_t(targetLength));
    for (int d = 0; d < targetLength; ++d)
        spans.push_back(stretchSpan(d, sourceLength, targetLength));
    return spans;
}

} // namespace

void stretchAnd(const MapBitmap& source, const QRect& from, MapBitmap& target, const QRect& to,
                const StretchRowDone& rowDone)
{
    if (!stretchAndByWindows(source, from, target, to, rowDone))
        stretchAndPlain(source, from, target, to, rowDone);
}

void stretchAndPlain(const MapBitmap& source, const QRect& from, MapBitmap& target, const QRect& to,
                     const StretchRowDone& rowDone)
{
    if (from.isEmpty() || to.isEmpty())
        return;
    const std::vector<StretchSpan> columns = axisSpans(from.width(), to.width());
    const std::vector<StretchSpan> rows = axisSpans(from.height(), to.height());
    // There is no all-ones fill, because each destination row's first source row is copied in
    // before the others are ANDed onto it.
    std::vector<std::uint8_t> merged(std::size_t(from.width()));

    for (int dy = 0; dy < to.height(); ++dy) {
        // Merge the source rows of this destination row first, then the columns.
        const StretchSpan rowSpan = rows[dy];
        std::memcpy(merged.data(), source.row(from.y() + rowSpan.begin) + from.x(), merged.size());
        for (int sy = rowSpan.begin + 1; sy < rowSpan.end; ++sy) {
            const std::uint8_t* line = source.row(from.y() + sy) + from.x();
            for (std::size_t i = 0; i < merged.size(); ++i)
                merged[i] &= line[i];
        }
        std::uint8_t* out = target.row(to.y() + dy) + to.x();
        for (int dx = 0; dx < to.width(); ++dx) {
            const StretchSpan columnSpan = columns[dx];
            // Every span holds at least one position, so reading its begin is always valid.
            std::uint8_t value = merged[columnSpan.begin];
            for (int sx = columnSpan.begin + 1; sx < columnSpan.end; ++sx)
                value &= merged[sx];
            out[dx] = value;
        }
        if (rowDone)
            rowDone(to.y() + dy);
    }
}

MapBitmap reducedCopy(const MapBitmap& source, const QSize& size)
{
    MapBitmap reduced(size.width(), size.height(), source.palette(), 255);
    stretchAndPlain(source, QRect(0, 0, source.width(), source.height()), reduced, QRect(QPoint(0, 0), size));
    return reduced;
}
