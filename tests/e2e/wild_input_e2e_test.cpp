// Damaged and overfull data files through the headless program: a screen
// shows and prints what is stored, or the run stops with a clear message and
// leaves files that the next run opens again.
#include <gtest/gtest.h>

#include <cmath>

#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

// Numbers that no form stores: NaN, infinities, values too wide for every mask.
std::vector<CarrierRecord> wildCarriers() {
  const float nan = std::nanf("");
  return {carrier(1, "Plain", "Oslo", 1, 10, 2, 3, 1),
          carrier(2, "NotANumber", "Oslo", nan, nan, nan, nan, nan),
          carrier(3, "Infinite", "Oslo", INFINITY, -INFINITY, INFINITY, -INFINITY, INFINITY),
          carrier(4, "Huge", "Oslo", 1e38f, -1e38f, 3e38f, 1e-45f, -1e30f)};
}

TEST(WildInputRun, CarrierFileOfNonNumbersIsShownPrintedQuotedAndKept) {
  TarvikRun run;
  const std::string file = fileOf(wildCarriers());
  run.writeFile("Tarvik.DAT", file);
  const RunResult result = run.run(
      "22<Enter>2<Enter><shot edit><Esc><Esc>"         // edit record 2, leave at its name
      "3<Enter>3<Enter><shot delete><Esc>"             // show record 3 for deletion, keep it
      "43<Enter><Esc><Esc>"                            // the report by record number
      "142<Enter>Oslo<Enter>5<Enter><Enter><shot quote>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  EXPECT_EQ(run.readFile("Tarvik.DAT"), file);

  EXPECT_EQ(run.shot("edit").text(15, 41, 4), "%NaN");
  EXPECT_EQ(run.shot("delete").text(15, 41, 4), "%Inf");
  EXPECT_NE(run.printer().find(padded("NotANumber", 21) + "%NaN %NaN  %NaN     %NaN    %NaN"), std::string::npos)
      << run.printer();
  const Shot quote = run.shot("quote");
  EXPECT_EQ(quote.text(19, 11, 5), "Plain");
  EXPECT_EQ(quote.row(20), std::string(80, ' '));
}

// A stored record number that names no record of the file stops the rewrite
// before the old file is replaced; the next run starts on the old file.
TEST(WildInputRun, StoredRecordNumberNamingNoRecordKeepsTheOldFile) {
  for (float bad : {std::nanf(""), 0.0f, -3.0f, 5.0f, 1e9f}) {
    SCOPED_TRACE(bad);
    TarvikRun run;
    std::vector<CarrierRecord> records = wildCarriers();
    records[2].setRecordNumber(bad);
    const std::string file = fileOf(records);
    run.writeFile("Tarvik.DAT", file);
    const RunResult result = run.run("2<Esc>");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("Bad record number"), std::string::npos) << result.err;
    EXPECT_EQ(run.readFile("Tarvik.DAT"), file);
    EXPECT_EQ(run.run("2<shot menu>").exitStatus, 3);
    EXPECT_EQ(run.shot("menu").text(3, 33, 8), "Carriers");
  }
}

// 32767 carriers, as many as the count holds: one more stops the add with
// "Overflow" and nothing written; deleting, leaving the menu and building the
// destination list work, and the next run starts.
TEST(WildInputRun, FullCarrierFile) {
  std::vector<CarrierRecord> records;
  for (int i = 1; i <= 32767; ++i)
    records.push_back(carrier(i, "C" + std::to_string(i % 97), "D" + std::to_string(i), 0, 1, 1, 0, 1));
  const std::string file = fileOf(records);

  TarvikRun add;
  add.writeFile("Tarvik.DAT", file);
  const RunResult adding = add.run("21<Enter>");
  EXPECT_EQ(adding.exitStatus, 1);
  EXPECT_NE(adding.err.find("Overflow"), std::string::npos) << adding.err;
  EXPECT_EQ(add.readFile("Tarvik.DAT"), file);

  TarvikRun run;
  run.writeFile("Tarvik.DAT", file);
  ASSERT_EQ(run.run("23<Enter>99999<Enter><Enter>x<Esc><Esc>1<shot shipments>").exitStatus, 3);
  EXPECT_EQ(run.readFile("Tarvik.DAT"), file.substr(0, 32766 * 64));
  EXPECT_EQ(run.shot("shipments").text(3, 33, 9), "Shipments");
  EXPECT_EQ(run.run("<shot main>").exitStatus, 3);
  EXPECT_EQ(run.shot("main").text(3, 32, 11), "Tarvik 1.02");
}

}  // namespace
}  // namespace tarvik::testing
