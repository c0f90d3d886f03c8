// The carriers menu, adding, editing and deleting carriers, through the
// headless program with fixture files.
#include <gtest/gtest.h>

#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

const std::string kErrorBeep[] = {"950 0.8", "0 0.8", "950 0.8", "0 0.8", "950 0.8", "0 0.8"};

std::vector<CarrierRecord> fiveCarriers() {
  std::vector<CarrierRecord> v;
  for (int i = 1; i <= 5; ++i)
    v.push_back(carrier(i, "C" + std::to_string(i), "D" + std::to_string(i), float(i), 100, 12.5f, 3, 1.5f));
  return v;
}

TEST(CarriersMenuRun, EmptyFileMenuAndLeaving) {
  TarvikRun run;
  RunResult result = run.run("2<shot menu>x<Esc><shot main>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  Shot menu = run.shot("menu");
  EXPECT_EQ(menu.text(3, 33, 8), "Carriers");
  EXPECT_EQ(menu.text(12, 32, 6), "1. Add");
  EXPECT_EQ(menu.text(13, 32, 7), "2. Edit");
  EXPECT_EQ(menu.text(14, 32, 9), "3. Delete");
  EXPECT_EQ(menu.text(15, 32, 10), "4. Reports");
  EXPECT_EQ(menu.text(17, 32, 11), "ESC to Exit");
  EXPECT_EQ(menu.attr(12, 32, 6), "11.111");
  EXPECT_EQ(run.shot("main").text(3, 32, 11), "Tarvik 1.02");
  // The menu wrote a blank record 1; leaving rewrote the empty table.
  EXPECT_EQ(run.readFile("Tarvik.DAT"), "");
  EXPECT_FALSE(run.exists("tempfile.$_$"));
  EXPECT_EQ(run.tones(), (std::vector<std::string>{"250 0.5", "950 0.5", "950 0.5"}));
}

TEST(CarriersMenuRun, ShownWithAnEmptyFileWritesTheBlankFirstRecord) {
  TarvikRun run;
  ASSERT_EQ(run.run("2").exitStatus, 3);
  CarrierRecord blank;
  blank.setRecordNumber(1);
  EXPECT_EQ(run.readFile("Tarvik.DAT"), fileOf(std::vector<CarrierRecord>{blank}));
}

// One carrier, three weight bands: Enter at the closing prompt twice for the
// next band, then ESC at the prompt and ESC in the destination field.
TEST(AddCarriersRun, OneCarrierWithThreeWeightBands) {
  TarvikRun run;
  const std::string keys =
      "21<Enter>"
      "ACME<Enter>Oslo<Enter>"
      "10<Enter>100<Enter>12.5<Enter><shot factor><Enter>3<Enter><Enter>"
      "<shot second>101<Enter>500<Enter>9.75<Enter>1.5<Enter><Enter><Enter>"
      "501<Enter>9999<Enter>8<Enter><Enter>2.5<Enter><Esc>"
      "<shot destination><Esc><shot again>";
  RunResult result = run.run(keys);
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  const std::vector<CarrierRecord> want = {
      carrier(1, "ACME", "Oslo", 10, 100, 12.5f, 3, 1),
      carrier(2, "ACME", "Oslo", 101, 500, 9.75f, 0, 1.5f),
      carrier(3, "ACME", "Oslo", 501, 9999, 8, 2.5f, 1),
  };
  EXPECT_EQ(run.readFile("Tarvik.DAT"), fileOf(want));

  Shot factor = run.shot("factor");  // confirmed values in dark grey; the cursor covers the first cell
  EXPECT_EQ(factor.text(6, 31, 5), "1    ");
  EXPECT_EQ(factor.text(15, 41, 5), "10   ");
  EXPECT_EQ(factor.text(15, 52, 5), "100  ");
  EXPECT_EQ(factor.attr(15, 52, 3), "888");
  EXPECT_EQ(factor.text(18, 35, 7), "12.5   ");
  EXPECT_EQ(factor.text(18, 53, 5), ".00  ");
  EXPECT_EQ(factor.attr(18, 53, 3), "111");
  Shot second = run.shot("second");
  EXPECT_EQ(second.text(6, 31, 5), "    2");
  EXPECT_EQ(second.text(9, 35, 4), "ACME");
  EXPECT_EQ(second.text(12, 35, 4), "Oslo");
  EXPECT_EQ(run.shot("destination").text(6, 31, 5), "    4");
  Shot again = run.shot("again");
  EXPECT_EQ(again.text(3, 32, 13), " Add Carriers");
  EXPECT_EQ(again.text(24, 25, 30), "ESC = Exit  Enter = Add Record");
}

// A key other than ESC and Enter at the closing prompt asks for a new
// carrier; ESC in its name field abandons it, leaving its record number in
// the file, which the rewrite on leaving the menu drops.
TEST(AddCarriersRun, AbandonedNewCarrier) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", fileOf(fiveCarriers()));
  RunResult result = run.run(
      "21<Enter>BETA<Enter>Rome<Enter><Enter><Enter><Enter><Enter><Enter>x<shot next><Esc><Esc><shot menu>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  EXPECT_EQ(run.shot("next").text(6, 31, 5), "7    ");
  EXPECT_EQ(run.shot("menu").text(3, 33, 8), "Carriers");
  std::vector<CarrierRecord> want = fiveCarriers();
  want.push_back(carrier(6, "BETA", "Rome", 0, 0, 0, 0, 1));
  CarrierRecord seven;
  seven.setRecordNumber(7);
  EXPECT_EQ(run.readFile("Tarvik.DAT"), fileOf(want) + std::string(reinterpret_cast<char*>(seven.bytes.data()), 4));

  TarvikRun leave;
  leave.writeFile("Tarvik.DAT", run.readFile("Tarvik.DAT"));
  ASSERT_EQ(leave.run("2<Esc>").exitStatus, 3);
  EXPECT_EQ(leave.readFile("Tarvik.DAT"), fileOf(want));
}

TEST(AddCarriersRun, EmptyNameIsRefused) {
  TarvikRun run;
  RunResult result = run.run("21<Enter><Enter><shot refused>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  EXPECT_EQ(run.shot("refused").text(3, 32, 13), " Add Carriers");
  std::vector<std::string> want(std::begin(kErrorBeep), std::end(kErrorBeep));
  EXPECT_EQ(run.tones(), want);
}

std::vector<CarrierRecord> threeCarriers() {
  return {carrier(1, "ALPHA", "Oslo", 10, 100, 12.5f, 3, 1.5f, ' '),
          carrier(2, "BRAVO", "Bergen", 20, 200, 12.5f, 4, 1, '\0'),
          carrier(3, "CHARLIE", "Narvik", 30, 300, 7, 0, 2, '\0')};
}

TEST(EditCarriersRun, ChangesOnlyTheFieldTyped) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", fileOf(threeCarriers()));
  RunResult result = run.run("22<Enter>2<Enter><Enter><Enter><Enter><Enter><shot rate>99<Enter><Enter><Enter>"
                             "<Enter><shot back>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  std::vector<CarrierRecord> want = threeCarriers();
  want[1].setFreightRate(99.5f);
  EXPECT_EQ(run.readFile("Tarvik.DAT"), fileOf(want));
  Shot rate = run.shot("rate");
  EXPECT_EQ(rate.text(9, 35, 5), "BRAVO");
  EXPECT_EQ(rate.text(15, 41, 5), "20   ");
  EXPECT_EQ(rate.text(18, 36, 6), "2.50  ");
  EXPECT_EQ(rate.text(18, 52, 6), " 1.000");  // shown through its mask until its field comes up
  EXPECT_EQ(rate.text(21, 36, 6), "  4.00");
  EXPECT_EQ(run.shot("back").text(24, 25, 29), " ESC=Exit   Enter=Edit Record");
}

// Whatever is typed into the record number, only a record from 1 to the
// count is chosen: anything else is the last record.
TEST(EditCarriersRun, RecordNumberChoice) {
  const struct {
    const char* typed;
    const char* wantName;
  } cases[] = {{"1", "ALPHA"},  {"2", "BRAVO"}, {"0", "CHARLIE"},  {"999", "CHARLIE"}, {"-2", "CHARLIE"},
               {"-1e9", "CHARLIE"}, {"<Del>", "CHARLIE"}, {"1.5", "BRAVO"}, {"2.5", "BRAVO"}, {"x", "CHARLIE"},
               {"1e30", "CHARLIE"}, {"99999999999", "CHARLIE"}, {"&HFFFFFFFF", "CHARLIE"}, {"&H2", "BRAVO"},
               {"&O1", "ALPHA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TarvikRun run;
    run.writeFile("Tarvik.DAT", fileOf(threeCarriers()));
    RunResult result = run.run(std::string("22<Enter>") + c.typed + "<Enter><shot chosen>");
    ASSERT_EQ(result.exitStatus, 3) << result.err;
    // The cursor covers the field's first cell.
    const std::string name = std::string(c.wantName).substr(1);
    EXPECT_EQ(run.shot("chosen").text(9, 36, int(name.size())), name);
    EXPECT_EQ(run.readFile("Tarvik.DAT"), fileOf(threeCarriers()));
  }
}

TEST(EditCarriersRun, EmptyTableNoticeLeavesOnlyOnEsc) {
  TarvikRun run;
  RunResult result = run.run("22<shot notice>x<Enter><shot still><Esc><shot menu>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  for (const char* name : {"notice", "still"}) {
    SCOPED_TRACE(name);
    Shot s = run.shot(name);
    EXPECT_EQ(s.text(9, 35, 21), ".....................");
    EXPECT_EQ(s.text(12, 37, 13), "File Is Empty");
    EXPECT_EQ(s.text(24, 27, 26), "No More Data! (ESC = Exit)");
  }
  EXPECT_EQ(run.shot("menu").text(3, 33, 8), "Carriers");
  std::vector<std::string> want(std::begin(kErrorBeep), std::end(kErrorBeep));
  want.push_back("250 0.5");
  want.push_back("250 0.5");
  EXPECT_EQ(run.tones(), want);
}

// Two deletions of record 2 in one visit: first the record numbered 2, then
// the former record 5 that took its place. A wrong key deletes nothing.
TEST(DeleteCarriersRun, RecordTwoTwiceInOneVisit) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", fileOf(fiveCarriers()));
  RunResult result = run.run(
      "23<Enter>2<Enter>x"
      "<Enter>2<Enter><shot first><Enter><Enter>"
      "<Enter>2<Enter><shot second><Enter><Enter>"
      "<Esc><shot menu>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  Shot first = run.shot("first");
  EXPECT_EQ(first.text(6, 31, 5), "    2");
  EXPECT_EQ(first.text(9, 35, 2), "C2");
  EXPECT_EQ(first.text(15, 41, 5), "    2");
  EXPECT_EQ(first.text(24, 26, 26), "ESC = Exit  Enter = Delete");
  Shot second = run.shot("second");
  EXPECT_EQ(second.text(6, 31, 5), "    2");
  EXPECT_EQ(second.text(9, 35, 2), "C5");
  EXPECT_EQ(second.text(15, 41, 5), "    5");
  EXPECT_EQ(run.shot("menu").text(3, 33, 8), "Carriers");

  std::vector<CarrierRecord> five = fiveCarriers();
  std::vector<CarrierRecord> want = {five[0], five[3], five[2]};
  want[1].setRecordNumber(2);
  EXPECT_EQ(run.readFile("Tarvik.DAT"), fileOf(want));
  std::vector<std::string> tones(std::begin(kErrorBeep), std::end(kErrorBeep));
  tones.insert(tones.end(), {"950 0.5", "950 0.5", "950 0.5"});
  EXPECT_EQ(run.tones(), tones);
}

TEST(DeleteCarriersRun, EmptyTableNoticeLeavesOnAnyKey) {
  TarvikRun run;
  RunResult result = run.run("23<Enter><shot notice>x<shot menu>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  EXPECT_EQ(run.shot("notice").text(12, 35, 17), "  File is Empty  ");
  EXPECT_EQ(run.shot("menu").text(3, 33, 8), "Carriers");
  // Rewritten empty, then the menu's blank record 1.
  CarrierRecord blank;
  blank.setRecordNumber(1);
  EXPECT_EQ(run.readFile("Tarvik.DAT"), fileOf(std::vector<CarrierRecord>{blank}));
}

}  // namespace
}  // namespace tarvik::testing
