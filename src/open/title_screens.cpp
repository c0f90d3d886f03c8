/*
 * Draws the title and closing screens: a banner of block characters, then a notice box that grows
 * from a small rectangle and receives its text once it is open. TitleScreen fills app.bannerFont
 * before drawing; ClosingScreen uses what is already there, so the font must have been loaded
 * earlier in the run. TitleScreen leads to MainMenu, while ClosingScreen returns an empty Next.
 */
#include "open/title_screens.h"

#include <cstring>
#include <string>

#include "open/banner_font.h"
#include "open/vendor_texts.h"
#include "tarvik/panels.h"
#include "tarvik/program.h"

namespace tarvik {

namespace {
constexpr long kBlue34 = 34L * 65536;
const std::string kBlock(1, char(219));
const std::string kLine(1, char(196));
}  // namespace

// Rows sit at indexes 1 to 8, as drawBanner reads them. Clearing first means that a code without a
// built-in glyph is drawn as solid blocks.
void loadBannerFont(App& app) {
  for (auto& glyph : app.bannerFont) glyph.fill(0);
  for (const BannerGlyph& glyph : bannerGlyphs)
    for (int row = 1; row <= 8; ++row) app.bannerFont[glyph.code][row] = glyph.rows[row - 1];
}

void drawBanner(App& app) {
  Console& con = app.con;
  con.moveCursor(4, 17);
  con.printText(std::string(48, char(219)), false);
  for (int row = 4; row <= 12; ++row) con.printAt(row, 16, kBlock);
  const std::size_t letters = std::strlen(bannerWord);
  for (std::size_t d = 1; d <= letters; ++d) {
    const int code = static_cast<unsigned char>(bannerWord[d - 1]) & 127;
    // Letter 1 starts at column 17 and letter 6 ends at column 64, exactly under the 48 blocks of
    // the top row; a longer word needs a wider row.
    const int column = 8 * int(d) + 9;
    for (int e = 1; e <= 8; ++e) {
      int v = app.bannerFont[code][e];
      con.moveCursor(4 + e, column);
      // Peels the bits off from the left: 180 gives a line for 128, 32, 16 and 4 and a block for
      // the rest, so the letters look cut out of the field.
      for (int w = 128; w >= 1; w /= 2) {
        if (w > v) {
          con.printText(kBlock, false);
        } else {
          con.printText(kLine, false);
          v -= w;
        }
      }
    }
  }
}

namespace {
// How both screens begin: the banner on the blue field, shown for a second.
void showBanner(App& app) {
  Console& con = app.con;
  con.paint(5, 5, 2);
  con.setPalette(0, kBlue34);
  con.setColor(2);
  drawBanner(app);
  con.pause(1);
}
}  // namespace

void openNoticeBox(Console& con, float x1, float y1, float x2, float y2, float dx1, float dy1, float dx2,
                   float dy2, int steps) {
  for (int i = 0; i < steps; ++i) {
    // Redraws the old outline in the attribute of the field, so that only the new outline remains
    // visible.
    con.drawBox(x1, y1, x2, y2, 2);
    x1 += dx1;
    y1 += dy1;
    x2 += dx2;
    y2 += dy2;
    con.drawBox(x1, y1, x2, y2, 0);
    con.animationStep();
  }
  con.fillBox(x1, y1, x2, y2, 0);
  con.drawLine(x1 + 1, y2, x2, y2, 15);
  con.drawLine(x2, y1, x2, y2, 15);
}

Next TitleScreen(App& app) {
  Console& con = app.con;
  loadBannerFont(app);
  showBanner(app);
  // After 125 steps the box spans about 121 to 498 across and 222 to 407 down.
  openNoticeBox(con, 309, 311, 310, 319, -1.5f, -0.71f, 1.5f, 0.7f, 125);
  con.setColor(7);
  for (int i = 0; i < 3; ++i) con.printAt(23 + i, 23, titleVendorLines[i]);
  con.pause(2);
  con.setPalette(0, kWorkingBackground);
  return {MainMenu};
}

Next ClosingScreen(App& app) {
  Console& con = app.con;
  con.clearScreen();
  showBanner(app);
  openNoticeBox(con, 311, 311, 312, 319, -1.25f, -0.15f, 1.25f, 0.15f, 135);
  con.printAt(20, 20, closingNotice);
  con.pause(1);
  return {};
}

}  // namespace tarvik
