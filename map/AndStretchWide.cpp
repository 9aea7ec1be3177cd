#include "map/AndStretchWide.h"

#include "map/AndStretch.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#define TALV_WIDE_STRETCH 1
#endif

#if TALV_WIDE_STRETCH

namespace {

constexpr int kLanes = 16;

// For a run of sixteen destination pixels: where its source windows start, and
// for each sixteen-byte block from there the shuffles that pick the window at
// the span's beginning and the one at its end (0x80: take nothing).
struct PixelGroup {
    int firstColumn = 0;
    int blocks = 0;
    std::size_t firstMask = 0;
};

struct Shuffle {
    alignas(16) unsigned char lanes[kLanes];
};

// For a group, the windows at its pixels' span beginnings and ends as offsets
// from its first column, for a permutation that picks from 128 bytes at once
// (the first sixteen lanes used).
struct alignas(64) ByteIndex {
    unsigned char lanes[64] = {};
};

struct ColumnPlan {
    int window = 0;
    std::vector<int> begins;
    std::vector<int> lastWindows;
    std::vector<PixelGroup> groups;
    std::vector<Shuffle> beginMasks;
    std::vector<Shuffle> endMasks;
    // The groups' pixels are picked by permutations (beginIndex, endIndex),
    // else by shuffles (beginMasks, endMasks).
    bool permuted = false;
    std::vector<ByteIndex> beginIndex;
    std::vector<ByteIndex> endIndex;
};

// The window width k for these spans, or 0 when no k fits them all.
int windowFor(const std::vector<StretchSpan>& spans)
{
    int shortest = INT32_MAX;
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

// The plan of the columns: the spans' windows, and for each group of sixteen
// pixels either the byte indices of the permutations (where they are to be
// used and every group's windows lie within 128 bytes) or the shuffles.
ColumnPlan planColumns(int sourceWidth, int targetWidth, bool permutations)
{
    ColumnPlan plan;
    std::vector<StretchSpan> spans;
    spans.reserve(std::size_t(targetWidth));
    for (int d = 0; d < targetWidth; ++d)
        spans.push_back(stretchSpan(d, sourceWidth, targetWidth));
    plan.window = windowFor(spans);
    if (plan.window == 0)
        return plan;
    plan.begins.reserve(spans.size());
    plan.lastWindows.reserve(spans.size());
    for (const StretchSpan& s : spans) {
        plan.begins.push_back(s.begin);
        plan.lastWindows.push_back(s.end - plan.window);
    }
    for (int first = 0; first + kLanes <= targetWidth; first += kLanes) {
        PixelGroup group;
        group.firstColumn = plan.begins[first];
        group.blocks = (plan.lastWindows[first + kLanes - 1] - group.firstColumn) / kLanes + 1;
        plan.groups.push_back(group);
    }
    plan.permuted = permutations;
    for (std::size_t g = 0; g < plan.groups.size() && plan.permuted; ++g) {
        const int first = int(g) * kLanes;
        const int firstColumn = plan.groups[g].firstColumn;
        ByteIndex& begin = plan.beginIndex.emplace_back();
        ByteIndex& end = plan.endIndex.emplace_back();
        for (int lane = 0; lane < kLanes; ++lane) {
            const int b = plan.begins[first + lane] - firstColumn;
            const int e = plan.lastWindows[first + lane] - firstColumn;
            plan.permuted = plan.permuted && b >= 0 && e >= 0 && b < 128 && e < 128;
            begin.lanes[lane] = (unsigned char)std::clamp(b, 0, 127);
            end.lanes[lane] = (unsigned char)std::clamp(e, 0, 127);
        }
    }
    if (plan.permuted)
        return plan;
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
        PixelGroup& group = plan.groups[g];
        const int first = int(g) * kLanes;
        group.firstMask = plan.beginMasks.size();
        for (int block = 0; block < group.blocks; ++block) {
            Shuffle begin;
            Shuffle end;
            for (int lane = 0; lane < kLanes; ++lane) {
                const int b = plan.begins[first + lane] - group.firstColumn - block * kLanes;
                const int e = plan.lastWindows[first + lane] - group.firstColumn - block * kLanes;
                begin.lanes[lane] = (b >= 0 && b < kLanes) ? (unsigned char)b : 0x80;
                end.lanes[lane] = (e >= 0 && e < kLanes) ? (unsigned char)e : 0x80;
            }
            plan.beginMasks.push_back(begin);
            plan.endMasks.push_back(end);
        }
    }
    return plan;
}

// The AND of each byte with its k - 1 right-hand neighbours, the neighbours of
// the last bytes coming from the next block.
template <int... Shift>
__attribute__((target("ssse3"))) inline __m128i windowAnd(__m128i block, __m128i next,
                                                          std::integer_sequence<int, Shift...>)
{
    __m128i result = block;
    ((result = _mm_and_si128(result, _mm_alignr_epi8(next, block, Shift + 1))), ...);
    return result;
}

// The source rows of one destination row merged by AND, sixteen columns at a
// time in a register; N rows, so that their pointers stay in registers too.
template <int N>
__attribute__((target("ssse3"))) inline __m128i mergedBlock(const std::uint8_t* const* rows, int x)
{
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[0] + x));
    for (int k = 1; k < N; ++k)
        v = _mm_and_si128(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + x)));
    return v;
}

// The block of merged columns from b * 16 on, where the row has fewer than
// sixteen left: the columns beyond the rectangle are all ones.
template <int N>
__attribute__((target("ssse3"))) __m128i lastMergedBlock(const std::uint8_t* const* rows, int width, int b)
{
    alignas(16) std::uint8_t tail[kLanes];
    std::memset(tail, 0xFF, sizeof tail);
    for (int x = b * kLanes; x < width && x < (b + 1) * kLanes; ++x) {
        std::uint8_t value = rows[0][x];
        for (int k = 1; k < N; ++k)
            value &= rows[k][x];
        tail[x - b * kLanes] = value;
    }
    return _mm_load_si128(reinterpret_cast<const __m128i*>(tail));
}

// The windows of one destination row: the source rows merged and the AND of
// every K neighbouring columns formed block by block, without writing the
// merged row anywhere.
template <int K, int N>
__attribute__((target("ssse3"))) void rowWindows(const std::uint8_t* const* rowList, int width, std::uint8_t* windows)
{
    // The row pointers copied here stay in registers: the stores of the
    // windows could otherwise alias the list and force them to be read again.
    const std::uint8_t* rows[N];
    for (int k = 0; k < N; ++k)
        rows[k] = rowList[k];
    const int fullBlocks = width / kLanes;
    const int blocks = (width + kLanes - 1) / kLanes;
    __m128i block = fullBlocks > 0 ? mergedBlock<N>(rows, 0) : lastMergedBlock<N>(rows, width, 0);
    for (int b = 0; b < blocks; ++b) {
        const __m128i next
            = b + 1 < fullBlocks ? mergedBlock<N>(rows, (b + 1) * kLanes) : lastMergedBlock<N>(rows, width, b + 1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(windows + b * kLanes),
                         windowAnd(block, next, std::make_integer_sequence<int, K - 1>()));
        block = next;
    }
}

// The same with AVX2, thirty-two columns at a time, or with AVX-512, sixty-four:
// the rows merged into a row of their own (it stays in the first-level cache),
// then each window the AND of K loads from it at successive columns. `merged`
// has room for the width and 128 bytes more, which are all ones like the
// columns beyond it; `windows` for the width rounded up to 64.
struct Avx2Lanes {
    using Vector = __m256i;
    static constexpr int kBytes = 32;
    __attribute__((target("avx2"))) static Vector load(const std::uint8_t* p)
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }
    __attribute__((target("avx2"))) static void store(std::uint8_t* p, Vector v)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
    }
    __attribute__((target("avx2"))) static Vector both(Vector a, Vector b) { return _mm256_and_si256(a, b); }
};

struct Avx512Lanes {
    using Vector = __m512i;
    static constexpr int kBytes = 64;
    __attribute__((target("avx512f"))) static Vector load(const std::uint8_t* p) { return _mm512_loadu_si512(p); }
    __attribute__((target("avx512f"))) static void store(std::uint8_t* p, Vector v) { _mm512_storeu_si512(p, v); }
    __attribute__((target("avx512f"))) static Vector both(Vector a, Vector b) { return _mm512_and_si512(a, b); }
};

// How far ahead of its reads the merge asks for the map, about the next row
// (the map's rows lie one after another): the processor's own prefetching
// stops at the edge of each 4 KB page.
constexpr int kFetchAhead = 4096;

template <typename Lanes, int K>
__attribute__((target("avx2,avx512f"))) void rowWindowsWideLanes(const std::vector<const std::uint8_t*>& rows,
                                                                 int width, std::uint8_t* merged,
                                                                 std::uint8_t* windows)
{
    constexpr int step = Lanes::kBytes;
    const int full = width & ~(step - 1);
    // Row after row, so that the map is read as it lies in memory, in one
    // stream the processor's prefetching follows: the first two rows at once,
    // then each other one into the merged row.
    const std::uint8_t* first = rows[0];
    const std::uint8_t* second = rows[rows.size() > 1 ? 1 : 0];
    int x = 0;
    for (; x < full; x += step) {
        _mm_prefetch(reinterpret_cast<const char*>(second + x) + kFetchAhead, _MM_HINT_T0);
        Lanes::store(merged + x, Lanes::both(Lanes::load(first + x), Lanes::load(second + x)));
    }
    for (; x < width; ++x)
        merged[x] = first[x] & second[x];
    for (std::size_t k = 2; k < rows.size(); ++k) {
        const std::uint8_t* row = rows[k];
        for (x = 0; x < full; x += step) {
            _mm_prefetch(reinterpret_cast<const char*>(row + x) + kFetchAhead, _MM_HINT_T0);
            Lanes::store(merged + x, Lanes::both(Lanes::load(merged + x), Lanes::load(row + x)));
        }
        for (; x < width; ++x)
            merged[x] &= row[x];
    }
    std::memset(merged + width, 0xFF, 128);
    for (x = 0; x < width; x += step) {
        typename Lanes::Vector w = Lanes::load(merged + x);
        for (int j = 1; j < K; ++j)
            w = Lanes::both(w, Lanes::load(merged + x + j));
        Lanes::store(windows + x, w);
    }
}

template <int K>
void rowWindowsWide(const std::vector<const std::uint8_t*>& rows, int width, std::uint8_t* merged,
                    std::uint8_t* windows, bool avx512)
{
    if (avx512)
        rowWindowsWideLanes<Avx512Lanes, K>(rows, width, merged, windows);
    else
        rowWindowsWideLanes<Avx2Lanes, K>(rows, width, merged, windows);
}

// The row spans the program meets hold 5 or 6 rows (the whole map onto the
// window), up to 3 (onto a page): each count its own loop.
template <int K>
void rowWindowsFor(const std::vector<const std::uint8_t*>& rows, int width, std::uint8_t* windows)
{
    switch (rows.size()) {
    case 1:
        return rowWindows<K, 1>(rows.data(), width, windows);
    case 2:
        return rowWindows<K, 2>(rows.data(), width, windows);
    case 3:
        return rowWindows<K, 3>(rows.data(), width, windows);
    case 4:
        return rowWindows<K, 4>(rows.data(), width, windows);
    case 5:
        return rowWindows<K, 5>(rows.data(), width, windows);
    case 6:
        return rowWindows<K, 6>(rows.data(), width, windows);
    default: {
        // Taller spans: the rows merged into a row of their own first.
        std::vector<std::uint8_t> merged(rows[0], rows[0] + width);
        for (std::size_t k = 1; k < rows.size(); ++k) {
            for (int x = 0; x < width; ++x)
                merged[std::size_t(x)] &= rows[k][x];
        }
        const std::uint8_t* one = merged.data();
        return rowWindows<K, 1>(&one, width, windows);
    }
    }
}

// Each group's sixteen pixels picked from the windows of a row with two byte
// permutations over 128 bytes, where the processor has AVX-512 VBMI and the
// plan's groups fit (ColumnPlan::permuted).
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void pickWindowsWide(const std::uint8_t* windows,
                                                                         const ColumnPlan& plan, std::uint8_t* out)
{
    const std::size_t count = plan.groups.size();
    for (std::size_t g = 0; g < count; ++g) {
        const std::uint8_t* at = windows + plan.groups[g].firstColumn;
        const __m512i low = _mm512_loadu_si512(at);
        const __m512i high = _mm512_loadu_si512(at + 64);
        const __m512i begins = _mm512_permutex2var_epi8(low, _mm512_load_si512(plan.beginIndex[g].lanes), high);
        const __m512i ends = _mm512_permutex2var_epi8(low, _mm512_load_si512(plan.endIndex[g].lanes), high);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + g * kLanes),
                         _mm512_castsi512_si128(_mm512_and_si512(begins, ends)));
    }
}

// The same with SSSE3's shuffles, sixteen bytes of windows at a time.
__attribute__((target("ssse3"))) void pickWindowsShuffled(const std::uint8_t* w, const ColumnPlan& plan,
                                                          std::uint8_t* out)
{
    const PixelGroup* const groups = plan.groups.data();
    const std::size_t groupCount = plan.groups.size();
    const Shuffle* const beginMasks = plan.beginMasks.data();
    const Shuffle* const endMasks = plan.endMasks.data();
    for (std::size_t g = 0; g < groupCount; ++g) {
        const PixelGroup group = groups[g];
        __m128i begins = _mm_setzero_si128();
        __m128i ends = _mm_setzero_si128();
        for (int i = 0; i < group.blocks; ++i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + group.firstColumn + i * kLanes));
            const auto* begin = reinterpret_cast<const __m128i*>(beginMasks[group.firstMask + i].lanes);
            const auto* end = reinterpret_cast<const __m128i*>(endMasks[group.firstMask + i].lanes);
            begins = _mm_or_si128(begins, _mm_shuffle_epi8(v, _mm_load_si128(begin)));
            ends = _mm_or_si128(ends, _mm_shuffle_epi8(v, _mm_load_si128(end)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + g * kLanes), _mm_and_si128(begins, ends));
    }
}

template <int K>
__attribute__((target("ssse3"))) void stretchRows(const MapBitmap& source, const QRect& from, MapBitmap& target,
                                                  const QRect& to, const ColumnPlan& plan,
                                                  const StretchRowDone& rowDone, StretchInstructions instructions)
{
    const int width = from.width();
    // Two rows of windows: a row's pixels are picked while the next row's
    // windows are being made, from windows written a whole row before, which
    // the processor has long stored away. Each has room for the last block of
    // 64 the wide merge writes and for the 128 bytes a group picks from.
    std::vector<std::uint8_t> windowRows[2] = {std::vector<std::uint8_t>(std::size_t(unsigned(width)) + 256, 0xFF),
                                               std::vector<std::uint8_t>(std::size_t(unsigned(width)) + 256, 0xFF)};
    const bool avx2 = instructions >= StretchInstructions::Avx2;
    const bool avx512 = instructions >= StretchInstructions::Avx512;
    std::vector<std::uint8_t> merged(avx2 ? std::size_t(width) + 192 : 0);
    std::vector<const std::uint8_t*> rows;
    const auto pickRow = [&](int dy, const std::uint8_t* w) {
        std::uint8_t* out = target.row(to.y() + dy) + to.x();
        if (plan.permuted)
            pickWindowsWide(w, plan, out);
        else
            pickWindowsShuffled(w, plan, out);
        for (int dx = int(plan.groups.size()) * kLanes; dx < to.width(); ++dx)
            out[dx] = w[plan.begins[dx]] & w[plan.lastWindows[dx]];
        if (rowDone)
            rowDone(to.y() + dy);
    };
    for (int dy = 0; dy < to.height(); ++dy) {
        const StretchSpan rowSpan = stretchSpan(dy, from.height(), to.height());
        rows.clear();
        for (int sy = rowSpan.begin; sy < rowSpan.end; ++sy)
            rows.push_back(source.row(from.y() + sy) + from.x());
        std::uint8_t* windows = windowRows[dy & 1].data();
        if (avx2)
            rowWindowsWide<K>(rows, width, merged.data(), windows, avx512);
        else
            rowWindowsFor<K>(rows, width, windows);
        if (dy > 0)
            pickRow(dy - 1, windowRows[(dy - 1) & 1].data());
    }
    pickRow(to.height() - 1, windowRows[(to.height() - 1) & 1].data());
}

} // namespace

StretchInstructions processorStretchInstructions()
{
    static const StretchInstructions widest = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
        ? StretchInstructions::Avx512
        : __builtin_cpu_supports("avx2") ? StretchInstructions::Avx2
                                         : StretchInstructions::Ssse3;
    return widest;
}

bool stretchAndWide(const MapBitmap& source, const QRect& from, MapBitmap& target, const QRect& to,
                    const StretchRowDone& rowDone, StretchInstructions widest)
{
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    if (!shuffles || from.isEmpty() || to.isEmpty() || from.width() < to.width())
        return false;
    const StretchInstructions instructions = std::min(widest, processorStretchInstructions());
    static const bool vbmi = __builtin_cpu_supports("avx512vbmi");
    const ColumnPlan plan
        = planColumns(from.width(), to.width(), instructions >= StretchInstructions::Avx512 && vbmi);
    switch (plan.window) {
    case 2:
        stretchRows<2>(source, from, target, to, plan, rowDone, instructions);
        return true;
    case 4:
        stretchRows<4>(source, from, target, to, plan, rowDone, instructions);
        return true;
    case 8:
        stretchRows<8>(source, from, target, to, plan, rowDone, instructions);
        return true;
    default:
        return false;
    }
}

#else

StretchInstructions processorStretchInstructions()
{
    return StretchInstructions::Ssse3;
}

bool stretchAndWide(const MapBitmap&, const QRect&, MapBitmap&, const QRect&, const StretchRowDone&,
                    StretchInstructions)
{
    return false;
}

#endif
