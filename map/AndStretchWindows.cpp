#include "map/AndStretchWindows.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// Sixteen bytes as one value of GCC's generic vectors: the compiler turns each
// operation into one instruction of the level the program is built for (SSE2
// on amd64), and into a loop of narrower ones where a processor has none.
using Block = std::uint8_t __attribute__((vector_size(16)));
constexpr int kBlock = int(sizeof(Block));

inline Block load(const std::uint8_t* p)
{
    Block v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store(std::uint8_t* p, Block v)
{
    std::memcpy(p, &v, sizeof v);
}

// The window width k for these spans, or 0 when no k fits them all.
int windowFor(const std::vector<StretchSpan>& spans)
{
    int shortest = INT_MAX;
    int longest = 0;
    for (const StretchSpan& s : spans) {
        shortest = std::min(shortest, s.end - s.begin);
        longest = std::max(longest, s.end - s.begin);
    }
    for (int k : {8, 4, 2}) {
        if (k <= shortest && longest <= 2 * k)
            return k;
    }
    return 0;
}

// How far ahead of its reads the merge asks for the map: about the next row,
// as the map's rows lie one after another. The processor's own prefetching
// stops at the edge of each 4 KB page.
constexpr int kFetchAhead = 4096;

// `merged` &= `row` (or `merged` = `row` & `other`), a block at a time.
inline void mergeRow(std::uint8_t* merged, const std::uint8_t* row, const std::uint8_t* other, int full)
{
    for (int x = 0; x < full; x += kBlock) {
        __builtin_prefetch(row + x + kFetchAhead);
        store(merged + x, load(row + x) & load(other + x));
    }
}

// The rows of one destination row merged by AND into `merged`, row after row,
// so that the map is read as it lies in memory, in one stream; then the AND of
// every K neighbouring columns into `windows`. `merged` has room for the width
// rounded up to a block and a block more, all ones beyond the width like the
// columns beyond the rectangle.
template <int K>
void rowWindows(const std::uint8_t* const* rows, int count, int width, std::uint8_t* merged, std::uint8_t* windows)
{
    const int full = width - width % kBlock;
    mergeRow(merged, rows[0], rows[count > 1 ? 1 : 0], full);
    for (int k = 2; k < count; ++k)
        mergeRow(merged, rows[k], merged, full);
    for (int x = full; x < width; ++x) {
        std::uint8_t v = rows[0][x];
        for (int k = 1; k < count; ++k)
            v &= rows[k][x];
        merged[x] = v;
    }
    for (int x = 0; x < width; x += kBlock) {
        Block w = load(merged + x);
        for (int j = 1; j < K; ++j)
            w &= load(merged + x + j);
        store(windows + x, w);
    }
}

} // namespace

bool stretchAndByWindows(const MapBitmap& source, const QRect& from, MapBitmap& target, const QRect& to,
                         const StretchRowDone& rowDone)
{
    if (from.isEmpty() || to.isEmpty() || from.width() < to.width())
        return false;
    std::vector<StretchSpan> spans;
    spans.reserve(std::size_t(to.width()));
    for (int d = 0; d < to.width(); ++d)
        spans.push_back(stretchSpan(d, from.width(), to.width()));
    const int window = windowFor(spans);
    if (window == 0)
        return false;
    auto* const makeWindows = window == 8 ? rowWindows<8> : window == 4 ? rowWindows<4> : rowWindows<2>;
    // Where each destination pixel's two windows begin.
    std::vector<int> firstWindows;
    std::vector<int> lastWindows;
    for (const StretchSpan& s : spans) {
        firstWindows.push_back(s.begin);
        lastWindows.push_back(s.end - window);
    }

    const int targetWidth = to.width();
    const std::size_t width = std::size_t(from.width());
    const std::size_t rounded = (width + kBlock - 1) / kBlock * kBlock;
    std::vector<std::uint8_t> merged(rounded + kBlock, 0xFF);
    std::vector<std::uint8_t> windows(rounded);
    std::vector<const std::uint8_t*> rows;
    for (int dy = 0; dy < to.height(); ++dy) {
        const StretchSpan rowSpan = stretchSpan(dy, from.height(), to.height());
        rows.clear();
        for (int sy = rowSpan.begin; sy < rowSpan.end; ++sy)
            rows.push_back(source.row(from.y() + sy) + from.x());
        makeWindows(rows.data(), int(rows.size()), int(width), merged.data(), windows.data());
        std::uint8_t* const out = target.row(to.y() + dy) + to.x();
        const std::uint8_t* const w = windows.data();
        const int* const first = firstWindows.data();
        const int* const last = lastWindows.data();
        for (int dx = 0; dx < targetWidth; ++dx)
            out[dx] = w[first[dx]] & w[last[dx]];
        if (rowDone)
            rowDone(to.y() + dy);
    }
    return true;
}
