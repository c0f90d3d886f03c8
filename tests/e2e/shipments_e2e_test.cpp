// The shipment screens through the real program: the destination list built
// on the way in, adding, editing and deleting shipments.
#include <gtest/gtest.h>

#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

// Drives the add, edit and delete screens through the main menu's "1" and compares the resulting
// files byte for byte with records built in the test. A test first writes the carriers, from which
// the program builds the destination list on entering the shipments menu, and, where needed, the
// shipments. The scripts stop without ESC at the main menu, so a normal run ends with status 3 and
// "Destins.DAT" can still be read. Record 1 of the shipment file is a blank placeholder, so real
// shipments start at record 2.
std::string zeroed(const std::string& text) { return padded(text, 17, '\0'); }
// Its number 1 counts as a record like the others: the first shipment added becomes number 2, and
// a deletion must leave this one in front.
const ShipmentRecord kPlaceholder = shipment(1, "", "", 0, 0, "");

// Five carriers, two of them for the same destination.
std::string carrierFile() {
  // The destinations are out of order, one occurs twice, and "Lake" is the beginning of
  // "Lakeside", so sorting, removing duplicates and completion each have something to get wrong.
  // Abbey is filled with blanks instead of zero bytes to show that the list keeps a name's filling
  // as it is.
  return fileOf(
      std::vector{carrier(1, "Swift", "Northgate", 0, 99, 2, 1, 1), carrier(2, "Swift", "Lakeside", 0, 99, 2, 1, 1),
                  carrier(3, "Polar", "Abbey", 0, 99, 3, 0, 1, ' '),
                  carrier(4, "Polar", "Northgate", 100, 999, 1, 0, 1), carrier(5, "Polar", "Lake", 0, 99, 4, 0, 1)});
}

// The zero bytes that follow a name in the destination list: 17 for the name and 47 here make a
// 64-byte record.
std::string afterName(std::size_t bytes) { return std::string(bytes, '\0'); }

TEST(ShipmentsRun, EnteringShipmentsBuildsTheDestinationListAndThePlaceholder) {
  TarvikRun run;
  // Five carriers give four distinct destinations, so the expected list is four full records and
  // the 17 name bytes of the fifth, 4 x 64 + 17 = 273 bytes. The last record has no filling after
  // its name because nothing was written behind it.
  run.writeFile("Tarvik.DAT", carrierFile());
  RunResult result = run.run("1<shot menu>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  // Sorted, "Northgate" once; record 5 still holds the fifth carrier's
  // destination from the build.
  EXPECT_EQ(run.readFile("Destins.DAT"), padded("Abbey", 17, ' ') + afterName(47) + zeroed("Lake") + afterName(47) +
                                             zeroed("Lakeside") + afterName(47) + zeroed("Northgate") + afterName(47) +
                                             zeroed("Lake"));
  // There was no shipment file before the run, so entering the menu must have written the
  // placeholder.
  EXPECT_EQ(run.readFile("Ship0320.DAT"), fileOf(std::vector{kPlaceholder}));
  EXPECT_EQ(run.tones(), std::vector<std::string>{"950 0.5"});

  Shot menu = run.shot("menu");
  EXPECT_EQ(menu.text(3, 33, 9), "Shipments");
  const struct {
    int row;
    std::string text;
  } lines[] = {{12, "1. Add"}, {13, "2. Edit"}, {14, "3. Delete"}, {15, "4. Reports"}, {18, "ESC to Exit"}};
  // Only the first cell's attribute is checked, because the blanks inside a text show no
  // attribute.
  for (const auto& line : lines) {
    EXPECT_EQ(menu.text(line.row, 32, int(line.text.size())), line.text);
    EXPECT_EQ(menu.attr(line.row, 32, 1), "1");
  }
  EXPECT_EQ(menu.text(24, 26, 30), std::string(30, ' '));  // the sorting notice is gone
}

TEST(ShipmentsRun, AddingAShipmentWritesEveryFieldAsItIsLeft) {
  TarvikRun run;
  // The script passes the prompt with Enter and then fills reference, destination, weight, factor
  // and comment in that order, ending each field with Enter. A script that leaves out one Enter
  // shifts the later values into the wrong fields.
  run.writeFile("Tarvik.DAT", carrierFile());
  // "Lakes" completes to Lakeside; the factor's 1.000 is typed over with 2.
  RunResult result = run.run(
      "11<shot prompt><Enter>AB-100<Enter>Lakes<shot completed><Enter>12.5<Enter>2<Enter>"
      "fragile<Enter><shot added>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  EXPECT_EQ(run.readFile("Ship0320.DAT"),
            fileOf(std::vector{kPlaceholder, shipment(2, "AB-100", "Lakeside", 12.5f, 2, "fragile")}));

  Shot prompt = run.shot("prompt");
  EXPECT_EQ(prompt.text(3, 32, 13), "Add Shipments");
  EXPECT_EQ(prompt.text(9, 23, 11), "Reference #");
  EXPECT_EQ(prompt.text(12, 20, 14), "PREVIEW WINDOW");
  // Only the seven cells of "PREVIEW" are compared, as the blank after it would read as '.'.
  EXPECT_EQ(prompt.attr(12, 20, 7), "6666666");
  EXPECT_EQ(prompt.text(15, 23, 11), "Destination");
  EXPECT_EQ(prompt.text(18, 28, 6), "Weight");
  EXPECT_EQ(prompt.text(18, 45, 6), "Factor");
  EXPECT_EQ(prompt.text(21, 27, 7), "Comment");
  EXPECT_EQ(prompt.text(24, 23, 33), "ESC = Exit  Enter = Add Shipments");

  // Taken before the Enter that accepts the destination: the preview row shows the entry found, in
  // attribute b, while the reference above it is already accepted and stands in attribute 8. It
  // takes the fifth letter of "Lakes" to tell Lakeside from Lake.
  Shot completed = run.shot("completed");
  EXPECT_EQ(completed.text(12, 35, 8), "Lakeside");
  EXPECT_EQ(completed.attr(12, 35, 8), "bbbbbbbb");
  EXPECT_EQ(completed.text(9, 35, 6), "AB-100");
  EXPECT_EQ(completed.attr(9, 35, 6), "888888");

  Shot added = run.shot("added");
  EXPECT_EQ(added.text(15, 35, 8), "Lakeside");
  EXPECT_EQ(added.attr(15, 35, 8), "88888888");
  EXPECT_EQ(added.text(18, 35, 5), "12.5 ");
  // The factor is shown six wide with three decimals, so 2 becomes " 2.000". The attribute check
  // starts one column later to pass over the leading blank.
  EXPECT_EQ(added.text(18, 52, 6), " 2.000");
  EXPECT_EQ(added.attr(18, 53, 5), "88888");
  // The comment stays as the editor left it; the cursor's trail in
  // attribute 2 keeps its cells from reading as text.
}

TEST(ShipmentsRun, BlankReferenceIsRefusedWithTheErrorBeep) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", carrierFile());
  // Text after an empty first position is still a blank reference; the next
  // shipment then takes the same record.
  RunResult result = run.run("11<Enter><Right>AB<Enter><shot again><Enter>R-7<Enter><Enter><Enter><Enter><Enter>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  // One tone for entering the menu, then a single error beep of three pairs: the first reference
  // is refused once and "R-7" is taken without a beep.
  EXPECT_EQ(run.tones(),
            (std::vector<std::string>{"950 0.5", "950 0.8", "0 0.8", "950 0.8", "0 0.8", "950 0.8", "0 0.8"}));
  // The prompt is back after the refusal, so the script has to press Enter again before typing
  // "R-7". The later fields are left at once, which stores weight 0, the preset factor 1 and an
  // empty comment.
  EXPECT_EQ(run.shot("again").text(24, 23, 33), "ESC = Exit  Enter = Add Shipments");
  // Leaving the destination at once stores the list's last entry.
  EXPECT_EQ(run.readFile("Ship0320.DAT"), fileOf(std::vector{kPlaceholder, shipment(2, "R-7", "Northgate", 0, 1, "")}));
}

TEST(ShipmentsRun, AbandonedShipmentLeavesNothingInTheFile) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", carrierFile());
  // ESC comes in the destination field, after the reference was accepted, so part of the shipment
  // has been entered by then. The Enter after it starts a new shipment.
  RunResult result = run.run("11<Enter>AB-100<Enter>La<Esc><Enter><shot next>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  // The next shipment has written its number into record 2, and nothing of
  // the abandoned one is left there.
  const std::string number2 = fileOf(std::vector{shipment(2, "", "", 0, 0, "")}).substr(0, 4);
  EXPECT_EQ(run.readFile("Ship0320.DAT"), fileOf(std::vector{kPlaceholder}) + number2);
  // The field is 17 cells wide from column 35. The check starts at 36 because the cursor stands on
  // the first cell.
  EXPECT_EQ(run.shot("next").text(9, 36, 16), std::string(16, ' '));
}

TEST(ShipmentsRun, LeavingTheEditReferenceAtOnceEditsTheLastShipment) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", carrierFile());
  // The last shipment holds values that cannot pass through the form unchanged: a destination no
  // carrier serves, a weight of six characters and a factor of 0. Saving it with bare Enters shows
  // what the form does to each.
  const std::vector<ShipmentRecord> records = {kPlaceholder, shipment(2, "AB-100", "Lakeside", 5, 1, "one"),
                                               shipment(3, "AB-200", "Nowhere", 123.45f, 0, "two")};
  run.writeFile("Ship0320.DAT", fileOf(records));
  // After the form opens, four Enters leave reference, destination, weight and factor. "ZZ" then
  // overwrites the first two letters of the old comment "two", so its last letter remains: "ZZo".
  RunResult result = run.run("12<shot prompt><Enter><shot form><Enter><Enter><Enter><Enter>ZZ<Enter><shot edited>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  // The destination matches no list entry and stays; the weight is cut to
  // its five characters, the factor 0 becomes 1.
  EXPECT_EQ(run.readFile("Ship0320.DAT"),
            fileOf(std::vector{records[0], records[1], shipment(3, "AB-200", "Nowhere", 123.4f, 1, "ZZo")}));

  Shot prompt = run.shot("prompt");
  EXPECT_EQ(prompt.text(3, 32, 14), "Edit Shipments");
  EXPECT_EQ(prompt.text(12, 23, 11), "Reference #");
  EXPECT_EQ(prompt.text(9, 20, 14), "PREVIEW WINDOW");
  EXPECT_EQ(prompt.text(24, 23, 33), "ESC = Exit  Enter = Edit Shipment");
  Shot form = run.shot("form");
  EXPECT_EQ(form.text(12, 36, 5), "B-200");  // the cursor stands on column 35
  EXPECT_EQ(form.attr(12, 36, 5), "11111");
  Shot edited = run.shot("edited");
  // The screen must show the weight as it was stored, 123.4, and not the 123.45 read from the
  // file.
  EXPECT_EQ(edited.text(18, 35, 5), "123.4");
  EXPECT_EQ(edited.text(18, 52, 6), " 1.000");
}

TEST(ShipmentsRun, EditChoosesTheShipmentByItsReference) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", carrierFile());
  // The two references differ only from their fourth character on, so "AB-" would fit both and
  // "AB-1" fits the first alone.
  const std::vector<ShipmentRecord> records = {kPlaceholder, shipment(2, "AB-100", "Lakeside", 5, 1, "one"),
                                               shipment(3, "AB-200", "Abbey", 7, 2, "two")};
  run.writeFile("Ship0320.DAT", fileOf(records));
  // "AB-1" finds the first shipment; "Nor" completes its destination.
  RunResult result = run.run("12<Enter>AB-1<shot found><Enter>Nor<Enter><Enter><Enter><Enter>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  EXPECT_EQ(run.readFile("Ship0320.DAT"),
            fileOf(std::vector{records[0], shipment(2, "AB-100", "Northgate", 5, 1, "one"), records[2]}));
  // On the edit screen the preview stands above the reference, on row 9; on the add screen the
  // reference is on row 9 and the preview on row 12.
  Shot found = run.shot("found");
  EXPECT_EQ(found.text(9, 35, 6), "AB-100");
  EXPECT_EQ(found.attr(9, 35, 6), "bbbbbb");
}

TEST(ShipmentsRun, RangeChosenByCompletionDeletesAndRenumbers) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", carrierFile());
  const std::vector<std::string> references = {"AB-100", "ab-150", "AB-200", "CD-300", "cd-400"};
  std::vector<ShipmentRecord> records = {kPlaceholder};
  // The record number is i + 2 because the placeholder holds number 1. The weight differs for each
  // shipment, so a record moved to the wrong place shows up.
  for (std::size_t i = 0; i < references.size(); ++i)
    records.push_back(shipment(int(i + 2), references[i], "Lake", float(i), 1, ""));
  run.writeFile("Ship0320.DAT", fileOf(records));
  // From: "AB-1" finds AB-100. To starts from it; "ab" finds ab-150.
  RunResult result = run.run(
      "13<shot prompt><Enter><shot range>AB-1<Enter>ab<Enter><shot confirm><Enter>"
      "<shot deleted><Esc>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  // Indexes 1 and 2, AB-100 and ab-150, are the range deleted.
  std::vector<ShipmentRecord> kept = {records[0], records[3], records[4], records[5]};
  // The survivors are numbered again without a gap: AB-200 goes from 4 to 2 and cd-400 from 6 to
  // 4. The file must shrink from six records to four, since the comparison would fail on leftover
  // bytes at its end.
  for (std::size_t i = 0; i < kept.size(); ++i) kept[i].setRecordNumber(float(i + 1));
  EXPECT_EQ(run.readFile("Ship0320.DAT"), fileOf(kept));
  // The second tone belongs to the deletion; a run that only enters the menu gives one.
  EXPECT_EQ(run.tones(), (std::vector<std::string>{"950 0.5", "950 0.5"}));

  Shot prompt = run.shot("prompt");
  const struct {
    int row, column;
    std::string text, attr;
  } labels[] = {
      {3, 31, "Delete Shipments", "1"}, {9, 27, "PREVIEW", "6"}, {12, 29, "From", "8"},
      {15, 27, "PREVIEW", "6"},         {18, 31, "To", "8"},     {24, 23, "ESC = Exit  Enter = Del Shipments", "1"}};
  // "Reference #" on row 8 is crossed by the top edge of the first box.
  for (const auto& l : labels) {
    EXPECT_EQ(prompt.text(l.row, l.column, int(l.text.size())), l.text);
    EXPECT_EQ(prompt.attr(l.row, l.column, 1), l.attr);
  }
  Shot confirm = run.shot("confirm");
  EXPECT_EQ(confirm.text(12, 35, 6), "AB-100");
  EXPECT_EQ(confirm.text(18, 35, 6), "ab-150");
  EXPECT_EQ(confirm.text(15, 35, 6), "ab-150");
  EXPECT_EQ(confirm.attr(15, 35, 6), "bbbbbb");
  // The prompt returns after the deletion, so another range could be chosen without going through
  // the menu.
  EXPECT_EQ(run.shot("deleted").text(24, 23, 33), "ESC = Exit  Enter = Del Shipments");
}

TEST(ShipmentsRun, OnlyThePlaceholderShowsTheEmptyNotices) {
  TarvikRun run;
  // The folder starts without data files, so the placeholder written on entry is the only record.
  // The edit screen shows its notices before Enter is pressed there.
  RunResult result = run.run("12<shot edit><Esc>3<Enter><shot delete>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  Shot edit = run.shot("edit");
  EXPECT_EQ(edit.text(9, 35, 17), ".................");
  EXPECT_EQ(edit.text(12, 35, 17), "  File Is Empty  ");
  EXPECT_EQ(edit.text(15, 35, 17), "  File Is Empty  ");
  EXPECT_EQ(edit.attr(12, 37, 4), "8888");
  EXPECT_EQ(edit.text(24, 23, 33), "ESC = Exit  Enter = Edit Shipment");
  Shot del = run.shot("delete");
  // The delete screen spells "is" small where the edit screen has "Is", so the two expected texts
  // must stay different.
  EXPECT_EQ(del.text(12, 35, 17), "  File is Empty  ");
  EXPECT_EQ(del.text(18, 35, 17), "  File is Empty  ");
  EXPECT_EQ(del.text(24, 26, 27), " No More Data! (ESC = Exit)");
  const std::vector<std::string> beep = {"950 0.8", "0 0.8", "950 0.8", "0 0.8", "950 0.8", "0 0.8"};
  // One entry tone although the script passes the shipments menu twice, since coming back from the
  // edit screen does not sound it again. The error beep follows once for each of the two screens.
  std::vector<std::string> expected = {"950 0.5"};
  expected.insert(expected.end(), beep.begin(), beep.end());
  expected.insert(expected.end(), beep.begin(), beep.end());
  EXPECT_EQ(run.tones(), expected);
}

TEST(ShipmentsRun, AddingBeyondTheLargestCountTakesTheFailurePath) {
  TarvikRun run;
  std::vector<ShipmentRecord> records(32767);
  // The numbers are stored as floats, which hold whole numbers of this size exactly.
  for (int i = 0; i < 32767; ++i) records[i].setRecordNumber(float(i + 1));
  run.writeFile("Ship0320.DAT", fileOf(records));
  // The file holds 32767 records, the largest signed 16-bit count, so the shipment to be added
  // would be number 32768.
  RunResult result = run.run("11<Enter><Enter>");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.err.find("Overflow"), std::string::npos) << result.err;
  // The size is still that of 32767 records, so the failed attempt has not added so much as a
  // record number.
  EXPECT_EQ(run.readFile("Ship0320.DAT").size(), 32767u * 64);
}

}  // namespace
}  // namespace tarvik::testing
