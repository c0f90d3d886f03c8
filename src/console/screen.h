// The 640x480 screen: a framebuffer of colour attributes (0 to 15) with a
// redefinable 16-entry palette, the 80x30 text grid laid over it, and the
// drawing operations. Everything is clipped to the screen.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvik {

struct Rgb6 {  // 6-bit components, 0 to 63
  std::uint8_t r, g, b;
  bool operator==(const Rgb6&) const = default;
};

class Screen {
 public:
  static constexpr int kWidthPx = 640;
  static constexpr int kHeightPx = 480;
  static constexpr int kColumns = 80;
  static constexpr int kRows = 30;
  static constexpr int kCellWidthPx = 8;
  static constexpr int kCellHeightPx = 16;

  Screen();

  // Attribute of a pixel; pixels outside the screen read as 0.
  std::uint8_t pixel(int x, int y) const;
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  const std::array<Rgb6, 16>& palette() const { return palette_; }
  // Raised by every change of pixels or palette; a window redraws when it moves.
  std::uint64_t generation() const { return generation_; }

  void clearScreen();
  // colour = 65536 * blue + 256 * green + red, components 0 to 63.
  void setPalette(int attribute, long colour);
  void setColor(int attribute);
  int color() const { return color_; }
  // Row and column from 1; 0 leaves a coordinate unchanged.
  void moveCursor(int row, int column);
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  // Draws code page 437 text at the cursor, each cell filled with attribute 0
  // behind the glyph; code 0 shows blank. With end of line the cursor goes to
  // column 1 of the next row (the screen scrolls up below row 30).
  void printText(std::string_view text, bool endOfLine);
  void tabTo(int column);

  // Pixel coordinates, both end points included, rounded to the nearest
  // pixel (halves to even); a coordinate outside the integer range is an
  // "Overflow".
  void drawLine(double x1, double y1, double x2, double y2, int attribute);
  void drawBox(double x1, double y1, double x2, double y2, int attribute);
  void fillBox(double x1, double y1, double x2, double y2, int attribute);
  // Flood fill from (x, y) up to pixels of `attribute` (4-connected, iterative).
  void paint(double x, double y, int attribute);

  void setPixel(int x, int y, int attribute);

 private:
  void drawCell(std::uint8_t code);
  void newLine();
  void touch() { ++generation_; }

  std::vector<std::uint8_t> pixels_;
  std::array<Rgb6, 16> palette_;
  int row_ = 1;
  int column_ = 1;
  int color_ = 15;
  std::uint64_t generation_ = 0;
};

// The standard 16-colour set in 6-bit components.
std::array<Rgb6, 16> standardPalette();
// A 6-bit component on the 8-bit scale of pictures and windows, rounded.
constexpr std::uint8_t to8Bit(std::uint8_t component) { return std::uint8_t((component * 255 + 31) / 63); }

}  // namespace tarvik
