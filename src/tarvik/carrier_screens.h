// The carrier rate table's screens: the carriers menu and what it leads to.
#pragma once
#include "tarvik/app.h"

namespace tarvik {

Next CarriersMenu(App& app);

}  // namespace tarvik
