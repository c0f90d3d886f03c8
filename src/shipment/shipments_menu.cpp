// The shipments menu: the hub of the shipment screens. Shown with no
// shipment file records, it writes the placeholder record 1.
#include "shipment/shipment_screens.h"
#include "tarvik/panels.h"
#include "tarvik/program.h"

namespace tarvik {

Next ShipmentsMenu(App& app) {
  Console& con = app.con;
  drawWorkingScreen(con, 246, 335);
  con.printAt(3, 33, "Shipments");

  if (app.shipmentCount != 0) {
    loadTables(app);
  } else {
    // The destination list is left as it was built: it must keep offering
    // every carrier destination once.
    app.shipmentCount = 1;
    app.currentShipment.clear();
    app.currentShipment.setRecordNumber(1);
    tableEntry(app.shipmentTable, 1) = app.currentShipment;
    con.files().write(kShipmentFile, 1, app.currentShipment.bytes.data(), 64);
    // The quote and the reports work on the carrier table: it is loaded on
    // this first visit too, not only once shipments exist.
    loadTables(app);
  }

  con.setColor(1);
  con.printAt(12, 32, "1. Add");
  con.printAt(13, 32, "2. Edit");
  con.printAt(14, 32, "3. Delete");
  con.printAt(15, 32, "4. Reports");
  con.printAt(18, 32, "ESC to Exit");

  const std::string key = con.waitKey();
  if (keys::is(key, '1')) return {AddShipments};
  if (keys::is(key, '2')) return {EditShipments};
  if (keys::is(key, '3')) return {DeleteShipments};
  if (keys::is(key, '4')) return {ReportsMenu};
  if (keys::is(key, keys::kEsc)) {
    app.formMode = kNoForm;
    return {MainMenu};
  }
  keyClick(con);
  return {ShipmentsMenu};
}

}  // namespace tarvik
