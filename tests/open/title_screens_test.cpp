// The banner letters and the title screen, read back from the screen.
#include "open/title_screens.h"

#include <gtest/gtest.h>

#include "console/clock.h"
#include "console/headless/headless_backend.h"
#include "console/shot.h"
#include "open/vendor_texts.h"
#include "tarvik/program.h"

namespace tarvik {
namespace {

const std::string kLineCell = "\xE2\x94\x80";  // ─ as a shot reads it

HeadlessSettings at10am() {
  HeadlessSettings settings;
  settings.clockStart = *parseCivilTime("1993-12-20 10:00:00");
  return settings;
}

struct Bench {
  HeadlessBackend backend{at10am()};
  Console con{backend, "/dev/null"};
  App app{con};
};

// The cells of one screen row, UTF-8 decoded into one string per cell.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char b = line[i];
    const std::size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
    out.push_back(line.substr(i, n));
    i += n;
  }
  return out;
}

TEST(Banner, LettersAreLineCellsWhereTheGlyphIsSetAndBlocksElsewhere) {
  // The rows of the ROM glyphs of the banner word, top to bottom.
  const struct {
    char letter;
    int rows[8];
  } glyphs[] = {
      {'T', {252, 180, 48, 48, 48, 48, 120, 0}},   {'a', {0, 0, 120, 12, 124, 204, 118, 0}},
      {'r', {0, 0, 220, 118, 102, 96, 240, 0}},    {'v', {0, 0, 204, 204, 204, 120, 48, 0}},
      {'i', {48, 0, 112, 48, 48, 48, 120, 0}},     {'k', {224, 96, 102, 108, 120, 108, 230, 0}},
  };
  Bench b;
  loadBannerFont(b.app);
  b.con.paint(5, 5, 2);
  b.con.setPalette(0, 34L * 65536);
  b.con.setColor(2);
  drawBanner(b.app);
  const ScreenText text = readScreenText(b.con.screen());

  // T's top row, 252: six line cells, then two block cells.
  const auto row5 = cells(text.lines[4]);
  EXPECT_EQ(row5[16] + row5[17] + row5[18] + row5[19] + row5[20] + row5[21], std::string() + kLineCell +
            kLineCell + kLineCell + kLineCell + kLineCell + kLineCell);
  EXPECT_EQ(row5[22] + row5[23], "  ");
  EXPECT_EQ(text.attributes[4].substr(16, 8), "222222..");

  for (int d = 0; d < 6; ++d)
    for (int e = 0; e < 8; ++e) {
      const auto row = cells(text.lines[4 + e]);
      for (int f = 0; f < 8; ++f) {
        const int column = 8 * (d + 1) + 9 + f;
        const bool set = glyphs[d].rows[e] & (128 >> f);
        SCOPED_TRACE(::testing::Message() << glyphs[d].letter << " row " << e + 1 << " bit " << f + 1);
        EXPECT_EQ(row[column - 1], set ? kLineCell : " ");
        EXPECT_EQ(text.attributes[4 + e][column - 1], set ? '2' : '.');
      }
    }
  // Everything else on the screen is attribute 2: the row of blocks on row 4
  // from column 17, the column of blocks at column 16, and the painted screen.
  for (int y = 0; y < Screen::kHeightPx; ++y)
    for (int x = 0; x < Screen::kWidthPx; ++x) {
      const int row = y / 16 + 1, column = x / 8 + 1;
      if (row >= 5 && row <= 12 && column >= 17 && column <= 64) continue;
      ASSERT_EQ(b.con.screen().pixel(x, y), 2) << x << "," << y;
    }
}

TEST(TitleScreen, ShowsTheNoticeAndHandsOverToTheMainMenuOnGreen) {
  Bench b;
  const std::string before = b.con.timeOfDay();
  const Next next = TitleScreen(b.app);
  EXPECT_EQ(next.screen, &MainMenu);
  EXPECT_EQ(b.con.screen().palette()[0], (Rgb6{0, 42, 0}));
  const ScreenText text = readScreenText(b.con.screen());
  for (int i = 0; i < 3; ++i) {
    const std::string line = titleVendorLines[i];
    EXPECT_EQ(text.lines[22 + i].substr(22, line.size()), line);
    for (std::size_t k = 0; k < line.size(); ++k)
      EXPECT_EQ(text.attributes[22 + i][22 + k], line[k] == ' ' ? '.' : '7');
  }
  // The box, near (121.5,222.25)-(497.5,406.5): attribute 0 inside, a white
  // bottom and right edge, the green screen straight outside them.
  const Screen& s = b.con.screen();
  EXPECT_EQ(s.pixel(309, 250), 0);
  EXPECT_EQ(s.pixel(5, 5), 2);
  auto edge = [&](int x, int y, int dx, int dy) {
    while (s.pixel(x, y) == 0) x += dx, y += dy;
    return s.pixel(x, y) == 15 && s.pixel(x + dx, y + dy) == 2 ? x * dx + y * dy : -1;
  };
  EXPECT_NEAR(edge(480, 300, 0, 1), 406.5, 1);  // beside the vendor lines
  EXPECT_NEAR(edge(300, 300, 1, 0), 497.5, 1);
  EXPECT_EQ(edge(300, 300, 0, -1), -1);  // top and left edges are not white
  EXPECT_EQ(edge(300, 300, -1, 0), -1);
  // Pauses of one and two seconds on the virtual clock.
  EXPECT_EQ(before, "10:00:00");
  EXPECT_EQ(b.con.timeOfDay(), "10:00:03");
}

}  // namespace
}  // namespace tarvik
