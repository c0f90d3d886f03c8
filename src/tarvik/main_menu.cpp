// The main menu: the hub from which shipments, carriers and the invoice are
// reached; ESC removes the destination list and ends the run.
#include "invoice/registration_invoice.h"
#include "open/title_screens.h"
#include "shipment/shipment_screens.h"
#include "tarvik/carrier_screens.h"
#include "tarvik/panels.h"
#include "tarvik/program.h"

namespace tarvik {

Next MainMenu(App& app) {
  Console& con = app.con;
  con.clearScreen();
  con.setPalette(0, kWorkingBackground);
  con.setColor(1);
  drawTitleBar(con, 23);
  con.printAt(3, 32, "Tarvik 1.02");
  drawTitlePlate(con, 240, 342);
  con.printAt(12, 30, " 1. Shipments");
  con.printAt(13, 30, " 2. Carriers ");
  con.printAt(14, 30, " 3. Print Registration Invoice");
  con.printAt(17, 31, " ESC to Exit");

  const std::string key = con.waitKey();
  if (keys::is(key, '1')) {
    showSortingNotice(con);
    buildDestinationList(app);
    clearShipmentPrompt(con);
    doneTone(con);
    return {ShipmentsMenu};
  }
  if (keys::is(key, '2')) return {CarriersMenu};
  if (keys::is(key, '3')) return {RegistrationInvoice};
  if (keys::is(key, keys::kEsc)) {
    con.files().close(kDestinationFile);
    removeFile(kDestinationFileName);
    return {ClosingScreen};
  }
  keyClick(con);
  return {MainMenu};
}

}  // namespace tarvik
