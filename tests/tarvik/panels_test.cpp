// The shared panels' pixels (title bar, title plate, sunken box, the prompt
// box's opening sweep), the sorting notice and the feedback sounds.
#include "tarvik/panels.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "console/headless/headless_backend.h"
#include "console/shot.h"

namespace tarvik {
namespace {

// Draws each panel on a headless console and compares the entire screen with a rule for every
// pixel, so a stray pixel outside the panel fails as well as a wrong one inside. Bench joins the
// console to a backend that notes tones, and screenIs asks a test's lambda for the colour wanted
// at each point. The lambdas try their conditions in order and the first match decides, which
// settles who owns the corners.
struct ToneRecorder : HeadlessBackend {
  ToneRecorder() : HeadlessBackend(HeadlessSettings{}) {}
  void tone(float frequencyHz, float durationTicks) override { tones.emplace_back(frequencyHz, durationTicks); }
  std::vector<std::pair<float, float>> tones;
};

// The backend must stay declared before the console: members are built in this order, and the
// console is constructed on the backend.
struct Bench {
  ToneRecorder backend;
  Console con{backend, "/dev/null"};
};

// Every pixel against `expected(x, y, before)`, where `before` is the pixel
// as it was when the snapshot was taken.
::testing::AssertionResult screenIs(const Screen& screen, const std::vector<std::uint8_t>& before,
                                    const std::function<int(int, int, int)>& expected) {
  int wrong = 0;
  std::string first;
  for (int y = 0; y < Screen::kHeightPx; ++y)
    for (int x = 0; x < Screen::kWidthPx; ++x) {
      // The snapshot holds the screen row by row, so pixel (x, y) is found at y times the width
      // plus x.
      const int want = expected(x, y, before[y * Screen::kWidthPx + x]);
      const int got = screen.pixel(x, y);
      // The count goes up only on a mismatch, and only the first mismatch is described.
      if (got != want && wrong++ == 0)
        first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is " + std::to_string(got) +
                ", want " + std::to_string(want);
    }
  if (!wrong) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " pixels differ, first " << first;
}

// All four edges belong to the rectangle, so y 54 to 56 means three rows.
bool on(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

TEST(Panels, TitleBarIsRaisedWithItsShadow) {
  // Only the upper edge follows top; the lower edge and the shadow stay where they are.
  for (int top : {20, 23}) {
    SCOPED_TRACE(top);
    Bench b;
    drawTitleBar(b.con, top);
    EXPECT_TRUE(screenIs(b.con.screen(), b.con.screen().pixels(), [&](int x, int y, int) {
      if (on(x, y, 3, 54, 639, 56)) return 8;           // shadow under the bar
      // White stops at x 638, so the corner at x 639 falls through to the dark colour.
      if (on(x, y, 0, top, 638, top)) return 15;        // white top edge
      if (on(x, y, 0, top, 0, 53)) return 15;           // white left edge
      if (y == top || y == 54) return on(x, y, 0, 0, 639, 479) ? 8 : 0;
      if (x == 639 && y >= top && y <= 54) return 8;    // dark outline
      return 0;
    }));
  }
}

TEST(Panels, TitlePlateAndSunkenBox) {
  struct Case {
    int x1, y1, x2, y2;
    bool raised;
  };
  // drawTitlePlate takes only the two x values, so rows 28 and 48 are its fixed edges. The last
  // box is 2 by 2 and has no inside at all.
  for (const Case c : {Case{240, 28, 342, 48, true}, Case{228, 28, 375, 48, true}, Case{31, 79, 200, 96, false},
                       Case{100, 200, 101, 201, false}}) {
    SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
    Bench b;
    if (c.raised) drawTitlePlate(b.con, c.x1, c.x2);
    else drawSunkenBox(b.con, c.x1, c.y1, c.x2, c.y2);
    EXPECT_TRUE(screenIs(b.con.screen(), b.con.screen().pixels(), [&](int x, int y, int) {
      const bool edge = on(x, y, c.x1, c.y1, c.x2, c.y2) &&
                        (x == c.x1 || x == c.x2 || y == c.y1 || y == c.y2);
      if (!edge) return 0;
      if (c.raised) return (y == c.y1 && x < c.x2) || (x == c.x1 && y < c.y2) ? 15 : 8;
      // In the 2 by 2 box this makes (101,200) and (101,201) white and both pixels at x 100 dark.
      return (y == c.y2 && x > c.x1) || x == c.x2 ? 15 : 8;
    }));
  }
}

TEST(Panels, ZoomOpenEndsOnItsSunkenBoxAndSweepsTheInsideClean) {
  struct Case {
    int steps, x1, x2;
  };
  // The box grows one pixel to each side per step from the middle: 309 - 125 = 184 and 310 + 125 =
  // 435, and likewise 171 and 448 for 138 steps.
  for (const Case c : {Case{125, 184, 435}, Case{138, 171, 448}}) {
    SCOPED_TRACE(c.steps);
    Bench b;
    // An old prompt on row 24 and something drawn all around the box.
    b.con.fillBox(100, 340, 540, 410, 3);
    b.con.setColor(1);
    b.con.printAt(24, 15, "An old prompt that runs right across row 24 !!!!!");
    // A different colour is set before the call, so the 1 found at the end must come from
    // zoomOpen.
    b.con.setColor(4);
    // Copied after the surroundings are drawn and before the box opens, since everything outside
    // the box must remain as it was.
    const auto before = b.con.screen().pixels();
    zoomOpen(b.con, c.steps);
    const int y1 = 366, y2 = 385;
    EXPECT_TRUE(screenIs(b.con.screen(), before, [&](int x, int y, int old) {
      if (!on(x, y, c.x1, y1, c.x2, y2)) return old;
      if (x == c.x2 || (y == y2 && x > c.x1)) return 15;  // white bottom and right edge
      if (x == c.x1 || y == y1 || y == y2) return 8;
      return 0;
    }));
    EXPECT_EQ(b.con.screen().color(), 1);
  }
}

TEST(Panels, SortingNoticeOnRow24InBlue) {
  Bench b;
  b.con.setColor(12);
  showSortingNotice(b.con);
  const ScreenText text = readScreenText(b.con.screen());
  const std::string notice = "  Sorting, please wait...   ";
  std::string blue;
  // Blanks are expected as dots and the other characters as colour 1.
  for (char ch : notice) blue += ch == ' ' ? '.' : '1';
  EXPECT_EQ(text.lines[23].substr(25, 28), notice);
  EXPECT_EQ(text.attributes[23].substr(25, 28), blue);
  EXPECT_EQ(b.con.screen().cursorRow(), 25);
  EXPECT_EQ(b.con.screen().cursorColumn(), 1);
}

TEST(Panels, PromptAreasAreFilledWithTheBackground) {
  struct Case {
    void (*clear)(Console&);
    int x1, y1, x2, y2;
  };
  for (const Case c : {Case{clearCarrierPrompt, 184, 343, 435, 407}, Case{clearShipmentPrompt, 154, 343, 455, 407}}) {
    Bench b;
    // Painting everything in colour 6 first makes both a missed pixel and one cleared too many
    // visible.
    b.con.fillBox(0, 0, 639, 479, 6);
    c.clear(b.con);
    EXPECT_TRUE(screenIs(b.con.screen(), b.con.screen().pixels(),
                         [&](int x, int y, int) { return on(x, y, c.x1, c.y1, c.x2, c.y2) ? 0 : 6; }));
  }
}

TEST(Panels, FeedbackSounds) {
  using Tones = std::vector<std::pair<float, float>>;
  struct Case {
    const char* what;
    void (*play)(Console&);
    Tones tones;
  };
  const Case cases[] = {
      {"keyClick", keyClick, {{250, 0.5f}}},
      {"doneTone", doneTone, {{950, 0.5f}}},
      {"errorBeep", errorBeep, {{950, 0.8f}, {0, 0.8f}, {950, 0.8f}, {0, 0.8f}, {950, 0.8f}, {0, 0.8f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bench b;
    c.play(b.con);
    // Order and number count too: errorBeep must give six entries, with a 0 Hz one after each
    // tone, the last included.
    EXPECT_EQ(b.backend.tones, c.tones);
  }
}

}  // namespace
}  // namespace tarvik
