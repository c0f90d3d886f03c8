// The 8x8 glyphs of the banner letters, in the shapes of the PC's 8x8 ROM
// character set; row 1 at the top, the most significant bit leftmost.
#pragma once
#include <array>
#include <cstdint>

namespace tarvik {

struct BannerGlyph {
  std::uint8_t code;
  std::array<std::uint8_t, 8> rows;
};

// Only the letters that the banner word uses are built in.
inline constexpr std::array<BannerGlyph, 6> bannerGlyphs = {{
    {'T', {252, 180, 48, 48, 48, 48, 120, 0}},
    {'a', {0, 0, 120, 12, 124, 204, 118, 0}},
    {'r', {0, 0, 220, 118, 102, 96, 240, 0}},
    {'v', {0, 0, 204, 204, 204, 120, 48, 0}},
    {'i', {48, 0, 112, 48, 48, 48, 120, 0}},
    {'k', {224, 96, 102, 108, 120, 108, 230, 0}},
}};

inline constexpr const char* bannerWord = "Tarvik";

}  // namespace tarvik
