// Choosing a carrier record by its number for editing or deletion.
// Deletions change only the table; the file is rewritten on the way out.
#include "tarvik/carrier_form.h"
#include "tarvik/carrier_screens.h"
#include "tarvik/carrier_table.h"
#include "tarvik/panels.h"

namespace tarvik {

namespace {
const char* const kDots = ".....................";
}

// Edits one chosen record per call and returns itself, so the screen comes round again until ESC
// at its prompt. Each confirmed field goes to the file, not the table; the table catches up when
// CarriersMenu reloads it.
Next EditCarriers(App& app) {
  Console& con = app.con;
  app.formMode = kEditForm;
  drawCarrierForm(app);
  con.printAt(3, 32, "Edit Carriers");
  // An empty table must be turned away here, because recordNumberField writes to the record
  // numbered carrierCount and throws for 0.
  if (app.carrierCount == 0) {
    errorBeep(con);
    con.setColor(8);
    con.printAt(9, 35, kDots);
    con.printAt(12, 36, " File Is Empty  ");
    zoomOpen(con, 125);
    con.printAt(24, 26, " No More Data! (ESC = Exit)");
    // There is no record to choose: only ESC leaves the notice.
    while (!keys::is(con.waitKey(), keys::kEsc)) keyClick(con);
    return {CarriersMenu};
  }
  zoomOpen(con, 125);
  con.printAt(24, 25, " ESC=Exit   Enter=Edit Record");
  if (keys::is(con.waitKey(), keys::kEsc)) return {CarriersMenu};

  drawCarrierForm(app);
  con.printAt(3, 32, "Edit Carriers");
  con.setColor(8);
  con.fillBox(240, 80, 248, 95, 1);
  recordNumberField(app);
  showCarrierValues(app, app.currentCarrier, false);
  carrierNameField(app);
  destinationField(app);
  carrierNumericFields(app);
  return {EditCarriers};
}

Next DeleteCarriers(App& app) {
  Console& con = app.con;
  app.formMode = kDeleteForm;
  drawCarrierForm(app);
  con.printAt(3, 30, " Delete Carriers");
  zoomOpen(con, 125);
  con.printAt(24, 26, "ESC = Exit  Enter = Continue");
  const std::string first = con.waitKey();
  clearCarrierPrompt(con);
  if (keys::is(first, keys::kEsc)) return leaveDeleteCarriers(app);

  if (app.carrierCount == 0) {
    errorBeep(con);
    con.setColor(8);
    con.printAt(9, 35, kDots);
    con.printAt(12, 35, "  File is Empty  ");
    con.printAt(24, 33, std::string(23, ' '));
    zoomOpen(con, 125);
    con.printAt(24, 26, " No More Data! (ESC = Exit)");
    con.waitKey();
    return leaveDeleteCarriers(app);
  }

  con.setColor(8);
  const int k = recordNumberField(app);
  // The values come from the table, not from currentCarrier: after an earlier deletion on this
  // screen the file still holds the old records. With 5 records and number 2 deleted, table entry
  // 2 is the former record 5, while file record 2 still has the deleted one's fields.
  showCarrierValues(app, tableEntry(app.carrierTable, k), true);
  zoomOpen(con, 125);
  con.printAt(24, 26, "ESC = Exit  Enter = Delete");
  const std::string key = con.waitKey();
  if (keys::is(key, keys::kEsc)) return leaveDeleteCarriers(app);
  clearCarrierPrompt(con);
  if (keys::is(key, keys::kEnter)) {
    deleteCarrier(app, k);
    zoomOpen(con, 125);
    doneTone(con);
    con.printAt(24, 25, "Deleted - Any Key to Continue");
    con.waitKey();
    return {DeleteCarriers};
  }
  errorBeep(con);
  return {DeleteCarriers};
}

// CarriersMenu reloads the table from the file, so leaving without the rewrite could bring a
// deleted record back and drop the one moved into its place.
Next leaveDeleteCarriers(App& app) {
  showSortingNotice(app.con);
  rewriteCarrierFile(app);
  return {CarriersMenu};
}

}  // namespace tarvik
