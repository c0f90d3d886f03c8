// The carriers menu: reloads the table each time it is shown; ESC writes the
// table back to the carrier file and returns to the main menu.
#include "tarvik/carrier_screens.h"
#include "tarvik/carrier_table.h"
#include "tarvik/panels.h"
#include "tarvik/program.h"

namespace tarvik {

Next CarriersMenu(App& app) {
  Console& con = app.con;
  con.clearScreen();
  if (app.carrierCount > 0) {
    loadCarrierTable(app);
  } else {
    app.currentCarrier.clear();
    app.currentCarrier.setRecordNumber(1);
    tableEntry(app.carrierTable, 1) = app.currentCarrier;
    con.files().write(kCarrierFile, 1, app.currentCarrier.bytes.data(), 64);
  }
  con.setColor(1);
  drawTitleBar(con, 20);
  drawTitlePlate(con, 246, 330);
  con.printAt(3, 33, "Carriers");
  con.printAt(12, 32, "1. Add");
  con.printAt(13, 32, "2. Edit  ");
  con.printAt(14, 32, "3. Delete");
  con.printAt(15, 32, "4. Reports");
  con.printAt(17, 32, "ESC to Exit");

  const std::string key = con.waitKey();
  if (keys::is(key, '1')) return {AddCarriers};
  if (keys::is(key, '2')) return {EditCarriers};
  if (keys::is(key, '3')) return {DeleteCarriers};
  if (keys::is(key, '4')) return {PrintCarriers};
  if (keys::is(key, keys::kEsc)) {
    showSortingNotice(con);
    rewriteCarrierFile(app);
    app.formMode = kNoForm;
    return {MainMenu};
  }
  keyClick(con);
  return {CarriersMenu};
}

}  // namespace tarvik
