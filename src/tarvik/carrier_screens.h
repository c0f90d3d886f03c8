// The carrier rate table's screens and form steps: the carriers menu, adding,
// editing, deleting and the carrier report.
#pragma once
#include "tarvik/app.h"

namespace tarvik {

Next CarriersMenu(App& app);
Next AddCarriers(App& app);
Next EditCarriers(App& app);
Next DeleteCarriers(App& app);
Next PrintCarriers(App& app);

// The destination step of the carrier form; ESC in a weight field while
// adding runs it again.
void destinationField(App& app);

}  // namespace tarvik
