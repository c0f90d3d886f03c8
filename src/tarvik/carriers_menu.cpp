#include "tarvik/carrier_screens.h"
#include "tarvik/panels.h"
#include "tarvik/program.h"

namespace tarvik {

// Until the carrier screens exist, "2" at the main menu is a key without a meaning.
Next CarriersMenu(App& app) {
  keyClick(app.con);
  return {MainMenu};
}
Next AddCarriers(App& app) { return CarriersMenu(app); }
Next EditCarriers(App& app) { return CarriersMenu(app); }
Next DeleteCarriers(App& app) { return CarriersMenu(app); }
Next PrintCarriers(App& app) { return CarriersMenu(app); }
void destinationField(App&) {}

}  // namespace tarvik
