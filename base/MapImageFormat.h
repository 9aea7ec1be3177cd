#pragma once

#include <QRgb>

#include <array>
#include <cstdint>

// The town map image that the build draws and the program loads: its size in
// pixels and its palette of 256 colours, every combination of a few levels per
// channel, so that the nearest entry to any colour is found channel by channel.
namespace MapImageFormat {

inline constexpr int kWidth = 3684;
inline constexpr int kHeight = 2698;

inline constexpr std::array<std::uint8_t, 8> kLevels8{0, 32, 64, 96, 128, 160, 192, 255};
inline constexpr std::array<std::uint8_t, 4> kLevels4{0, 64, 128, 255};

// Entry i: red kLevels8[i / 32], green kLevels8[(i / 4) % 8], blue kLevels4[i % 4].
constexpr QRgb paletteEntry(int i)
{
    return qRgb(kLevels8[std::size_t(i / 32)], kLevels8[std::size_t((i / 4) % 8)], kLevels4[std::size_t(i % 4)]);
}

} // namespace MapImageFormat
