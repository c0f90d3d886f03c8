// Reading the carrier and shipment files into their tables.
#include "shipment/shipment_screens.h"

#include <algorithm>

namespace tarvik {

void loadTables(App& app) {
  Console& con = app.con;
  for (int i = 1; i <= app.carrierCount; ++i) {
    con.files().read(kCarrierFile, i, app.carrierBuffer.bytes.data(), 64);
    CarrierRecord& entry = tableEntry(app.carrierTable, i);
    entry = app.carrierBuffer;
    // Only the fields are copied: the reserved bytes stay zero.
    entry.bytes[62] = entry.bytes[63] = 0;
  }
  for (int i = 1; i <= app.shipmentCount; ++i) {
    con.files().read(kShipmentFile, i, app.currentShipment.bytes.data(), 64);
    ShipmentRecord& entry = tableEntry(app.shipmentTable, i);
    entry = app.currentShipment;
    std::fill(entry.bytes.begin() + 58, entry.bytes.end(), 0);
  }
}

}  // namespace tarvik
