#include "shipment/shipment_screens.h"
#include "tarvik/program.h"

namespace tarvik {

// Until the reports exist, the reports menu leads back to the shipments menu.
Next ReportsMenu(App& app) { return ShipmentsMenu(app); }

}  // namespace tarvik
