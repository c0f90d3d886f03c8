// Makes the screen font: for every code page 437 code, the GNU Unifont glyph
// of its character, written out as a C++ source file.
//
//   make_font unifont.hex OUT.cpp
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "console/cp437.h"

namespace {

using Glyph = std::array<std::uint8_t, 16>;

std::optional<unsigned> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

std::optional<std::uint32_t> hexNumber(std::string_view text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        auto d = hexDigit(c);
        if (!d) return std::nullopt;
        value = value * 16 + *d;
    }
    return value;
}

// Unifont glyphs are 8x16 (32 hex digits, one byte a row) or 16x16 (64 hex
// digits, two bytes a row). A 16-wide glyph is narrowed to 8 pixels by
// OR-ing each horizontal pair of pixels, so no stroke vanishes.
std::optional<Glyph> parseGlyph(std::string_view hex) {
    const bool wide = hex.size() == 64;
    if (!wide && hex.size() != 32) return std::nullopt;
    Glyph glyph{};
    const std::size_t digitsPerRow = wide ? 4 : 2;
    for (std::size_t row = 0; row < 16; ++row) {
        auto bits = hexNumber(hex.substr(row * digitsPerRow, digitsPerRow));
        if (!bits) return std::nullopt;
        std::uint8_t out = static_cast<std::uint8_t>(*bits);
        if (wide) {
            out = 0;
            for (int i = 0; i < 8; ++i)
                if ((*bits >> (2 * i)) & 3u) out |= static_cast<std::uint8_t>(1u << i);
        }
        glyph[row] = out;
    }
    return glyph;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_font UNIFONT.hex OUT.cpp\n";
        return 2;
    }
    const std::string hexPath = argv[1];
    const std::string outPath = argv[2];

    std::map<char32_t, std::uint8_t> wanted;  // character -> code
    for (int code = 1; code < 256; ++code)
        wanted[tarvik::cp437ToUnicode(static_cast<std::uint8_t>(code))] =
            static_cast<std::uint8_t>(code);

    std::ifstream in(hexPath);
    if (!in) {
        std::cerr << "make_font: cannot read the Unifont file " << hexPath << "\n";
        return 1;
    }
    std::array<std::optional<Glyph>, 256> glyphs{};
    glyphs[0] = Glyph{};
    std::string line;
    for (long lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto colon = line.find(':');
        const auto ch = colon == std::string::npos
                            ? std::nullopt
                            : hexNumber(std::string_view(line).substr(0, colon));
        if (!ch) {
            std::cerr << "make_font: " << hexPath << ":" << lineNo
                      << ": not a Unifont glyph line\n";
            return 1;
        }
        const auto it = wanted.find(*ch);
        if (it == wanted.end() || glyphs[it->second]) continue;
        const auto glyph = parseGlyph(std::string_view(line).substr(colon + 1));
        if (!glyph) {
            std::cerr << "make_font: " << hexPath << ":" << lineNo
                      << ": the glyph is not 32 or 64 hex digits\n";
            return 1;
        }
        glyphs[it->second] = glyph;
    }
    if (in.bad()) {
        std::cerr << "make_font: error reading " << hexPath << "\n";
        return 1;
    }

    bool missing = false;
    for (int code = 1; code < 256; ++code) {
        if (glyphs[code]) continue;
        char name[64];
        std::snprintf(name, sizeof name, "code 0x%02X (U+%04X)", code,
                      static_cast<unsigned>(tarvik::cp437ToUnicode(
                          static_cast<std::uint8_t>(code))));
        std::cerr << "make_font: " << hexPath << " has no glyph for " << name << "\n";
        missing = true;
    }
    if (missing) return 1;

    // Written beside the target and renamed into place, so a failed run never
    // leaves a half-written font for the build to pick up.
    const std::string tmpPath = outPath + ".tmp";
    std::ofstream out(tmpPath, std::ios::binary | std::ios::trunc);
    out << "// Made by tools/make_font from GNU Unifont. Do not edit.\n"
           "#include \"console/screen_font.h\"\n\n"
           "namespace tarvik {\n"
           "extern const std::uint8_t screenFont[256][16] = {\n";
    for (int code = 0; code < 256; ++code) {
        char text[16];
        out << "    {";
        for (std::size_t row = 0; row < 16; ++row) {
            std::snprintf(text, sizeof text, "%s0x%02X", row ? ", " : "",
                          static_cast<unsigned>((*glyphs[code])[row]));
            out << text;
        }
        std::snprintf(text, sizeof text, "},  // 0x%02X\n", code);
        out << text;
    }
    out << "};\n}  // namespace tarvik\n";
    out.close();
    if (!out || std::rename(tmpPath.c_str(), outPath.c_str()) != 0) {
        std::cerr << "make_font: cannot write " << outPath << "\n";
        std::remove(tmpPath.c_str());
        return 1;
    }
    return 0;
}
