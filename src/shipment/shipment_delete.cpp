// Deleting shipments by a range of references chosen by completion; the
// shipment file is rewritten through the temporary file.
#include "console/conversions.h"
#include "shipment/shipment_screens.h"
#include "tarvik/field_editor.h"
#include "tarvik/panels.h"

namespace tarvik {

namespace {

// Asks for a From and a To reference, then on Enter drops the shipments between them and repeats
// until ESC. The work is done from shipmentTable, which ShipmentsMenu reloads in file order before
// it offers this screen. One pass closes the gaps in the table and fills the temporary file, which
// then replaces the shipment file, so table, count and file stay in step.
constexpr const char* kDeletePrompt = "ESC = Exit  Enter = Del Shipments";

void deletePrompt(Console& con) {
  zoomOpen(con, 138);
  con.printAt(24, 23, kDeletePrompt);
}

// Edits one range field from the reference in currentShipment; the bound is
// the reference of the record that currentShipment then holds.
std::string rangeBound(App& app, int row, int baseY) {
  std::string text = app.currentShipment.reference();
  editFieldFromStart(app, EditorVariant::Shipment, {row, 35, 51, 271, 400, baseY}, text);
  std::string bound = app.currentShipment.reference();
  app.con.setColor(1);
  app.con.printAt(row, 35, bound);
  return bound;
}

}  // namespace

// "AB12  " becomes "ab12". The report by reference sorts on the same key, so a deletion range
// covers neighbours in that printout.
std::string referenceKey(std::string_view reference) { return trimRight(lowerAZ(reference)); }

void enterDeleteRange(App& app) {
  app.formMode = kDeleteForm;
  // From must come first: the To field starts from the record that this call leaves in
  // currentShipment.
  app.fromReference = rangeBound(app, 12, 192);
  app.toReference = rangeBound(app, 18, 288);
}

void deleteShipmentRange(App& app) {
  RecordFiles& files = app.con.files();
  const std::string lo = referenceKey(app.fromReference), hi = referenceKey(app.toReference);
  // An earlier run may have left a temporary file: it starts empty.
  files.openEmpty(kTempFileName, kTempFile, kRecordLength);
  int kept = 0;
  for (int i = 1; i <= app.shipmentCount; ++i) {
    ShipmentRecord r = tableEntry(app.shipmentTable, i);
    const std::string key = referenceKey(r.reference());
    // Both bounds are included, and a From above To matches nothing. With keys a1, b2, c3, d4 at
    // positions 2 to 5 and the range b2 to c3, d4 moves to position 3 and is renumbered 3. Since
    // kept never exceeds i, no entry is overwritten before it is read.
    if (compareText(key, lo) >= 0 && compareText(key, hi) <= 0) continue;
    ++kept;
    r.setRecordNumber(float(kept));
    files.write(kTempFile, kept, r.bytes.data(), 64);
    app.shipmentTable[std::size_t(kept)] = r;
  }
  app.shipmentCount = std::int16_t(kept);
  files.replaceWith(kTempFile, kShipmentFile);
}

Next DeleteShipments(App& app) {
  Console& con = app.con;
  app.formMode = kDeleteForm;
  drawWorkingScreen(con, 228, 375);
  con.printAt(3, 31, "Delete Shipments");
  con.printAt(8, 38, "Reference #");
  con.setColor(6);
  con.printAt(9, 27, "PREVIEW");
  con.setColor(8);
  con.printAt(12, 29, "From");
  con.setColor(6);
  con.printAt(15, 27, "PREVIEW");
  con.setColor(8);
  con.printAt(18, 31, "To");
  drawSunkenBox(con, 270, 127, 408, 144);
  drawSunkenBox(con, 270, 174, 408, 192);
  drawSunkenBox(con, 270, 223, 408, 240);
  drawSunkenBox(con, 270, 271, 408, 288);

  deletePrompt(con);
  const std::string start = con.waitKey();
  clearShipmentPrompt(con);
  if (keys::is(start, keys::kEsc)) return {ShipmentsMenu};

  for (;;) {
    // Tested on each pass, because the deletion just made may have lowered the count.
    if (app.shipmentCount == 1) {
      errorBeep(con);
      con.setColor(8);
      con.printAt(9, 35, ".................");
      con.printAt(12, 35, "  File is Empty  ");
      con.printAt(15, 35, ".................");
      con.printAt(18, 35, "  File is Empty  ");
      con.printAt(24, 33, std::string(23, ' '));
      zoomOpen(con, 138);
      con.printAt(24, 26, " No More Data! (ESC = Exit)");
      con.waitKey();
      return {ShipmentsMenu};
    }
    con.fillBox(271, 130, 407, 143, 0);
    con.fillBox(271, 175, 407, 191, 0);
    con.fillBox(271, 224, 407, 239, 0);
    con.fillBox(271, 272, 407, 287, 0);
    clearShipmentPrompt(con);

    enterDeleteRange(app);

    deletePrompt(con);
    const std::string confirm = con.waitKey();
    clearShipmentPrompt(con);
    showSortingNotice(con);
    // Any key but Enter skips the deletion. ESC does not leave here; the prompt below asks again,
    // and another key there starts a new range.
    if (keys::is(confirm, keys::kEnter)) {
      deleteShipmentRange(app);
      doneTone(con);
    }

    clearShipmentPrompt(con);
    deletePrompt(con);
    if (keys::is(con.waitKey(), keys::kEsc)) return {ShipmentsMenu};
  }
}

}  // namespace tarvik
