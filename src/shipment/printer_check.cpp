#include "shipment/printer_check.h"

#include "tarvik/panels.h"

namespace tarvik {

bool printerStatus(App& app, int port) {
  if (port != 1) return false;
  return printerReady(app.con.printerStatusByte());
}

void waitForPrinter(App& app) {
  Console& con = app.con;
  if (printerStatus(app, 1)) return;
  drawSunkenBox(con, 216, 252, 390, 274);
  con.setColor(8);
  con.printAt(17, 29, "Printer is not ready");
  errorBeep(con);
}

}  // namespace tarvik
