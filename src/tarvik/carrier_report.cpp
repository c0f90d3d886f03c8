// The carrier report screen and the printed carrier report.
#include "console/conversions.h"
#include "shipment/printer_check.h"
#include "tarvik/carrier_screens.h"
#include "tarvik/carrier_table.h"
#include "tarvik/panels.h"

namespace tarvik {

// A sort rearranges the table, and the report follows the table's order. After a printout the
// screen returns to itself; going back to the menu reloads the table in record order.
Next PrintCarriers(App& app) {
  Console& con = app.con;
  drawWorkingScreen(con, 228, 375);
  con.printAt(3, 32, "Print Carriers");
  waitForPrinter(app);
  con.setColor(1);
  con.printAt(12, 28, "1. Print by Carrier");
  con.printAt(13, 28, "2. Print by Destination");
  con.printAt(14, 28, "3. Print by Record Number");
  con.printAt(19, 32, "ESC to Exit");

  const std::string key = con.waitKey();
  con.fillBox(190, 240, 415, 285, 2);  // also removes the printer warning
  // Special keys arrive as two characters, the first of them 0, so they give code 0 just as an
  // empty key does, and the range check below refuses both. The cast keeps codes above 127 from
  // turning negative.
  const unsigned code = key.empty() ? 0u : static_cast<unsigned char>(key[0]);
  if (code == keys::kEsc) return {CarriersMenu};
  if (code == keys::kEnter || code == ' ' || code > '4' || code < keys::kEsc) {
    keyClick(con);
    return {PrintCarriers};
  }
  if (code == '1') {
    showSortingNotice(con);
    sortCarrierTable(app, CarrierSortKey::CarrierName);
  } else if (code == '2') {
    showSortingNotice(con);
    sortCarrierTable(app, CarrierSortKey::Destination);
  } else if (code == '3') {
    showSortingNotice(con);
    doneTone(con);
  }

  if (!askToPrint(app, 125)) return {CarriersMenu};
  printCarrierReport(app);
  return {PrintCarriers};
}

// The page number goes up before it is printed, so a caller starting at 0 gets page 1. The tab
// columns have to agree with those of the record lines in printCarrierReport.
void printCarrierPageHeader(App& app, int& page) {
  Printer& p = app.con.printer();
  ++page;
  p.tabTo(35);
  p.text("Tarvik");
  p.tabTo(70);
  p.text("Page");
  p.number(float(page));
  p.endLine();
  p.endLine();
  p.tabTo(31);
  p.text("Carriers Report");
  p.endLine();
  p.endLine();
  p.text("Rec");
  p.tabTo(47);
  p.text(" Weight");
  p.endLine();
  p.text(" #");
  p.tabTo(6);
  p.text("Destination");
  p.tabTo(24);
  p.text("Carrier");
  p.tabTo(48);
  p.text("Range");
  p.tabTo(58);
  p.text("Rate");
  p.tabTo(66);
  p.text("Extras");
  p.tabTo(73);
  p.text("Factor");
  p.endLine();
  p.endLine();
}

void printCarrierReport(App& app) {
  Console& con = app.con;
  Printer& p = con.printer();
  CarrierRecord& c = app.currentCarrier;
  int page = 0;
  p.text(con.todayDate());
  p.tabTo(12);
  p.text(con.timeOfDay());
  p.endLine();
  printCarrierPageHeader(app, page);
  for (int i = 1; i <= app.carrierCount; ++i) {
    // Sorting moves table entries but leaves their record numbers alone, and the file stays in
    // number order. If the sorted entries carry the numbers 3, 1, 2, the first line printed is
    // file record 3.
    const std::int32_t n = toRecordNumber(tableEntry(app.carrierTable, i).recordNumber());
    con.files().read(kCarrierFile, n, c.bytes.data(), 64);
    // The break comes before the record is printed, so page 1 holds records 1 to 26, page 2 holds
    // 27 to 53, and each full page after that 27.
    if (i % 27 == 0) {
      p.text("\f");
      p.endLine();
      printCarrierPageHeader(app, page);
    }
    p.number(c.recordNumber());
    p.tabTo(6);
    p.text(c.destination());
    p.tabTo(24);
    p.text(c.carrierName());
    p.tabTo(45);
    p.masked("#####", c.minWeight());
    p.tabTo(50);
    p.masked("#####", c.maxWeight());
    p.tabTo(56);
    p.masked("####.##", c.freightRate());
    p.tabTo(65);
    p.masked("####.##", c.interlining());
    p.tabTo(73);
    p.masked("##.###", c.factor());
    p.text("\n");
    p.endLine();
  }
  p.text("\f");
  p.endLine();
}

}  // namespace tarvik
