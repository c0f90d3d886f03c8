#include "shipment/shipment_screens.h"
#include "tarvik/panels.h"
#include "tarvik/program.h"

namespace tarvik {

void buildDestinationList(App&) {}

// Until the shipment screens exist, "1" at the main menu leads straight back.
Next ShipmentsMenu(App&) { return {MainMenu}; }

}  // namespace tarvik
