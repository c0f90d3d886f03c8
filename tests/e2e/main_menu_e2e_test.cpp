// The program from a first start in an empty folder to ESC at the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

// Runs the real program with a script of keys and shot markers, then checks what the run leaves
// behind: exit status, output, screen shots, the tone log and the data files. A file that should
// already exist must be written before run() is called. The exit status tells how a run ended: 0
// after ESC at the main menu, 3 when the script runs out of keys, 1 on a failure, 2 when the
// command line or the script is refused. The helpers rowsOf, entriesOf and blueOf turn shots and
// folders into values that can be compared whole.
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
  EXPECT_TRUE(run.tones().empty());  // ESC plays no tone
}

// The cells of a shot as one string per row, so whole rows can be compared.
std::vector<std::string> rowsOf(const Shot& shot) {
  std::vector<std::string> rows;
  // Shot rows count from 1, so row r lands at index r - 1 of the result.
  for (int r = 1; r <= 30; ++r) rows.push_back(shot.row(r));
  return rows;
}

// The folder's entries apart from the harness's own files.
std::set<std::string> entriesOf(const TarvikRun& run) {
  std::set<std::string> names;
  // The iterator does not descend into subfolders, so the shots folder counts as the one entry
  // "shots" however many pictures it holds.
  for (const auto& entry : std::filesystem::directory_iterator(run.dir())) {
    const std::string name = entry.path().filename().string();
    if (name != "keys.txt" && name != "run.out" && name != "run.err") names.insert(name);
  }
  return names;
}

// Builds the attribute string a blue text should show, one character per cell: " ESC to Exit"
// gives ".111.11.1111", because a blank cell reads as '.' whatever colour it was printed in.
std::string blueOf(const std::string& text) {
  std::string attrs;
  for (char c : text) attrs += c == ' ' ? '.' : '1';
  return attrs;
}

// Builds the whole 30 by 80 screen as it should be, text and attributes apart, so that a stray
// character anywhere fails the row it stands in.
TEST(MainMenuRun, TheMenuStandsAtItsRowsAndColumnsAndNothingElseOnTheScreen) {
  TarvikRun run;
  RunResult result = run.run("<shot menu>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  const Shot menu = run.shot("menu");
  // The menu texts carry their leading blank, so they start one column left of where the first
  // test reads them: " 1. Shipments" at column 30 puts the digit at 31.
  const struct {
    int row, column;
    std::string text;
  } lines[] = {
      {3, 32, "Tarvik 1.02"},
      {12, 30, " 1. Shipments"},
      {13, 30, " 2. Carriers "},
      {14, 30, " 3. Print Registration Invoice"},
      {17, 31, " ESC to Exit"},
  };
  std::vector<std::string> expected(30, std::string(80, ' '));
  std::vector<std::string> expectedAttrs(30, std::string(80, '.'));
  for (const auto& line : lines) {
    // Rows and columns count from 1, the strings from 0. Replacing as many characters as are put
    // in keeps the row 80 wide.
    expected[line.row - 1].replace(line.column - 1, line.text.size(), line.text);
    expectedAttrs[line.row - 1].replace(line.column - 1, line.text.size(), blueOf(line.text));
  }
  std::vector<std::string> got = rowsOf(menu);
  // Row 2 holds the white top edge of the title bar at y = 23; where nothing
  // else crosses a cell it reads as the line character.
  std::string bar;
  for (int c = 1; c <= 80; ++c) {
    const bool line = (c >= 2 && c <= 30) || (c >= 44 && c <= 79);
    // The line character takes three bytes in UTF-8, so this row has 80 cells but 65 x 3 + 15 =
    // 210 bytes. That is why it is built cell by cell and assigned whole, while the attribute row,
    // with one byte per cell, can still be indexed by column.
    bar += line ? "\xE2\x94\x80" : " ";
    expectedAttrs[1][c - 1] = line ? 'f' : '.';
  }
  expected[1] = bar;
  for (int r = 1; r <= 30; ++r) {
    EXPECT_EQ(got[r - 1], expected[r - 1]) << "row " << r;
    // The attributes member is indexed from 0, unlike row() and attr(), which count from 1.
    EXPECT_EQ(menu.attributes[r - 1], expectedAttrs[r - 1]) << "row " << r;
  }
  // The first run created the three data files empty; a run that stops at a
  // key poll leaves "Destins.DAT" in place.
  EXPECT_EQ(entriesOf(run), (std::set<std::string>{"Tarvik.DAT", "Ship0320.DAT", "Destins.DAT", "shots"}));
  EXPECT_EQ(run.readFile("Destins.DAT"), "");
}

TEST(MainMenuRun, KeysWithoutAMeaningClickOnceAndLeaveTheMenuAsItWas) {
  // Each key gets a run of its own, so the tone log holds that key's click alone and a failure
  // names the key through the trace.
  for (const char* key : {"0", "!", "4", "a", "<Enter>", "<Space>", "<Tab>", "<Bksp>", "<code 0>", "<code 200>",
                          "<Up>", "<Left>", "<F1>", "<F10>", "<scan 1>"}) {
    SCOPED_TRACE(key);
    TarvikRun run;
    // The std::string is needed because two plain character pointers cannot be added.
    RunResult result = run.run(std::string("<shot before>") + key + "<shot after>");
    ASSERT_EQ(result.exitStatus, 3) << result.err;
    EXPECT_EQ(run.tones(), (std::vector<std::string>{"250 0.5"}));
    EXPECT_EQ(rowsOf(run.shot("after")), rowsOf(run.shot("before")));
    EXPECT_EQ(run.shot("after").attributes, run.shot("before").attributes);
    // The picture files are compared byte for byte as well, which also catches a change in pixels
    // that the text and attribute rows do not show.
    EXPECT_EQ(run.readFile("shots/after.png"), run.readFile("shots/before.png"));
  }
}

TEST(MainMenuRun, TheFirstKeyOfTheScriptReachesTheMainMenuAfterTheTitle) {
  // The title screen only pauses; it takes no key, so the first key is the
  // main menu's.
  TarvikRun run;
  // "9" has no meaning at the main menu and so clicks there. Had the title screen swallowed it,
  // the tone log would be empty.
  RunResult result = run.run("9<Esc>");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(run.tones(), (std::vector<std::string>{"250 0.5"}));
  EXPECT_FALSE(run.exists("Destins.DAT"));
}

TEST(MainMenuRun, ExistingDataFilesAreLeftUntouched) {
  TarvikRun run;
  // Two 64-byte records and two odd bytes. The comparison after the run includes those two bytes,
  // so a start that trimmed the file to whole records would fail here.
  const std::string carriers =
      fileOf(std::vector<CarrierRecord>{carrier(1, "Northway", "Oslo", 0, 100, 2.5f, 10, 1),
                                        carrier(2, "Southway", "Rome", 100, 500, 1.75f, 0, 1.1f)}) +
      "\x01\x02";  // 130 bytes: count 2, the last two bytes ignored
  const std::string shipments = fileOf(std::vector<ShipmentRecord>{shipment(1, "", "", 0, 0, ""),
                                                                   shipment(2, "R-1", "Oslo", 40, 1, "urgent")});
  run.writeFile("Tarvik.DAT", carriers);
  run.writeFile("Ship0320.DAT", shipments);
  // "0" only clicks at the main menu, so the run starts and ends without entering a screen that
  // edits the files.
  RunResult result = run.run("0<Esc>");
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(run.readFile("Tarvik.DAT"), carriers);
  EXPECT_EQ(run.readFile("Ship0320.DAT"), shipments);
  EXPECT_FALSE(run.exists("Destins.DAT"));
}

TEST(MainMenuRun, ALeftoverDestinationListStaysWhenTheScriptRunsOutAndGoesWithEsc) {
  // 3 x 32 + 4 = 100 bytes, deliberately not a whole number of 64-byte records, so that a rewrite
  // of the list would show in the comparison.
  const std::string leftover = padded("Oslo", 32) + padded("Rome", 32) + padded("Turku", 32) + "tail";
  {
    TarvikRun run;
    run.writeFile("Destins.DAT", leftover);
    // The empty script asks for no shot, yet the run leaves one named "final" in its three forms
    // when it stops for want of a key.
    RunResult result = run.run("");
    ASSERT_EQ(result.exitStatus, 3) << result.err;
    EXPECT_EQ(run.readFile("Destins.DAT"), leftover);
    for (const char* file : {"shots/final.png", "shots/final.txt", "shots/final.attr"}) EXPECT_TRUE(run.exists(file)) << file;
    EXPECT_EQ(run.shot("final").text(12, 31, 12), "1. Shipments");
    EXPECT_TRUE(run.exists("Tarvik.DAT"));
    EXPECT_TRUE(run.exists("Ship0320.DAT"));
  }
  {
    TarvikRun run;
    run.writeFile("Destins.DAT", leftover);
    ASSERT_EQ(run.run("<Esc>").exitStatus, 0);
    EXPECT_FALSE(run.exists("Destins.DAT"));
  }
}

TEST(MainMenuRun, WithoutVgaTheRefusalGoesToStandardOutputAndNoFileIsCreated) {
  // The refusal must come out the same with no key, with one key and with a shot marker. The
  // marker leaves no shots folder either, as the check of the folder's entries shows.
  for (const char* script : {"", "x", "<shot refused>x"}) {
    SCOPED_TRACE(script);
    TarvikRun run;
    RunResult result = run.run(script, {"--no-vga"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out,
              " 5\n"
              "Sorry, VGA Monitor Required for Tarvik\n"
              "Press Any Key Twice to Exit\n"
              "Illegal function call\n"
              "Hit any key to return to system\n");
    EXPECT_NE(result.err.find("Illegal function call"), std::string::npos) << result.err;
    // Exactly one newline means that standard error carries a single line of message.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // Only the tone log: the refusal's error beep.
    EXPECT_EQ(entriesOf(run), (std::set<std::string>{"tones.log"}));
    EXPECT_EQ(run.tones(), (std::vector<std::string>{"950 0.8", "0 0.8", "950 0.8", "0 0.8", "950 0.8", "0 0.8"}));
  }
}

TEST(MainMenuRun, BadCommandLinesAndMalformedScriptsAreRefusedBeforeAnythingIsCreated) {
  // Each case spoils one thing. The first seven pair a good script with a bad argument, such as 30
  // February, and the other six give a bad script: an unknown or unclosed name, a code one past
  // 255, a shot name that leads out of its folder, a character that cannot be converted, and a
  // UTF-8 sequence cut off after its first byte.
  const struct {
    std::string script;
    std::vector<std::string> args;
  } cases[] = {
      {"<Esc>", {"--bogus"}},
      {"<Esc>", {"--clock", "1993-02-30 10:00:00"}},
      {"<Esc>", {"--clock", "noon"}},
      {"<Esc>", {"--printer-status", "300"}},
      {"<Esc>", {"--printer-status", "0xg"}},
      {"<Esc>", {"--keys", "no-such-script.txt"}},
      {"<Esc>", {"--tones"}},
      {"<Bogus>", {}},
      {"1<Esc", {}},
      {"<code 256>", {}},
      {"<shot ../escape>", {}},
      {"\xE2\x82\xAC", {}},  // the euro sign has no code page 437 code
      {"ok\xC3", {}},
  };
  for (const auto& c : cases) {
    std::string shown = c.script;
    // The brackets keep the arguments apart in the trace, since a value such as the clock time
    // contains a blank.
    for (const auto& a : c.args) shown += " [" + a + "]";
    SCOPED_TRACE(shown);
    TarvikRun run;
    RunResult result = run.run(c.script, c.args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // Not even the tone log may exist, so the refusal has to come before the program sets up its
    // output.
    EXPECT_EQ(entriesOf(run), std::set<std::string>{});
  }
}

TEST(MainMenuRun, ACarrierFileTooLongForItsCountStopsWithOverflowBeforeAnythingIsWritten) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", "");
  // resize_file needs an existing file, hence the empty one written first. The new length makes
  // 32768 records, one more than a signed 16-bit count can hold (32767).
  std::filesystem::resize_file(run.dir() / "Tarvik.DAT", 32768 * 64);  // sparse
  RunResult result = run.run("<shot failure>x");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.err.find("Overflow"), std::string::npos) << result.err;
  const Shot failure = run.shot("failure");
  EXPECT_EQ(failure.text(1, 1, 8), "Overflow");
  EXPECT_EQ(failure.text(2, 1, 31), "Hit any key to return to system");
  EXPECT_EQ(std::filesystem::file_size(run.dir() / "Tarvik.DAT"), 32768u * 64);
  // Both files exist but are empty: the failure comes after they are created and before a record
  // is written to them.
  EXPECT_EQ(run.readFile("Ship0320.DAT"), "");
  EXPECT_EQ(run.readFile("Destins.DAT"), "");
  EXPECT_TRUE(run.tones().empty());
  // With no key left for the failure path's wait, the run ends the same way.
  TarvikRun bare;
  bare.writeFile("Tarvik.DAT", "");
  std::filesystem::resize_file(bare.dir() / "Tarvik.DAT", 32768 * 64);
  // Status 1 and not 3: the failure decides the status even though the script has run out as well.
  EXPECT_EQ(bare.run("").exitStatus, 1);
}

}  // namespace
}  // namespace tarvik::testing
