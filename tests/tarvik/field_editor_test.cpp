// The field line editor: its key table, its cursor bar, the ESC tables of
// both variants and the completions of the shipment variant.
#include "tarvik/field_editor.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "tarvik_run.h"
#include "console/headless/key_script.h"
#include "shipment/shipment_screens.h"
#include "tarvik/carrier_screens.h"
#include "tarvik/program.h"

namespace tarvik::testing {
namespace {

// Checks the field editor at three levels: single keys applied to a bare FieldCursor, whole
// editField calls fed by a scripted keyboard, and runCompletions called directly on lists in
// files. The bare tests turn a script into key strings with keysOf, while the editField tests hand
// their script to AppFixture. An ESC that leaves the field comes out of editField as a GoTo
// exception, so the tests catch it and compare the screen function it carries. Counts, form mode
// and current records live in the shared App, which tests that start the program set after
// fx.start().
std::vector<std::string> keysOf(const std::string& script) {
  std::vector<std::string> keys;
  for (const auto& item : parseKeyScript(script).items) keys.push_back(std::get<std::string>(item));
  return keys;
}

// startP and wantP count positions inside the field from 1, not screen columns. The length of text
// sets the field's width, so wantText must have the same length: editing shifts and pads but never
// resizes the field.
struct KeyCase {
  const char* name;
  std::string text;
  int startP;
  bool insert;
  std::string script;
  std::string wantText;
  int wantP;
  bool wantInsert;
};

// A field at columns 10 to 10+W-1, pixel x 72 + 8 per column.
TEST(FieldEditorKeys, KeyTable) {
  // Has 21 letters, so deleting the first must leave 20 letters and one blank at the end.
  const std::string au = "ABCDEFGHIJKLMNOPQRSTU";
  // Inserting X at position 2 of ABCDE gives AXBCD: the tail moves right and E drops off the end.
  // Deleting closes the gap and puts a space in the last position, even when the bytes around it
  // are zero. Strings with zero bytes need their explicit length, or they would end at the first
  // zero. The literal for code 200 is split in two because A to D would otherwise be read as more
  // hexadecimal digits.
  const KeyCase cases[] = {
      {"Backspace on the first column deletes under the cursor", "ABCDE", 1, false, "<Bksp>", "BCDE ", 1, false},
      {"Backspace elsewhere deletes left and follows", "ABCDE", 3, false, "<Bksp>", "ACDE ", 2, false},
      {"Backspace on the last column", "ABCDE", 5, false, "<Bksp>", "ABCE ", 4, false},
      {"Delete on position 1 of A to U", au, 1, false, "<Del>", au.substr(1) + " ", 1, false},
      {"Delete on the last position", "ABCDE", 5, false, "<Del>", "ABCD ", 5, false},
      {"overwrite on the last column stays there", "ABCDE", 5, false, "xy", "ABCDy", 5, false},
      {"insert at position 2", "ABCDE", 2, true, "X", "AXBCD", 3, true},
      {"insert at the last position replaces it", "ABCDE", 5, true, "X", "ABCDX", 5, true},
      {"Home then three letters overwrite 1 to 3", "ABCDE", 4, false, "<Home>xyz", "xyzDE", 4, false},
      {"code 122 typed in overwrite", "ABCDE", 1, false, "z", "zBCDE", 2, false},
      {"code 123 ignored in overwrite", "ABCDE", 2, false, "{", "ABCDE", 2, false},
      {"code 123 inserted in insert mode", "ABCDE", 2, true, "{", "A{BCD", 3, true},
      {"code 200 ignored in overwrite", "ABCDE", 1, false, "<code 200>", "ABCDE", 1, false},
      {"code 200 inserted in insert mode", "ABCDE", 1, true, "<code 200>", "\xC8" "ABCD", 2, true},
      {"space overwrites", "ABCDE", 3, false, "<Space>", "AB DE", 4, false},
      {"Right on the last column stays", "ABCDE", 5, false, "<Right>", "ABCDE", 5, false},
      {"Left on the first column stays", "ABCDE", 1, false, "<Left>", "ABCDE", 1, false},
      {"End then Left", "ABCDE", 1, false, "<End><Left>", "ABCDE", 4, false},
      {"Ins switches to insert and back", "ABCDE", 1, false, "<Ins>X<Ins>Y", "XYBCD", 3, false},
      {"other control codes and extended keys change nothing", "ABCDE", 3, false, "<code 1><F1><PgUp><code 0>",
       "ABCDE", 3, false},
      {"zero bytes are content", std::string("AB\0\0\0", 5), 3, false, "<Del>", std::string("AB\0\0 ", 5), 3,
       false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int width = int(c.text.size());
    // With five characters the field covers columns 10 to 14 and pixels 72 to 104; position 3 is
    // then column 12 and pixel 88.
    const FieldBounds b{10, 10 + width - 1, 72, 72 + 8 * (width - 1)};
    FieldCursor f{c.text, 10 + c.startP - 1, 72 + 8 * (c.startP - 1), c.insert};
    for (const std::string& key : keysOf(c.script)) {
      // None of the table's keys may end the field, including the ones that change nothing, such
      // as F1.
      EXPECT_NE(applyEditKey(f, b, key), KeyEffect::Finish);
    }
    EXPECT_EQ(f.text, c.wantText);
    EXPECT_EQ(f.cursorCol - 10 + 1, c.wantP);
    // The cursor's column and pixel are separate values that must move in step, so each is
    // checked.
    EXPECT_EQ(f.cursorX, 72 + 8 * (c.wantP - 1));
    EXPECT_EQ(f.insertMode, c.wantInsert);
  }
}

// applyEditKey only reports these keys through its return value; acting on them is left to the
// caller. ESC has an effect of its own because its outcome depends on the variant and form mode,
// as the escape tables below show.
TEST(FieldEditorKeys, FinishingAndEscapeKeysLeaveTheFieldAlone) {
  const struct {
    const char* script;
    KeyEffect effect;
  } cases[] = {{"<Enter>", KeyEffect::Finish}, {"<Tab>", KeyEffect::Finish}, {"<Up>", KeyEffect::Finish},
               {"<Down>", KeyEffect::Finish},  {"<Esc>", KeyEffect::Escape}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const FieldBounds b{10, 14, 72, 104};
    FieldCursor f{"ABCDE", 12, 88, true};
    // Uses at(0) so that a script yielding no key throws instead of reading past the end of the
    // vector.
    EXPECT_EQ(applyEditKey(f, b, keysOf(c.script).at(0)), c.effect);
    EXPECT_EQ(f.text, "ABCDE");
    EXPECT_EQ(f.cursorCol, 12);
    EXPECT_EQ(f.cursorX, 88);
  }
}

// Column and pixel are kept inside the field each on its own: the carrier
// form's maximum weight field runs from x 407 to 440 and the interlining
// field to x 321, which a step of 8 does not reach exactly.
TEST(FieldEditorKeys, CursorStaysInsideBothBounds) {
  // In the first field four steps reach column 56 but only pixel 407 + 4 * 8 = 439. A fifth Right
  // leaves the column alone and still moves the pixel, which stops at 440. End goes straight to
  // both bounds, so a Left after it gives column 55 and pixel 440 - 8 = 432. The second field does
  // the same: six steps reach 272 + 48 = 320, the seventh stops at 321.
  const struct {
    FieldBounds b;
    const char* script;
    int wantCol, wantX;
  } cases[] = {
      {{52, 56, 407, 440}, "<Right><Right><Right><Right>", 56, 439},
      {{52, 56, 407, 440}, "<Right><Right><Right><Right><Right>", 56, 440},
      {{52, 56, 407, 440}, "<End><Left>", 55, 432},
      {{35, 41, 272, 321}, "<Right><Right><Right><Right><Right><Right><Right>", 41, 321},
      {{35, 41, 272, 321}, "<End>", 41, 321},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // The text gets one blank for each column, five for columns 52 to 56, and the cursor starts on
    // the first column and pixel.
    FieldCursor f{std::string(std::size_t(c.b.lastCol - c.b.firstCol + 1), ' '), c.b.firstCol, c.b.firstX};
    for (const std::string& key : keysOf(c.script)) applyEditKey(f, c.b, key);
    EXPECT_EQ(f.cursorCol, c.wantCol);
    EXPECT_EQ(f.cursorX, c.wantX);
  }
}

// The cursor bar: 2 pixels high on the box's bottom edge, red in overwrite
// and yellow in insert mode; where it stood, the white edge comes back and
// the two rows above turn to the background.
TEST(FieldEditorScreen, CursorBarMovesAndChangesColourWithTheMode) {
  // The script has no Enter, so editField asks for a key after Ins and ScriptExhausted ends it.
  // That leaves the screen as it looks in the middle of editing.
  AppFixture fx("ab<Ins>");
  // text, col and x are changed in place, so their values can be checked even though the call ends
  // in an exception. The zero bytes that were not typed over must stay zero.
  std::string text(5, '\0');
  int col = 41, x = 320;
  EXPECT_THROW(editField(fx.app, EditorVariant::Carrier, 15, text, col, x, 240, 41, 45, 320, 352), ScriptExhausted);
  EXPECT_EQ(text, std::string("ab\0\0\0", 5));
  EXPECT_EQ(col, 43);
  EXPECT_EQ(x, 336);
  const Screen& s = fx.con.screen();
  // These are the two columns the bar has left after a and b: 320 + 2 * 8 = 336 is where it stands
  // now.
  for (int px = 320; px <= 335; ++px) {
    EXPECT_EQ(s.pixel(px, 240), 15) << px;
    EXPECT_EQ(s.pixel(px, 239), 2) << px;
    EXPECT_EQ(s.pixel(px, 238), 2) << px;
  }
  // The bar is one column wide, 8 pixels, and covers rows 239 and 240 only; row 238 must not have
  // its colour.
  for (int px = 336; px <= 343; ++px) {
    EXPECT_EQ(s.pixel(px, 240), 14) << px;
    EXPECT_EQ(s.pixel(px, 239), 14) << px;
    EXPECT_NE(s.pixel(px, 238), 14) << px;
  }
}

// ESC in the carrier variant, by formMode and the field's row.
TEST(FieldEditorEscape, CarrierVariantTable) {
  // While adding, ESC on rows 9 and 12 gives up the record, so the count falls from 2 to 1; the
  // other rows listed ignore it. While editing, ESC leaves from each listed row, but row 6 writes
  // nothing, while rows 9 and 21 save the current record first.
  const struct {
    int formMode, row;
    Next (*wantScreen)(App&);  // nullptr: ESC ignored, the field goes on
    int countChange;
    bool writesRecord;
  } cases[] = {
      {kNoForm, 9, MainMenu, 0, false},         {kAddForm, 9, AddCarriers, -1, false},
      {kAddForm, 12, AddCarriers, -1, false},   {kAddForm, 6, nullptr, 0, false},
      {kAddForm, 18, nullptr, 0, false},        {kAddForm, 21, nullptr, 0, false},
      {kEditForm, 6, EditCarriers, 0, false},   {kEditForm, 9, EditCarriers, 0, true},
      {kEditForm, 21, EditCarriers, 0, true},   {kDeleteForm, 6, nullptr, 0, false},
      {kDeleteForm, 9, nullptr, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "formMode " << c.formMode << " row " << c.row);
    // Enter is there for the cases that ignore ESC: the field goes on, Enter finishes it and
    // editField returns normally. Where ESC leaves the form, Enter is never reached.
    AppFixture fx("<Esc><Enter>");
    // 128 bytes are two records of 64, which makes the starting count 2. The filler byte differs
    // from the edited record, so a write is visible.
    fx.writeFile("Tarvik.DAT", std::string(128, '\x11'));
    fx.start();
    fx.app.formMode = c.formMode;
    fx.app.currentCarrier.clear();
    // The number decides where the record is saved: record 2 starts at byte 64 of the file.
    fx.app.currentCarrier.setRecordNumber(2);
    fx.app.currentCarrier.setCarrierName("EDITED");
    std::string text = "ABCDE";
    int col = 31, x = 240;
    // Stays null when editField returns without throwing, which is how an ignored ESC is
    // recognised.
    Next (*went)(App&) = nullptr;
    try {
      editField(fx.app, EditorVariant::Carrier, c.row, text, col, x, 96, 31, 35, 240, 272);
    } catch (const GoTo& go) {
      went = go.next.screen;
    }
    EXPECT_EQ(went, c.wantScreen);
    EXPECT_EQ(fx.app.carrierCount, 2 + c.countChange);
    const std::string file = fx.readFile("Tarvik.DAT");
    const std::string written(reinterpret_cast<const char*>(fx.app.currentCarrier.bytes.data()), 64);
    // Reads to the end of the file, so a record appended by mistake fails here as well as a wrong
    // one.
    EXPECT_EQ(file.substr(64), c.writesRecord ? written : std::string(64, '\x11'));
    EXPECT_EQ(file.substr(0, 64), std::string(64, '\x11'));
  }
}

// ESC in a weight field while adding runs the destination step for the
// record under entry, then the weight field goes on.
TEST(FieldEditorEscape, WeightFieldWhileAddingRunsTheDestinationStep) {
  // ESC opens the destination step, which takes Rome and the first Enter; 7 and the second Enter
  // then go to the weight field.
  AppFixture fx("<Esc>Rome<Enter>7<Enter>");
  fx.start();
  fx.app.formMode = kAddForm;
  fx.app.carrierCount = 1;
  fx.app.currentCarrier.setRecordNumber(1);
  std::string text = "0    ";
  int col = 41, x = 320;
  editField(fx.app, EditorVariant::Carrier, 15, text, col, x, 240, 41, 45, 320, 352);
  EXPECT_EQ(text, "7    ");
  // The destination is 17 bytes long, so the 4 letters of Rome are followed by 13 zero bytes.
  EXPECT_EQ(fx.app.lastDestination, "Rome" + std::string(13, '\0'));
  // Record 1 begins at byte 0 and its destination at byte 25, so the step must already have stored
  // the record in the file.
  EXPECT_EQ(fx.readFile("Tarvik.DAT").substr(25, 17), "Rome" + std::string(13, '\0'));
  EXPECT_EQ(fx.app.carrierCount, 1);
}

// Only the add form lowers the count, from 3 to 2. Without a form ESC is ignored, and the
// following Enter ends the field.
TEST(FieldEditorEscape, ShipmentVariantTable) {
  const struct {
    int formMode;
    Next (*wantScreen)(App&);
    int countChange;
  } cases[] = {
      {kNoForm, nullptr, 0},           {kAddForm, AddShipments, -1}, {kEditForm, EditShipments, 0},
      {kDeleteForm, DeleteShipments, 0}, {kQuoteForm, ReportsMenu, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "formMode " << c.formMode);
    AppFixture fx("<Esc><Enter>");
    fx.start();
    fx.app.formMode = c.formMode;
    fx.app.shipmentCount = 3;
    std::string text(17, '\0');
    int col = 35, x = 272;
    Next (*went)(App&) = nullptr;
    try {
      editField(fx.app, EditorVariant::Shipment, 9, text, col, x, 144, 35, 51, 272, 400);
    } catch (const GoTo& go) {
      went = go.next.screen;
    }
    EXPECT_EQ(went, c.wantScreen);
    EXPECT_EQ(fx.app.shipmentCount, 3 + c.countChange);
  }
}

// The 47 bytes after the name are filled with a non-zero value, so reading past the 17-byte name
// would show up in the comparison.
std::string destinationRecord(const std::string& name) {
  return padded(name, 17, '\0') + std::string(64 - 17, '\x7f');
}

// The destination completion of the shipment form (row 15) and the rate
// quote (row 12) over a destination list on file.
TEST(FieldEditorCompletion, DestinationHints) {
  AppFixture fx;
  fx.writeFile("Destins.DAT", destinationRecord("Bergen") + destinationRecord("Oslo") +
                                  destinationRecord("Oslofjord") + destinationRecord("Trondheim"));
  fx.start();
  fx.app.destinationCount = 4;
  fx.app.formMode = kAddForm;
  const int firstCol = 35;
  // The letters xx stand right of the cursor in the first two calls and must not take part in the
  // match.
  std::string field = "Osxx" + std::string(13, ' ');

  // No characters left of the cursor: every entry agrees, the first shows.
  runCompletions(fx.app, 15, field, firstCol, firstCol);
  EXPECT_EQ(fx.screenText(12, 35, 6), "Bergen");
  EXPECT_EQ(fx.screenAttr(12).substr(34, 6), "bbbbbb");
  EXPECT_EQ(fx.app.destinationBuffer.destination(), padded("Bergen", 17));
  EXPECT_EQ(fx.con.screen().color(), 1);

  // The cursor is two columns in, so two characters are compared. Oslo and Oslofjord both agree
  // and the earlier entry wins. The blanks expected after Oslo prove that the rest of the longer
  // hint Bergen was wiped.
  runCompletions(fx.app, 15, field, firstCol + 2, firstCol);  // "Os"
  EXPECT_EQ(fx.screenText(12, 35, 9), "Oslo     ");
  EXPECT_EQ(fx.app.destinationBuffer.destination(), padded("Oslo", 17));

  // A prefix nobody has: the hint stays, the buffer holds the last entry.
  runCompletions(fx.app, 15, field, firstCol + 3, firstCol);  // "Osx"
  EXPECT_EQ(fx.screenText(12, 35, 4), "Oslo");
  // A failed search has read through to the last entry, so the buffer alone does not tell whether
  // anything matched.
  EXPECT_EQ(fx.app.destinationBuffer.destination(), padded("Trondheim", 17));

  // Letter case is not folded.
  runCompletions(fx.app, 15, "osLO" + std::string(13, ' '), firstCol + 2, firstCol);
  EXPECT_EQ(fx.screenText(12, 35, 4), "Oslo");
  EXPECT_EQ(fx.app.destinationBuffer.destination(), padded("Trondheim", 17));

  // The edit form shows its hint six rows up, the quote three.
  fx.app.formMode = kEditForm;
  runCompletions(fx.app, 15, "Tr" + std::string(15, ' '), firstCol + 2, firstCol);
  EXPECT_EQ(fx.screenText(9, 35, 9), "Trondheim");
  fx.app.formMode = kQuoteForm;
  // The cursor is one column in, so only B is compared, although the field holds Be.
  runCompletions(fx.app, 12, "Be" + std::string(15, ' '), firstCol + 1, firstCol);
  EXPECT_EQ(fx.screenText(9, 35, 6), "Bergen");

  // Other rows and modes complete nothing.
  fx.app.formMode = kAddForm;
  // A marker: with no characters left of the cursor, a completion that did run would replace it
  // with the first entry.
  fx.app.destinationBuffer.setDestination("untouched");
  runCompletions(fx.app, 12, field, firstCol, firstCol);
  EXPECT_EQ(fx.app.destinationBuffer.destination(), padded("untouched", 17, ' '));

  // An empty list reads nothing: the buffer keeps its content.
  fx.app.destinationCount = 0;
  // The same call found Bergen at the start. The file still holds four records, so it is
  // destinationCount that limits the search.
  runCompletions(fx.app, 15, field, firstCol, firstCol);
  EXPECT_EQ(fx.app.destinationBuffer.destination(), padded("untouched", 17, ' '));
}

TEST(FieldEditorCompletion, ReferenceHints) {
  AppFixture fx;
  fx.writeFile("Ship0320.DAT", fileOf(std::vector<ShipmentRecord>{
                                   shipment(1, "", "", 0, 0, ""), shipment(2, "A-100", "Oslo", 5, 1, ""),
                                   shipment(3, "B-200", "Bergen", 5, 1, ""), shipment(4, "B-300", "Oslo", 5, 1, "")}));
  fx.start();
  fx.app.formMode = kDeleteForm;
  const int firstCol = 35;

  // All three characters count: B-200 differs at the third, so record 4 is the first match.
  runCompletions(fx.app, 9, "B-3" + std::string(14, ' '), firstCol + 3, firstCol);
  EXPECT_EQ(fx.screenText(6, 35, 5), "B-300");
  // The test draws nothing on row 9 itself; the completion puts the typed characters there along
  // with the hint three rows up.
  EXPECT_EQ(fx.screenText(9, 35, 3), "B-3");
  EXPECT_EQ(fx.screenAttr(9).substr(34, 3), "111");
  EXPECT_EQ(fx.app.currentShipment.recordNumber(), 4);

  // With only B compared, records 3 and 4 both agree and the first one is shown.
  runCompletions(fx.app, 9, "B-3" + std::string(14, ' '), firstCol + 1, firstCol);  // "B"
  EXPECT_EQ(fx.screenText(6, 35, 5), "B-200");

  runCompletions(fx.app, 9, "Z" + std::string(16, ' '), firstCol + 1, firstCol);
  // As with destinations, a failed search keeps the old hint but leaves the last record read,
  // number 4, in currentShipment.
  EXPECT_EQ(fx.screenText(6, 35, 5), "B-200");
  EXPECT_EQ(fx.app.currentShipment.recordNumber(), 4);

  // The edit form completes references on its reference row only.
  fx.app.formMode = kEditForm;
  runCompletions(fx.app, 12, "A" + std::string(16, ' '), firstCol + 1, firstCol);
  EXPECT_EQ(fx.screenText(9, 35, 5), "A-100");
  EXPECT_EQ(fx.app.currentShipment.recordNumber(), 2);
}

}  // namespace
}  // namespace tarvik::testing
