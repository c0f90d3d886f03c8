#include "shipment/shipment_screens.h"
#include "tarvik/panels.h"
#include "tarvik/program.h"

namespace tarvik {

void buildDestinationList(App&) {}

// Until the shipment screens exist: a bare menu that leads to the reports.
Next ShipmentsMenu(App& app) {
  Console& con = app.con;
  con.clearScreen();
  if (app.shipmentCount != 0) loadTables(app);
  const std::string key = con.waitKey();
  if (keys::is(key, '4')) return {ReportsMenu};
  if (keys::is(key, keys::kEsc)) {
    app.formMode = kNoForm;
    return {MainMenu};
  }
  return {ShipmentsMenu};
}
Next AddShipments(App& app) { return ShipmentsMenu(app); }
Next EditShipments(App& app) { return ShipmentsMenu(app); }
Next DeleteShipments(App& app) { return ShipmentsMenu(app); }

}  // namespace tarvik
