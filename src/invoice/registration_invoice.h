// The registration invoice: an order form typed on screen and printed.
#pragma once
#include "tarvik/app.h"

namespace tarvik {

Next RegistrationInvoice(App& app);

}  // namespace tarvik
