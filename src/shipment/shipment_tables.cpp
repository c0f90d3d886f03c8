// Reading the carrier and shipment files into their tables.
#include "shipment/shipment_screens.h"

#include <algorithm>

#include "tarvik/carrier_table.h"

namespace tarvik {

void loadTables(App& app) {
  Console& con = app.con;
  readCarrierTable(app, app.carrierBuffer);
  for (int i = 1; i <= app.shipmentCount; ++i) {
    con.files().read(kShipmentFile, i, app.currentShipment.bytes.data(), 64);
    ShipmentRecord& entry = tableEntry(app.shipmentTable, i);
    entry = app.currentShipment;
    std::fill(entry.bytes.begin() + 58, entry.bytes.end(), 0);
  }
}

}  // namespace tarvik
