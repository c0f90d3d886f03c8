/*
 * Keeps the picture as one byte per pixel, row after row, and draws text and shapes straight into
 * that array. Text is drawn cell by cell at a cursor counted from 1, while shapes first turn their
 * real coordinates into whole pixels. Pixels hold palette indexes, so changing a palette entry
 * recolours what is already drawn. Operations such as printText and fillBox end with touch(),
 * which raises the counter a viewer compares to decide whether to redraw.
 */
#include "console/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "console/errors.h"
#include "console/screen_font.h"

namespace tarvik {

std::array<Rgb6, 16> standardPalette() {
  return {{{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
           {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
           {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
           {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}}};
}

Screen::Screen() : pixels_(kWidthPx * kHeightPx, 0), palette_(standardPalette()) {}

std::uint8_t Screen::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidthPx || y >= kHeightPx) return 0;
  return pixels_[y * kWidthPx + x];
}

void Screen::setPixel(int x, int y, int attribute) {
  if (x < 0 || y < 0 || x >= kWidthPx || y >= kHeightPx) return;
  pixels_[y * kWidthPx + x] = std::uint8_t(attribute & 15);
}

void Screen::clearScreen() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  row_ = 1;
  column_ = 1;
  touch();
}

void Screen::setPalette(int attribute, long colour) {
  // The mask refuses any of the three bytes above 63. For example, 0x3F0015 passes and gives red
  // 21, green 0, blue 63.
  if (attribute < 0 || attribute > 15 || colour < 0 || colour > 0x3F3F3F ||
      (colour & 0xC0C0C0) != 0)
    throw SystemError{kIllegalFunctionCall, "palette"};
  palette_[attribute] = Rgb6{std::uint8_t(colour & 63), std::uint8_t((colour >> 8) & 63),
                             std::uint8_t((colour >> 16) & 63)};
  touch();
}

void Screen::setColor(int attribute) {
  if (attribute < 0 || attribute > 15) throw SystemError{kIllegalFunctionCall, "colour"};
  color_ = attribute;
}

void Screen::moveCursor(int row, int column) {
  if (row < 0 || row > kRows || column < 0 || column > kColumns)
    throw SystemError{kIllegalFunctionCall, "cursor"};
  if (row > 0) row_ = row;
  if (column > 0) column_ = column;
}

// On row 30 the row number stays and the pixels move up 16 lines instead. std::copy permits this
// overlap because the destination starts before the source.
void Screen::newLine() {
  column_ = 1;
  if (row_ < kRows) {
    ++row_;
    return;
  }
  // Below the last row the screen scrolls up by one text row.
  std::copy(pixels_.begin() + kCellHeightPx * kWidthPx, pixels_.end(), pixels_.begin());
  std::fill(pixels_.end() - kCellHeightPx * kWidthPx, pixels_.end(), 0);
  touch();
}

// Writes without clipping, so column_ must be at most 80; printText and tabTo see to that. Row 2,
// column 3 starts at pixel (16, 16).
void Screen::drawCell(std::uint8_t code) {
  const int x0 = (column_ - 1) * kCellWidthPx;
  const int y0 = (row_ - 1) * kCellHeightPx;
  const auto& glyph = screenFont[code];
  for (int dy = 0; dy < kCellHeightPx; ++dy) {
    std::uint8_t* line = &pixels_[(y0 + dy) * kWidthPx + x0];
    const std::uint8_t bits = glyph[dy];
    for (int dx = 0; dx < kCellWidthPx; ++dx)
      line[dx] = (bits & (0x80 >> dx)) ? std::uint8_t(color_) : 0;
  }
}

void Screen::printText(std::string_view text, bool endOfLine) {
  for (char c : text) {
    // The wrap waits for the next character. After 80 characters column_ is 81 on the same row, so
    // an end of line then moves down one row, not two.
    if (column_ > kColumns) newLine();
    drawCell(std::uint8_t(c));
    ++column_;
  }
  if (endOfLine) newLine();
  touch();
}

void Screen::tabTo(int column) {
  if (column < 1 || column > kColumns) throw SystemError{kIllegalFunctionCall, "tab"};
  if (column_ > column) newLine();
  // The gap is overwritten with blanks rather than skipped: from column 5 to column 10, cells 5 to
  // 9 are cleared.
  while (column_ < column) {
    drawCell(' ');
    ++column_;
  }
  touch();
}

namespace {
int toPixel(double v) { return toInt16(v); }

void ordered(int& a, int& b) {
  if (a > b) std::swap(a, b);
}
}  // namespace

void Screen::drawLine(double fx1, double fy1, double fx2, double fy2, int attribute) {
  int x1 = toPixel(fx1), y1 = toPixel(fy1), x2 = toPixel(fx2), y2 = toPixel(fy2);
  if (y1 == y2) {
    ordered(x1, x2);
    for (int x = std::max(x1, 0); x <= std::min(x2, kWidthPx - 1); ++x) setPixel(x, y1, attribute);
  } else if (x1 == x2) {
    ordered(y1, y2);
    for (int y = std::max(y1, 0); y <= std::min(y2, kHeightPx - 1); ++y) setPixel(x1, y, attribute);
  } else {
    // Bresenham over the whole line; coordinates are 16-bit, so it stays short.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // Both tests below may pass in one round, which gives a diagonal step. From (0,0) to (3,1),
    // err starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
    int err = dx + dy;
    for (;;) {
      setPixel(x1, y1, attribute);
      if (x1 == x2 && y1 == y2) break;
      int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x1 += sx; }
      if (e2 <= dx) { err += dx; y1 += sy; }
    }
  }
  touch();
}

void Screen::drawBox(double x1, double y1, double x2, double y2, int attribute) {
  drawLine(x1, y1, x2, y1, attribute);
  drawLine(x1, y2, x2, y2, attribute);
  drawLine(x1, y1, x1, y2, attribute);
  drawLine(x2, y1, x2, y2, attribute);
}

void Screen::fillBox(double fx1, double fy1, double fx2, double fy2, int attribute) {
  int x1 = toPixel(fx1), y1 = toPixel(fy1), x2 = toPixel(fx2), y2 = toPixel(fy2);
  ordered(x1, x2);
  ordered(y1, y2);
  // Clamping must follow the ordering. A box wholly to the left then has x1 = 0 and a negative x2,
  // which the test below catches.
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kWidthPx - 1);
  y2 = std::min(y2, kHeightPx - 1);
  if (x1 > x2 || y1 > y2) return;  // wholly off the screen
  for (int y = y1; y <= y2; ++y)
    std::fill_n(pixels_.begin() + y * kWidthPx + x1, x2 - x1 + 1, std::uint8_t(attribute & 15));
  touch();
}

void Screen::paint(double fx, double fy, int attribute) {
  const int x0 = toPixel(fx), y0 = toPixel(fy);
  const std::uint8_t border = std::uint8_t(attribute & 15);
  if (x0 < 0 || y0 < 0 || x0 >= kWidthPx || y0 >= kHeightPx) return;
  auto at = [&](int x, int y) -> std::uint8_t& { return pixels_[y * kWidthPx + x]; };
  if (at(x0, y0) == border) return;
  // Scanline fill with an explicit stack of seed points.
  std::vector<std::pair<int, int>> seeds{{x0, y0}};
  while (!seeds.empty()) {
    auto [x, y] = seeds.back();
    seeds.pop_back();
    // Another seed's run may have filled this pixel since it was pushed. Filled pixels equal the
    // border, which is what brings the fill to an end.
    if (at(x, y) == border) continue;
    int left = x, right = x;
    while (left > 0 && at(left - 1, y) != border) --left;
    while (right < kWidthPx - 1 && at(right + 1, y) != border) ++right;
    for (int i = left; i <= right; ++i) at(i, y) = border;
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= kHeightPx) continue;
      // One seed per open run is enough, since popping it widens it to the whole run. Open columns
      // 3 to 5 and 8 to 9 push only 3 and 8.
      bool inRun = false;
      for (int i = left; i <= right; ++i) {
        bool open = at(i, ny) != border;
        if (open && !inRun) seeds.emplace_back(i, ny);
        inRun = open;
      }
    }
  }
  touch();
}

}  // namespace tarvik
