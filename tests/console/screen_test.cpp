// The screen's pixels: lines, boxes, fills, flood fill, text cells and tabs,
// checked against whole-screen expectations so that a stray pixel anywhere
// shows up.
#include "console/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <utility>

#include "console/errors.h"
#include "console/screen_font.h"

namespace tarvik {
namespace {

using Expected = std::function<int(int x, int y)>;

// Compares every pixel; reports how many differ and the first one.
::testing::AssertionResult screenIs(const Screen& screen, const Expected& expected) {
  // Pixels are visited row by row from the top, so the first difference reported is the topmost
  // one, and the leftmost within its row.
  int wrong = 0, firstX = -1, firstY = -1, firstGot = 0, firstWant = 0;
  for (int y = 0; y < Screen::kHeightPx; ++y)
    for (int x = 0; x < Screen::kWidthPx; ++x) {
      const int want = expected(x, y), got = screen.pixel(x, y);
      // The right side of && runs only for a pixel that differs, so wrong counts each of those,
      // while the details are kept just once, when the count was still 0.
      if (got != want && wrong++ == 0) {
        firstX = x, firstY = y, firstGot = got, firstWant = want;
      }
    }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " pixels differ, first (" << firstX << "," << firstY
                                       << ") is " << firstGot << ", want " << firstWant;
}

using PixelSet = std::set<std::pair<int, int>>;

// Makes an expectation for the whole screen: the attribute at the pixels of the set and 0
// everywhere else. The set is captured by value, so the returned function stays valid after the
// argument is gone.
Expected only(const PixelSet& set, int attribute) {
  return [set, attribute](int x, int y) { return set.count({x, y}) ? attribute : 0; };
}

// The end points are doubles because rounding is part of what is tested. pixels is everything the
// line may leave on a blank screen, so one pixel too many fails as well as one too few.
struct LineCase {
  const char* what;
  double x1, y1, x2, y2;
  PixelSet pixels;
};

TEST(ScreenDrawing, LinesIncludeBothEndsRoundAndClip) {
  // A sloping line has one pixel for each step along its longer axis. From (0,0) to (6,2), y is x
  // / 3 rounded: x = 1 gives 0.33 and row 0, x = 2 gives 0.67 and row 1, x = 5 gives 1.67 and row
  // 2. Swapping the ends must not change the pixels.
  const LineCase cases[] = {
      {"horizontal", 3, 7, 6, 7, {{3, 7}, {4, 7}, {5, 7}, {6, 7}}},
      {"horizontal, ends swapped", 6, 7, 3, 7, {{3, 7}, {4, 7}, {5, 7}, {6, 7}}},
      {"vertical", 10, 2, 10, 4, {{10, 2}, {10, 3}, {10, 4}}},
      {"a single point", 8, 8, 8, 8, {{8, 8}}},
      {"diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {"diagonal, ends swapped", 4, 4, 1, 1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {"shallow slope", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
      {"steep slope", 2, 6, 0, 0, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}},
      {"coordinates round to the nearest pixel", 2.6, 4.4, 5.3, 4.49, {{3, 4}, {4, 4}, {5, 4}}},
      {"negative fractions round too", -0.4, 1.6, 1.4, 1.6, {{0, 2}, {1, 2}}},
      {"clipped on the left", -5, 9, 2, 9, {{0, 9}, {1, 9}, {2, 9}}},
      {"clipped on the right", 637, 0, 700, 0, {{637, 0}, {638, 0}, {639, 0}}},
      {"clipped at the bottom", 0, 477, 0, 5000, {{0, 477}, {0, 478}, {0, 479}}},
      {"diagonal entering from off screen", -3, -3, 2, 2, {{0, 0}, {1, 1}, {2, 2}}},
      {"wholly off screen", -10, -10, -2, -2, {}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    Screen screen;
    screen.drawLine(c.x1, c.y1, c.x2, c.y2, 9);
    EXPECT_TRUE(screenIs(screen, only(c.pixels, 9)));
  }
}

TEST(ScreenDrawing, BoxesAreOutlinesAndFillsAreSolidWithBothCornersIncluded) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    int left, top, right, bottom;  // the rectangle after rounding and clipping
  };
  // 19.5001 is just above the half, so the row does not depend on which way an exact half is
  // rounded.
  const Case cases[] = {
      {"plain", 10, 20, 15, 24, 10, 20, 15, 24},
      {"corners given the other way round", 15, 24, 10, 20, 10, 20, 15, 24},
      {"rounded coordinates", 9.6, 19.5001, 15.4, 23.7, 10, 20, 15, 24},
      {"one pixel", 5, 5, 5, 5, 5, 5, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both shapes get the same coordinates, so outline and fill must agree on the rectangle.
    Screen outline, solid;
    outline.drawBox(c.x1, c.y1, c.x2, c.y2, 6);
    solid.fillBox(c.x1, c.y1, c.x2, c.y2, 6);
    auto inside = [&](int x, int y) { return x >= c.left && x <= c.right && y >= c.top && y <= c.bottom; };
    EXPECT_TRUE(screenIs(outline, [&](int x, int y) {
      const bool edge = x == c.left || x == c.right || y == c.top || y == c.bottom;
      return inside(x, y) && edge ? 6 : 0;
    }));
    EXPECT_TRUE(screenIs(solid, [&](int x, int y) { return inside(x, y) ? 6 : 0; }));
  }
}

TEST(ScreenDrawing, BoxesAndFillsAreClippedToTheScreen) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
  };
  // Clipping cuts edges off and does not move them to the border of the screen. For the box from
  // (-20,-20) to (700,500) the fill covers everything, but the outline leaves no pixel at all, as
  // its four edges are outside.
  const Case cases[] = {
      {"over every edge", -20, -20, 700, 500},
      {"over the top left", -5, -5, 3, 2},
      {"over the bottom right", 636, 477, 900, 900},
      {"wholly to the right, bottom row included", 700, 470, 800, 479},
      {"wholly below", 10, 500, 20, 600},
      {"wholly to the left", -50, 10, -10, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen outline, solid;
    outline.drawBox(c.x1, c.y1, c.x2, c.y2, 12);
    solid.fillBox(c.x1, c.y1, c.x2, c.y2, 12);
    // int() cuts fractions off, which does no harm here because the coordinates in this table are
    // whole numbers.
    const int left = int(c.x1), top = int(c.y1), right = int(c.x2), bottom = int(c.y2);
    auto inside = [&](int x, int y) { return x >= left && x <= right && y >= top && y <= bottom; };
    EXPECT_TRUE(screenIs(solid, [&](int x, int y) { return inside(x, y) ? 12 : 0; }));
    EXPECT_TRUE(screenIs(outline, [&](int x, int y) {
      return inside(x, y) && (x == left || x == right || y == top || y == bottom) ? 12 : 0;
    }));
  }
}

TEST(ScreenDrawing, CoordinatesOutsideTheIntegerRangeAreAnOverflow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The limits are those of 16-bit integers: 1e9 would fit in 32 bits but is refused, and 32767.6
  // fails because it rounds to 32768. Coordinates within the range that lie off the screen are
  // clipped instead.
  for (double bad : {nan, inf, -inf, 1e9, -40000.0, 32767.6}) {
    SCOPED_TRACE(bad);
    Screen screen;
    // True only for a SystemError with number kOverflow; a draw that returns, or fails with
    // another number, gives false.
    auto overflow = [](const std::function<void()>& draw) {
      try {
        draw();
      } catch (const SystemError& e) {
        return e.number == kOverflow;
      }
      return false;
    };
    // The bad value stands in a different place in each shape, as x2, x1 or y1, and last as the x
    // where painting starts.
    EXPECT_TRUE(overflow([&] { screen.drawLine(0, 0, bad, 5, 1); }));
    EXPECT_TRUE(overflow([&] { screen.drawBox(bad, 0, 5, 5, 1); }));
    EXPECT_TRUE(overflow([&] { screen.fillBox(0, bad, 5, 5, 1); }));
    EXPECT_TRUE(overflow([&] { screen.paint(bad, 5, 1); }));
  }
}

TEST(ScreenPaint, FillsExactlyTheBoundedRegion) {
  // A U-shaped wall in attribute 5 with a stray pixel of another attribute
  // inside; painting inside fills the U and nothing beyond the wall.
  auto wall = [](int x, int y) {
    const bool outer = x >= 100 && x <= 200 && y >= 100 && y <= 160;
    const bool border = outer && (x == 100 || x == 200 || y == 100 || y == 160);
    // The tongue ends at y = 140, so rows 141 to 159 stay open below it and join the two halves.
    const bool tongue = x == 150 && y >= 100 && y <= 140;  // splits the top half in two
    return border || tongue;
  };
  Screen screen;
  for (int y = 0; y < Screen::kHeightPx; ++y)
    for (int x = 0; x < Screen::kWidthPx; ++x)
      if (wall(x, y)) screen.setPixel(x, y, 5);
  // Only the attribute given to paint stops the fill. This pixel has 3 and the call passes 5, so
  // it is painted over.
  screen.setPixel(170, 120, 3);
  screen.setPixel(20, 20, 3);  // outside the wall: stays
  // The start is in the left half, so the fill has to go down, pass under the tongue and climb up
  // again on the right.
  screen.paint(120, 110, 5);
  EXPECT_TRUE(screenIs(screen, [&](int x, int y) {
    if (x == 20 && y == 20) return 3;
    const bool enclosed = x >= 100 && x <= 200 && y >= 100 && y <= 160;
    return enclosed || wall(x, y) ? 5 : 0;
  }));
}

TEST(ScreenPaint, StartingOnTheBoundaryOrOffScreenChangesNothing) {
  Screen screen;
  screen.drawBox(10, 10, 20, 20, 4);
  const auto before = screen.pixels();
  // (10,15) is on the left edge of the box; columns -1 and 640 are the nearest ones off the screen
  // on either side.
  screen.paint(10, 15, 4);
  screen.paint(-1, 5, 4);
  screen.paint(640, 5, 4);
  EXPECT_EQ(screen.pixels(), before);
}

TEST(ScreenPaint, FillsTheWholeScreenAndALongWindingCorridorWithoutRecursion) {
  Screen empty;
  // No pixel has attribute 2 yet, so only the edges of the screen bound the fill.
  empty.paint(5, 5, 2);
  EXPECT_TRUE(screenIs(empty, [](int, int) { return 2; }));

  // Vertical walls every other column, open alternately at the top and the
  // bottom: one corridor that winds across the whole screen. A pixel-by-pixel
  // recursive fill would go some 150 000 calls deep here.
  auto wall = [](int x, int y) {
    // Even columns are open. Column 1 has its gap at the top and column 3 at the bottom, so the
    // way from (0,0) leads through (1,0), down column 2, through (3,479) and up column 4.
    if (x % 2 == 0) return false;
    return (x / 2) % 2 == 0 ? y != 0 : y != Screen::kHeightPx - 1;
  };
  Screen maze;
  for (int y = 0; y < Screen::kHeightPx; ++y)
    for (int x = 0; x < Screen::kWidthPx; ++x)
      if (wall(x, y)) maze.setPixel(x, y, 7);
  // The walls already have attribute 7, so a complete fill leaves the whole screen in it, and any
  // part of the corridor that was missed shows as 0.
  maze.paint(0, 0, 7);
  EXPECT_TRUE(screenIs(maze, [](int, int) { return 7; }));
}

// The pixels of cell (row, column) as printText should leave them.
int cellPixel(std::uint8_t code, int attribute, int dx, int dy) {
  // The highest bit of a font row is the leftmost pixel: dx = 0 tests 0x80 and dx = 7 tests 0x01.
  // dx must stay within 0 to 7 and dy within 0 to 15. A clear bit expects 0, not what was there
  // before.
  return (screenFont[code][dy] & (0x80 >> dx)) ? attribute : 0;
}

TEST(ScreenText, PrintFillsEachCellWithAttributeZeroBehindTheGlyph) {
  Screen screen;
  screen.fillBox(0, 0, 639, 479, 7);  // something under the text
  screen.setColor(1);
  screen.moveCursor(3, 5);
  // The list of characters keeps the zero byte, where a string literal would end after the 'A'.
  // Four characters from column 5 leave the cursor in column 9, so the zero byte takes a cell too.
  const std::string text{'A', '\0', char(219), 'g'};
  screen.printText(text, false);
  EXPECT_EQ(screen.cursorRow(), 3);
  EXPECT_EQ(screen.cursorColumn(), 9);
  EXPECT_TRUE(screenIs(screen, [&](int x, int y) {
    // Cells are 8 by 16 pixels and count from 1: x = 40 is in column 40 / 8 + 1 = 5, and y = 32 is
    // in row 32 / 16 + 1 = 3.
    const int column = x / 8 + 1, row = y / 16 + 1;
    if (row != 3 || column < 5 || column > 8) return 7;
    // Without the cast, character 219 would be a negative index into the font where char is
    // signed.
    return cellPixel(std::uint8_t(text[column - 5]), 1, x % 8, y % 16);
  }));
  // Code 0 shows blank: its cell is all attribute 0.
  for (int dy = 0; dy < 16; ++dy)
    for (int dx = 0; dx < 8; ++dx) ASSERT_EQ(screen.pixel(5 * 8 + dx, 2 * 16 + dy), 0);
}

TEST(ScreenText, CursorMovesWrapsAndEndsLines) {
  struct Case {
    const char* what;
    int row, column;
    std::string text;
    bool endOfLine;
    int wantRow, wantColumn;
  };
  // Column 81 is a state of its own: the row is full, but the wrap waits for another character.
  // "ab" from column 79 ends there, so an end of line moves to row 2 and not to row 3. With "abc"
  // the "c" goes to row 2, column 1, and leaves the cursor in column 2.
  const Case cases[] = {
      {"without end of line the cursor stays after the text", 2, 10, "abc", false, 2, 13},
      {"with end of line it goes to column 1 of the next row", 2, 10, "abc", true, 3, 1},
      {"an empty text with end of line is a line feed", 7, 40, "", true, 8, 1},
      {"text reaching column 80 leaves the cursor beyond it", 1, 79, "ab", false, 1, 81},
      {"...and end of line then moves only one row", 1, 79, "ab", true, 2, 1},
      {"text beyond column 80 goes on at the next row", 1, 79, "abc", false, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen screen;
    screen.moveCursor(c.row, c.column);
    screen.printText(c.text, c.endOfLine);
    EXPECT_EQ(screen.cursorRow(), c.wantRow);
    EXPECT_EQ(screen.cursorColumn(), c.wantColumn);
  }
  Screen wrapped;
  wrapped.setColor(4);
  wrapped.moveCursor(1, 80);
  wrapped.printText("XY", false);
  // One pixel of each cell is sampled: "X" in the last column of row 1, which starts at x = 632,
  // and "Y" in the first cell of row 2, which starts at y = 16.
  EXPECT_EQ(wrapped.pixel(79 * 8 + 1, 5), cellPixel('X', 4, 1, 5));
  EXPECT_EQ(wrapped.pixel(0 * 8 + 1, 16 + 5), cellPixel('Y', 4, 1, 5));

  Screen kept;
  kept.moveCursor(4, 6);
  kept.moveCursor(0, 9);  // 0 leaves the row as it is
  EXPECT_EQ(kept.cursorRow(), 4);
  EXPECT_EQ(kept.cursorColumn(), 9);
}

TEST(ScreenText, EndOfLineOnTheLastRowScrollsTheScreenUpOneRow) {
  Screen screen;
  screen.setColor(3);
  screen.moveCursor(2, 1);
  screen.printText("top", false);
  // Row 30 is the last one, since 480 pixels hold 30 rows of 16.
  screen.moveCursor(30, 1);
  screen.printText("bottom", true);
  // The picture moves instead of the cursor, which stays on the last row and only returns to
  // column 1.
  EXPECT_EQ(screen.cursorRow(), 30);
  EXPECT_EQ(screen.cursorColumn(), 1);
  // "top" moved from row 2 to row 1, "bottom" from row 30 to row 29.
  for (int dy = 0; dy < 16; ++dy)
    for (int dx = 0; dx < 8; ++dx) {
      // The first letter of each text stands for its row. Rows count from 1 but pixels from 0, so
      // row 29 starts at y = 28 * 16 = 448.
      ASSERT_EQ(screen.pixel(dx, dy), cellPixel('t', 3, dx, dy));
      ASSERT_EQ(screen.pixel(dx, 28 * 16 + dy), cellPixel('b', 3, dx, dy));
      // The row that scrolling frees at the bottom must be blank, without a copy of the old text.
      ASSERT_EQ(screen.pixel(dx, 29 * 16 + dy), 0);
    }
}

TEST(ScreenText, TabToBlanksUpToTheColumnOrGoesToTheNextLineFirst) {
  struct Case {
    const char* what;
    int fromColumn, tab;
    int wantRow, wantColumn;
    int firstBlank, lastBlank;  // cells of row wantRow blanked, 0 for none
  };
  // From column 5, tabTo(12) blanks columns 5 to 11 and stops on 12 without touching it. From
  // column 20 it goes to row 5 and blanks from column 1, while the rest of row 4 keeps its pixels.
  const Case cases[] = {
      {"forward on the same line", 5, 12, 4, 12, 5, 11},
      {"already there", 12, 12, 4, 12, 0, 0},
      {"beyond the column: next line first", 20, 12, 5, 12, 1, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen screen;
    // Blanked cells become attribute 0, so they can be told apart only on a screen filled with
    // something else.
    screen.fillBox(0, 0, 639, 479, 9);
    screen.moveCursor(4, c.fromColumn);
    screen.tabTo(c.tab);
    EXPECT_EQ(screen.cursorRow(), c.wantRow);
    EXPECT_EQ(screen.cursorColumn(), c.wantColumn);
    EXPECT_TRUE(screenIs(screen, [&](int x, int y) {
      const int column = x / 8 + 1, row = y / 16 + 1;
      // A firstBlank of 0 makes the condition false everywhere, so the whole screen must still be
      // 9.
      return row == c.wantRow && c.firstBlank && column >= c.firstBlank && column <= c.lastBlank ? 0 : 9;
    }));
  }
}

TEST(ScreenPalette, ColoursAreLongValuesOfSixBitComponents) {
  Screen screen;
  EXPECT_EQ(screen.palette()[0], (Rgb6{0, 0, 0}));
  EXPECT_EQ(screen.palette()[1], (Rgb6{0, 0, 42}));
  EXPECT_EQ(screen.palette()[14], (Rgb6{63, 63, 21}));
  // The first component counts once, the second 256 times and the third 65536 times. The value 1 +
  // 2 * 256 + 3 * 65536 = 197121, used further down, therefore gives {1, 2, 3}.
  screen.setPalette(0, 42L * 256);
  EXPECT_EQ(screen.palette()[0], (Rgb6{0, 42, 0}));
  screen.setPalette(0, 34L * 65536);
  EXPECT_EQ(screen.palette()[0], (Rgb6{0, 0, 34}));
  screen.setPalette(5, 1L + 2L * 256 + 3L * 65536);
  EXPECT_EQ(screen.palette()[5], (Rgb6{1, 2, 3}));
  // Six bits end at 63, so 64 is the first value too large, tried here in each of the three
  // components in turn. EXPECT_THROW checks only the type of the exception, not its number.
  for (long bad : {-1L, 64L, 64L * 256, 64L * 65536}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(screen.setPalette(0, bad), SystemError);
  }
}

}  // namespace
}  // namespace tarvik
