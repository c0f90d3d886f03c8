#include "invoice/registration_invoice.h"

#include "tarvik/panels.h"
#include "tarvik/program.h"

namespace tarvik {

// Until the invoice form exists, "3" at the main menu is a key without a meaning.
Next RegistrationInvoice(App& app) {
  keyClick(app.con);
  return {MainMenu};
}

}  // namespace tarvik
