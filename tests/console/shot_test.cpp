// Reading the screen back as text and attributes, and the picture of a shot.
#include "console/shot.h"

#include <png.h>

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/screen_font.h"
#include "temp_folder.h"

namespace tarvik {
namespace {

using testing::TempFolder;

std::string cell(const ScreenText& text, int row, int column) {
  // Lines are UTF-8: walk to the column'th character.
  const std::string& line = text.lines.at(row - 1);
  std::size_t i = 0;
  for (int c = 1; c < column; ++c) {
    const unsigned char b = line[i];
    i += b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
  }
  const unsigned char b = line[i];
  return line.substr(i, b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4);
}
char attr(const ScreenText& text, int row, int column) { return text.attributes.at(row - 1).at(column - 1); }

// The pixel row of the horizontal line glyph and the pixel column of the
// vertical one, as the screen font draws them.
int lineRow() {
  for (int dy = 0; dy < 16; ++dy)
    if (screenFont[0xC4][dy] == 0xFF) return dy;
  return -1;
}
int lineColumn() {
  for (int dx = 0; dx < 8; ++dx) {
    bool all = true;
    for (int dy = 0; dy < 16; ++dy) all = all && (screenFont[0xB3][dy] & (0x80 >> dx));
    if (all) return dx;
  }
  return -1;
}

TEST(ShotText, TextOnTheGreenBackgroundReadsBackWithItsAttribute) {
  Screen screen;
  screen.setPalette(0, 42L * 256);
  screen.setColor(1);
  screen.moveCursor(12, 30);
  screen.printText(" 1. Shipments", false);
  screen.setColor(11);
  screen.moveCursor(30, 75);
  screen.printText("\x82t\xDB!Z", false);  // é, t, a full block, !, Z
  const ScreenText text = readScreenText(screen);
  ASSERT_EQ(text.lines.size(), 30u);
  ASSERT_EQ(text.attributes.size(), 30u);
  EXPECT_EQ(text.lines[11].substr(29, 13), " 1. Shipments");
  EXPECT_EQ(text.attributes[11].substr(29, 13), ".11.111111111");
  EXPECT_EQ(cell(text, 30, 75), "\xC3\xA9");
  EXPECT_EQ(text.attributes[29].substr(74, 6), "bb.bb.");
  EXPECT_EQ(cell(text, 30, 77), " ");  // a full block has no attribute 0: a space
  for (const auto& line : text.attributes) EXPECT_EQ(line.size(), 80u);
}

TEST(ShotText, CellsCrossedByLinesReadAsSpacesOrTheMatchingLineCharacter) {
  ASSERT_GE(lineRow(), 0);
  ASSERT_GE(lineColumn(), 0);
  Screen screen;
  // Row 2: a horizontal line at the height of the line glyph, over columns
  // 1 to 10; row 4: a line one pixel higher; row 6: a vertical line.
  screen.drawLine(0, 16 + lineRow(), 79, 16 + lineRow(), 8);
  screen.drawLine(0, 48 + lineRow() - 1, 79, 48 + lineRow() - 1, 8);
  screen.drawLine(8 * 4 + lineColumn(), 80, 8 * 4 + lineColumn(), 95, 15);
  // Row 8: text crossed by a line of another attribute.
  screen.setColor(1);
  screen.moveCursor(8, 1);
  screen.printText("HHHH", false);
  screen.drawLine(0, 7 * 16 + 8, 31, 7 * 16 + 8, 8);
  // Row 10: a box edge crossing only part of a cell.
  screen.drawLine(4, 9 * 16 + lineRow(), 20, 9 * 16 + lineRow(), 8);
  const ScreenText text = readScreenText(screen);
  for (int c = 1; c <= 10; ++c) {
    EXPECT_EQ(cell(text, 2, c), "\xE2\x94\x80") << c;  // ─
    EXPECT_EQ(attr(text, 2, c), '8') << c;
  }
  EXPECT_EQ(cell(text, 2, 11), " ");
  EXPECT_EQ(text.lines[3], std::string(80, ' '));
  EXPECT_EQ(cell(text, 6, 5), "\xE2\x94\x82");  // │
  EXPECT_EQ(attr(text, 6, 5), 'f');
  EXPECT_EQ(text.lines[7].substr(0, 4), "    ");
  EXPECT_EQ(text.attributes[7].substr(0, 4), "....");
  EXPECT_EQ(cell(text, 10, 1), " ");
  EXPECT_EQ(cell(text, 10, 2), "\xE2\x94\x80");
  EXPECT_EQ(cell(text, 10, 3), " ");
}

TEST(ShotText, EveryPrintableCodeReadsBackAsTheLowestCodeWithItsGlyph) {
  for (int code = 33; code <= 255; ++code) {
    int lowest = code;
    for (int other = 33; other < code; ++other)
      if (std::equal(screenFont[other], screenFont[other] + 16, screenFont[code])) {
        lowest = other;
        break;
      }
    bool blank = std::all_of(screenFont[code], screenFont[code] + 16, [](std::uint8_t r) { return r == 0; });
    bool full = std::all_of(screenFont[code], screenFont[code] + 16, [](std::uint8_t r) { return r == 0xFF; });
    Screen screen;
    screen.setColor(14);
    screen.moveCursor(5, 9);
    screen.printText(std::string(1, char(code)), false);
    const ScreenText text = readScreenText(screen);
    if (blank || full) {
      EXPECT_EQ(cell(text, 5, 9), " ") << code;
      continue;
    }
    EXPECT_EQ(cell(text, 5, 9), cp437ToUtf8(std::uint8_t(lowest))) << code;
    EXPECT_EQ(attr(text, 5, 9), 'e') << code;
  }
}

TEST(Shot, WritesThePictureInItsPaletteAndTheTextFiles) {
  TempFolder dir;
  Screen screen;
  screen.setPalette(0, 34L * 65536);  // blue 34
  screen.fillBox(0, 0, 9, 0, 8);       // dark grey 21
  screen.setPixel(639, 479, 15);
  screen.setColor(1);
  screen.moveCursor(2, 1);
  screen.printText("Hi", false);
  std::string error;
  ASSERT_TRUE(writeShot(screen, (dir / "nested/shots"), "menu", error)) << error;

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir / "nested/shots/menu.png").c_str()));
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 480u);
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  auto at = [&](int x, int y) {
    const std::uint8_t* p = &rgb[(y * 640 + x) * 3];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(320, 240), (std::vector<int>{0, 0, 138}));  // 34 * 255 / 63 = 137.6
  EXPECT_EQ(at(5, 0), (std::vector<int>{85, 85, 85}));
  EXPECT_EQ(at(639, 479), (std::vector<int>{255, 255, 255}));

  const std::string txt = dir.read("nested/shots/menu.txt");
  const std::string attrs = dir.read("nested/shots/menu.attr");
  EXPECT_EQ(std::count(txt.begin(), txt.end(), '\n'), 30);
  EXPECT_EQ(attrs.size(), 30u * 81u);
  EXPECT_EQ(txt.substr(81, 3), "Hi ");
  EXPECT_EQ(attrs.substr(81, 3), "11.");
}

}  // namespace
}  // namespace tarvik
