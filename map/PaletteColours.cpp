#include "map/PaletteColours.h"

void paletteColours(const std::uint8_t* indices, QRgb* colours, int count, const std::array<QRgb, 256>& palette)
{
    for (int i = 0; i < count; ++i)
        colours[i] = palette[indices[i]];
}

namespace {

// One channel: the level's bits in the top of the byte, and the top level (all
// the channel's bits set) widened to 255.
inline unsigned channel(unsigned bits, unsigned top)
{
    return bits == top ? 255u : bits;
}

} // namespace

// Arithmetic on each index instead of a look-up, in a loop the compiler turns
// into vector instructions (sixteen pixels at a time on the amd64 baseline).
void townPaletteColours(const std::uint8_t* __restrict indices, QRgb* __restrict colours, int count)
{
    for (int i = 0; i < count; ++i) {
        const unsigned index = indices[i];
        const unsigned red = channel(index & 0xE0u, 0xE0u);
        const unsigned green = channel((index << 3) & 0xE0u, 0xE0u);
        const unsigned blue = channel((index << 6) & 0xC0u, 0xC0u);
        colours[i] = 0xFF000000u | red << 16 | green << 8 | blue;
    }
}
