// The shipment reports menu and the menu of the printed shipment reports.
#include "console/conversions.h"
#include "shipment/printer_check.h"
#include "shipment/rate_quote.h"
#include "shipment/shipment_report.h"
#include "shipment/shipment_screens.h"
#include "tarvik/panels.h"

namespace tarvik {

// Two menu screens that each turn one key press into the Next the screen loop runs. ReportsMenu
// leads to the print menu, to PrintToScreen or back to ShipmentsMenu; PrintShipmentsMenu runs a
// report in the chosen order, and that report hands back the same print menu. Neither screen loops
// on a wrong key: it clicks and returns itself, so the screen is drawn afresh.
Next ReportsMenu(App& app) {
  Console& con = app.con;
  drawWorkingScreen(con, 246, 335);
  con.printAt(3, 33, " Reports ");
  con.printAt(12, 30, "1. Print To Printer");
  con.printAt(13, 30, "2. Print To Screen");
  con.printAt(18, 34, "ESC to Exit");
  const std::string key = con.waitKey();
  if (keys::is(key, '1')) return {PrintShipmentsMenu};
  if (keys::is(key, '2')) return {PrintToScreen};
  if (keys::is(key, keys::kEsc)) return {ShipmentsMenu};
  keyClick(con);
  return {ReportsMenu};
}

Next PrintShipmentsMenu(App& app) {
  Console& con = app.con;
  drawWorkingScreen(con, 228, 370, PlateTopEdge::ToCorner);
  con.printAt(3, 31, "Print Shipments ");
  waitForPrinter(app);
  con.setColor(1);
  con.printAt(12, 28, "1. Print by Destination");
  con.printAt(13, 28, "2. Print by Reference Number");
  con.printAt(19, 32, "ESC to Exit");

  const std::string key = con.waitKey();
  if (keys::is(key, keys::kEsc)) return {ReportsMenu};
  con.fillBox(190, 240, 415, 285, 2);  // removes the printer warning
  // Keys are ranked as texts: extended keys begin with a zero byte.
  if (keys::is(key, ' ') || compareText(key, "4") > 0 || compareText(key, "\x1b") < 0) {
    // A space (code 32) ranks between ESC (27) and "4" (52), so the range alone would let it
    // through and it needs its own test. "5" and letters rank above the range.
    keyClick(con);
    return {PrintShipmentsMenu};
  }
  if (keys::is(key, '1')) return printShipmentReport(app, ReportOrder::ByDestination);
  if (keys::is(key, '2')) return printShipmentReport(app, ReportOrder::ByReference);
  zoomOpen(con, 138);
  con.printAt(24, 26, "ESC = Exit   Enter = Print");
  if (keys::is(con.waitKey(), keys::kEsc)) return {ReportsMenu};
  keyClick(con);
  return {PrintShipmentsMenu};
}

}  // namespace tarvik
