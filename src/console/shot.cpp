/*
 * Turns a drawn screen back into text and into a picture. readScreenText cuts the pixels into
 * cells of 8 by 16, packs the foreground pixels of a cell into a GlyphKey and looks the shape up
 * in a table built from screenFont. writePng sends the same pixels through the palette to RGB
 * rows. writeShot makes the picture first and returns on its failure, so in that case the two text
 * files are not opened.
 */
#include "console/shot.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "console/cp437.h"
#include "console/screen_font.h"

namespace tarvik {

namespace {

struct GlyphKey {
  std::uint64_t top, bottom;
  bool operator==(const GlyphKey&) const = default;
};
// Equality compares both halves, so two shapes with the same hash cost time but are not confused.
struct GlyphHash {
  std::size_t operator()(const GlyphKey& k) const { return std::hash<std::uint64_t>()(k.top * 31 ^ k.bottom); }
};

// The first row of each half ends in its highest byte: rows[0] is shifted up 56 bits in top,
// rows[8] likewise in bottom.
GlyphKey keyOfRows(const std::uint8_t rows[16]) {
  GlyphKey k{0, 0};
  for (int i = 0; i < 8; ++i) k.top = (k.top << 8) | rows[i];
  for (int i = 8; i < 16; ++i) k.bottom = (k.bottom << 8) | rows[i];
  return k;
}

// Glyph shape to the lowest code among 33 to 255 that has it.
const std::unordered_map<GlyphKey, int, GlyphHash>& glyphCodes() {
  // Built on the first call and kept for the rest of the run.
  static const auto table = [] {
    std::unordered_map<GlyphKey, int, GlyphHash> map;
    // Counting down lets a lower code overwrite a higher one of the same shape.
    for (int code = 255; code >= 33; --code) map[keyOfRows(screenFont[code])] = code;
    return map;
  }();
  return table;
}

}  // namespace

ScreenText readScreenText(const Screen& screen) {
  ScreenText out;
  const auto& codes = glyphCodes();
  for (int row = 0; row < Screen::kRows; ++row) {
    std::string line, attrs;
    for (int col = 0; col < Screen::kColumns; ++col) {
      int foreground = -1;
      bool hasBackground = false, mixed = false;
      std::uint8_t rows[16]{};
      // The break below leaves just the inner loop, so the outer one tests mixed as well.
      for (int dy = 0; dy < 16 && !mixed; ++dy)
        for (int dx = 0; dx < 8; ++dx) {
          int a = screen.pixel(col * 8 + dx, row * 16 + dy);
          if (a == 0) {
            hasBackground = true;
            continue;
          }
          if (foreground < 0) foreground = a;
          else if (a != foreground) { mixed = true; break; }
          // The leftmost pixel is the top bit: dx 0 sets 128, dx 7 sets 1.
          rows[dy] |= std::uint8_t(0x80 >> dx);
        }
      int code = -1;
      // A cell of one attribute throughout has no readable shape: all 0 leaves foreground at -1,
      // and a solid colour leaves hasBackground false. Both read as a space with '.'.
      if (!mixed && hasBackground && foreground > 0) {
        auto found = codes.find(keyOfRows(rows));
        if (found != codes.end()) code = found->second;
      }
      if (code < 0) {
        line += ' ';
        attrs += '.';
      } else {
        line += cp437ToUtf8(std::uint8_t(code));
        // The index must stay within 0 to 15; attribute 10 gives 'a'.
        attrs += "0123456789abcdef"[foreground];
      }
    }
    out.lines.push_back(line);
    out.attributes.push_back(attrs);
  }
  return out;
}

bool writePng(const Screen& screen, const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // The null tests must come first, because png_jmpbuf needs an existing png.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    error = "cannot encode " + path;
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, Screen::kWidthPx, Screen::kHeightPx, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::uint8_t lut[16][3];
  // Converting the 16 colours once leaves a lookup and a three-byte copy per pixel.
  for (int i = 0; i < 16; ++i) {
    const Rgb6 c = screen.palette()[i];
    lut[i][0] = to8Bit(c.r);
    lut[i][1] = to8Bit(c.g);
    lut[i][2] = to8Bit(c.b);
  }
  std::vector<std::uint8_t> row(Screen::kWidthPx * 3);
  for (int y = 0; y < Screen::kHeightPx; ++y) {
    for (int x = 0; x < Screen::kWidthPx; ++x) std::memcpy(&row[x * 3], lut[screen.pixel(x, y)], 3);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // fclose writes out what is still buffered, so a full disk may show only here.
  return std::fclose(file) == 0;
}

bool writeShot(const Screen& screen, const std::string& folder, const std::string& name, std::string& error) {
  std::error_code ec;
  // With ec given, a failure does not throw; it shows when the picture cannot be opened.
  std::filesystem::create_directories(folder, ec);
  const std::string base = folder + "/" + name;
  if (!writePng(screen, base + ".png", error)) return false;
  const ScreenText text = readScreenText(screen);
  // Binary mode keeps '\n' a single byte on every platform.
  std::ofstream txt(base + ".txt", std::ios::binary), attr(base + ".attr", std::ios::binary);
  for (const auto& line : text.lines) txt << line << '\n';
  for (const auto& line : text.attributes) attr << line << '\n';
  if (!txt || !attr) {
    error = "cannot write " + base + ".txt/.attr";
    return false;
  }
  return true;
}

}  // namespace tarvik
