// The 8x16 text font of the screen, one byte per pixel row, the most
// significant bit the leftmost pixel. Made at build time from GNU Unifont
// (tools/make_font.cpp); code 0 is blank.
#pragma once
#include <cstdint>

namespace tarvik {
extern const std::uint8_t screenFont[256][16];
}
