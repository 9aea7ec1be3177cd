#include "map/AndStretchWindows.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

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

// The rows of one destination row merged by AND into `merged`, then the AND of
// every K neighbouring columns of it into `windows`. `merged` has K - 1 bytes of
// all ones beyond the width, like the columns beyond the rectangle.
template <int K>
void rowWindows(const std::uint8_t* const* rows, int count, int width, std::uint8_t* __restrict merged,
                std::uint8_t* __restrict windows)
{
    std::memcpy(merged, rows[0], std::size_t(width));
    for (int k = 1; k < count; ++k) {
        const std::uint8_t* __restrict row = rows[k];
        for (int x = 0; x < width; ++x)
            merged[x] &= row[x];
    }
    for (int x = 0; x < width; ++x) {
        std::uint8_t w = merged[x];
        for (int j = 1; j < K; ++j)
            w &= merged[x + j];
        windows[x] = w;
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

    const int width = from.width();
    std::vector<std::uint8_t> merged(std::size_t(width) + 8, 0xFF);
    std::vector<std::uint8_t> windows(static_cast<std::size_t>(width));
    std::vector<const std::uint8_t*> rows;
    for (int dy = 0; dy < to.height(); ++dy) {
        const StretchSpan rowSpan = stretchSpan(dy, from.height(), to.height());
        rows.clear();
        for (int sy = rowSpan.begin; sy < rowSpan.end; ++sy)
            rows.push_back(source.row(from.y() + sy) + from.x());
        makeWindows(rows.data(), int(rows.size()), width, merged.data(), windows.data());
        std::uint8_t* out = target.row(to.y() + dy) + to.x();
        for (int dx = 0; dx < to.width(); ++dx)
            out[dx] = windows[std::size_t(spans[dx].begin)] & windows[std::size_t(spans[dx].end - window)];
        if (rowDone)
            rowDone(to.y() + dy);
    }
    return true;
}
