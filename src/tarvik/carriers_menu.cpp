#include "tarvik/carrier_screens.h"
#include "tarvik/panels.h"
#include "tarvik/program.h"

namespace tarvik {

// Until the carrier screens exist, "2" at the main menu is a key without a meaning.
Next CarriersMenu(App& app) {
  keyClick(app.con);
  return {MainMenu};
}

}  // namespace tarvik
