#include "shipment/shipment_screens.h"
#include "tarvik/panels.h"
#include "tarvik/program.h"

namespace tarvik {

void buildDestinationList(App&) {}

// Until the shipment screens exist, "1" at the main menu leads straight back.
Next ShipmentsMenu(App&) { return {MainMenu}; }
Next AddShipments(App& app) { return ShipmentsMenu(app); }
Next EditShipments(App& app) { return ShipmentsMenu(app); }
Next DeleteShipments(App& app) { return ShipmentsMenu(app); }

}  // namespace tarvik
