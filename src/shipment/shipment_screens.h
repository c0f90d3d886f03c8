// The shipments subsystem's screens and the tables they work on.
#pragma once
#include <string>
#include <string_view>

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

// The parts of the add and edit forms that both share.
void drawShipmentForm(App& app);
// Reference, destination, weight, factor and comment of currentShipment,
// each written to the shipment file as it is left.
void enterShipment(App& app);
// The From and To fields of the deletion screen: sets fromReference and
// toReference from the records their completions found.
void enterDeleteRange(App& app);
// A reference as the deletion range and the report order compare it: A to Z
// lowered, trailing spaces removed.
std::string referenceKey(std::string_view reference);
// Drops every shipment whose reference lies between the two bounds and
// rewrites the shipment file with the rest, renumbered.
void deleteShipmentRange(App& app);

}  // namespace tarvik
