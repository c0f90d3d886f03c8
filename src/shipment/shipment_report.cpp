#include "shipment/shipment_report.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/conversions.h"
#include "shipment/printer_check.h"
#include "shipment/rate_quote.h"
#include "shipment/shell_sort.h"
#include "shipment/shipment_screens.h"
#include "tarvik/panels.h"

namespace tarvik {

namespace {

struct SortKey {
  std::array<std::uint8_t, 17> bytes{};
  std::uint8_t length = 0;
};

bool keyGreater(const SortKey& a, const SortKey& b) {
  const int c = std::memcmp(a.bytes.data(), b.bytes.data(), std::min(a.length, b.length));
  return c > 0 || (c == 0 && a.length > b.length);
}

SortKey sortKeyOf(const ShipmentRecord& shipment, ReportOrder order) {
  SortKey key;
  const std::string text =
      order == ReportOrder::ByDestination ? shipment.destination() : trimRight(lowerAZ(shipment.reference()));
  key.length = std::uint8_t(std::min(text.size(), key.bytes.size()));
  std::memcpy(key.bytes.data(), text.data(), key.length);
  return key;
}

}  // namespace

void sortShipments(App& app, ReportOrder order) {
  const int n = app.shipmentCount;
  if (n < 1) return;
  tableEntry(app.shipmentTable, n);
  // The exchanges are made on keys with their positions and the records are
  // moved once at the end: the same order as exchanging whole records.
  std::vector<SortKey> keys(std::size_t(n) + 1);
  std::vector<int> from(std::size_t(n) + 1);
  for (int i = 1; i <= n; ++i) {
    keys[std::size_t(i)] = sortKeyOf(app.shipmentTable[std::size_t(i)], order);
    from[std::size_t(i)] = i;
  }
  gapExchangeSort(
      n, [&](std::int64_t i, std::int64_t j) { return keyGreater(keys[std::size_t(i)], keys[std::size_t(j)]); },
      [&](std::int64_t i, std::int64_t j) {
        std::swap(keys[std::size_t(i)], keys[std::size_t(j)]);
        std::swap(from[std::size_t(i)], from[std::size_t(j)]);
      });
  // The report skips position 1, meant for the placeholder record. A
  // reference of spaces only sorts before it; the placeholder is put back in
  // front so that no shipment is left out.
  const auto placeholder = std::find(from.begin() + 1, from.end(), 1);
  std::rotate(from.begin() + 1, placeholder, placeholder + 1);
  std::vector<ShipmentRecord> before(app.shipmentTable.begin() + 1, app.shipmentTable.begin() + n + 1);
  for (int i = 1; i <= n; ++i) app.shipmentTable[std::size_t(i)] = before[std::size_t(from[std::size_t(i)] - 1)];
}

int pageBreaks(PageCheck check, std::int64_t reportLineCount) {
  if (check == PageCheck::A) return reportLineCount % 50 == 0 ? 1 : 0;
  return int(reportLineCount % 49 == 0) + int(reportLineCount % 50 == 0) + int(reportLineCount % 51 == 0);
}

void printShipmentReportHeader(Printer& p, std::int64_t& pageNumber) {
  ++pageNumber;
  p.tabTo(35);
  p.text("Tarvik");
  p.tabTo(70);
  p.text("Page");
  p.number(float(pageNumber));
  p.endLine();
  p.endLine();
  p.tabTo(31);
  p.text("Shipments Report");
  p.endLine();
  p.endLine();
  p.tabTo(1);
  p.text("Reference #");
  p.tabTo(18);
  p.text("Destination");
  p.tabTo(41);
  p.text("Weight");
  p.tabTo(49);
  p.text("Factor");
  p.tabTo(57);
  p.text("Comment/");
  p.endLine();
  p.tabTo(32);
  p.text("Carrier");
  p.tabTo(57);
  p.text("Rate");
  p.tabTo(65);
  p.text("Extras");
  p.tabTo(72);
  p.text("Factor");
  p.endLine();
  p.endLine();
}

void writeShipmentReport(App& app, ReportOrder order) {
  Console& con = app.con;
  Printer& p = con.printer();
  const bool byDestination = order == ReportOrder::ByDestination;
  // Counted wider than the 16 bits of the bookkeeping: a large shipment file
  // reaches more than 32767 lines, and the report must not fail there.
  std::int64_t pageNumber = 0;
  std::int64_t reportLineCount = 0;
  auto check = [&](PageCheck kind) {
    for (int k = pageBreaks(kind, reportLineCount); k > 0; --k) {
      p.text("\f");
      p.endLine();
      printShipmentReportHeader(p, pageNumber);
    }
  };

  // Carriers grouped by the five characters that decide a match, each group
  // in file order: a shipment looks only at the carriers it can match.
  std::unordered_map<std::uint64_t, std::vector<int>> carriersByKey;
  for (int i = 1; i <= app.carrierCount; ++i)
    carriersByKey[destinationKey(tableEntry(app.carrierTable, i).destination())].push_back(i);

  if (!byDestination) p.endLine();
  p.tabTo(1);
  p.text(con.todayDate());
  p.tabTo(12);
  p.text(con.timeOfDay());
  p.endLine();
  printShipmentReportHeader(p, pageNumber);

  for (int r = 2; r <= app.shipmentCount; ++r) {
    const ShipmentRecord& s = tableEntry(app.shipmentTable, r);
    const float weight = s.weight();
    p.tabTo(1);
    p.text(s.reference());
    p.tabTo(18);
    p.text(s.destination());
    p.tabTo(42);
    p.number(weight);
    p.tabTo(48);
    p.masked("##.###", s.factor());
    p.tabTo(56);
    p.text(s.comment());
    ++reportLineCount;
    check(PageCheck::A);

    bool matched = false;
    if (auto group = carriersByKey.find(destinationKey(s.destination())); group != carriersByKey.end()) {
      for (int i : group->second) {
        const CarrierRecord& c = app.carrierTable[std::size_t(i)];
        if (!(c.minWeight() <= weight && weight <= c.maxWeight())) continue;
        matched = true;
        p.tabTo(80);
        p.tabTo(32);
        p.text(c.carrierName());
        p.tabTo(55);
        p.masked("####.##", c.freightRate());
        p.tabTo(64);
        p.masked("####.##", c.interlining());
        p.tabTo(72);
        p.masked("##.###", c.factor());
        ++reportLineCount;
        if (byDestination) check(PageCheck::A);
      }
    }
    if (!matched) {
      p.tabTo(32);
      p.text("-- No Match Found --");
      p.endLine();
    }
    p.text("\n");
    p.endLine();
    ++reportLineCount;
    check(byDestination ? PageCheck::A : PageCheck::B);
  }
  p.text("\f");
  p.endLine();
}

Next printShipmentReport(App& app, ReportOrder order) {
  Console& con = app.con;
  loadTables(app);
  sortShipments(app, order);
  waitForPrinter(app);
  zoomOpen(con, 138);
  con.printAt(24, 26, "ESC = Exit   Enter = Print");
  const std::string key = con.waitKey();
  con.fillBox(190, 240, 415, 285, 2);
  zoomOpen(con, 138);
  con.printAt(24, 27, "Printing -  Please Wait...");
  if (keys::is(key, keys::kEsc)) return {PrintShipmentsMenu};
  writeShipmentReport(app, order);
  con.printer().flush();
  return {PrintShipmentsMenu};
}

}  // namespace tarvik
