// The shipments subsystem's screens and the tables they work on.
#pragma once
#include "tarvik/app.h"

namespace tarvik {

// Re-reads CarrierTable and ShipmentTable from their files; leaves the last
// shipment record in currentShipment.
void loadTables(App& app);
// Rebuilds "Destins.DAT" and DestinationTable from the carrier file.
void buildDestinationList(App& app);

Next ShipmentsMenu(App& app);
Next AddShipments(App& app);
Next EditShipments(App& app);
Next DeleteShipments(App& app);
// The shipment reports menu: the printed reports and the rate quote screen.
Next ReportsMenu(App& app);

}  // namespace tarvik
