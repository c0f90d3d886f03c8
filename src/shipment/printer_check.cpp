/*
 * Checks the printer before a report and lets the user confirm. askToPrint has waitForPrinter show
 * a warning if needed, takes one key, wipes the warning and returns whether printing should go on.
 */
#include "shipment/printer_check.h"

#include "tarvik/panels.h"

namespace tarvik {

bool printerStatus(App& app, int port) {
  if (port != 1) return false;
  return printerReady(app.con.printerStatusByte());
}

// Tests the status once; it does not loop until the printer is ready.
void waitForPrinter(App& app) {
  Console& con = app.con;
  if (printerStatus(app, 1)) return;
  drawSunkenBox(con, 216, 252, 390, 274);
  con.setColor(8);
  con.printAt(17, 29, "Printer is not ready");
  errorBeep(con);
}

bool askToPrint(App& app, int zoomSteps) {
  Console& con = app.con;
  waitForPrinter(app);
  zoomOpen(con, zoomSteps);
  con.printAt(24, 26, "ESC = Exit   Enter = Print");
  const std::string key = con.waitKey();
  con.fillBox(190, 240, 415, 285, 2);  // removes the printer warning
  zoomOpen(con, zoomSteps);
  con.printAt(24, 27, "Printing -  Please Wait...");
  return !keys::is(key, keys::kEsc);
}

}  // namespace tarvik
