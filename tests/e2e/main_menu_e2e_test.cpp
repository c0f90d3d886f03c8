// The program from a first start in an empty folder to ESC at the main menu.
#include <gtest/gtest.h>

#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

TEST(MainMenuRun, FirstRunShowsTheMenuAndEscKeepsTheDataFiles) {
  TarvikRun run;
  RunResult result = run.run("<shot menu><Esc>");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  Shot menu = run.shot("menu");
  EXPECT_EQ(menu.text(3, 32, 11), "Tarvik 1.02");
  EXPECT_EQ(menu.attr(3, 32, 11), "111111.1111");  // a blank cell shows no attribute
  EXPECT_EQ(menu.text(12, 31, 12), "1. Shipments");
  EXPECT_EQ(menu.text(13, 31, 11), "2. Carriers");
  EXPECT_EQ(menu.text(14, 31, 29), "3. Print Registration Invoice");
  EXPECT_EQ(menu.text(17, 32, 11), "ESC to Exit");
  EXPECT_TRUE(run.exists("Tarvik.DAT"));
  EXPECT_TRUE(run.exists("Ship0320.DAT"));
  EXPECT_FALSE(run.exists("Destins.DAT"));
  EXPECT_EQ(run.readFile("Tarvik.DAT"), "");
  EXPECT_EQ(run.readFile("Ship0320.DAT"), "");
}

}  // namespace
}  // namespace tarvik::testing
