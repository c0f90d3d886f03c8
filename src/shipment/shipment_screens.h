// The shipments subsystem's screens and the destination list they use.
#pragma once
#include "tarvik/app.h"

namespace tarvik {

// Rebuilds "Destins.DAT" and DestinationTable from the carrier file.
void buildDestinationList(App& app);
Next ShipmentsMenu(App& app);

}  // namespace tarvik
