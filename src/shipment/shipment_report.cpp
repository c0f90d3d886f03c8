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
#include "tarvik/gap_exchange_sort.h"
#include "shipment/shipment_screens.h"
#include "tarvik/panels.h"

namespace tarvik {

namespace {

// A key of up to 17 bytes as three big-endian numbers of its bytes, zero
// filled, and its length: comparing them in turn is comparing the bytes as
// unsigned codes, a prefix being the smaller.
struct SortKey {
  std::uint64_t high = 0, middle = 0;
  std::uint8_t last = 0, length = 0;
  bool operator>(const SortKey& o) const {
    if (high != o.high) return high > o.high;
    if (middle != o.middle) return middle > o.middle;
    if (last != o.last) return last > o.last;
    return length > o.length;
  }
};

SortKey sortKeyOf(const ShipmentRecord& shipment, ReportOrder order) {
  const std::string text =
      order == ReportOrder::ByDestination ? shipment.destination() : referenceKey(shipment.reference());
  std::array<std::uint8_t, 17> bytes{};
  const std::size_t n = std::min(text.size(), bytes.size());
  std::memcpy(bytes.data(), text.data(), n);
  SortKey key;
  for (std::size_t i = 0; i < 8; ++i) {
    key.high = key.high << 8 | bytes[i];
    key.middle = key.middle << 8 | bytes[8 + i];
  }
  key.last = bytes[16];
  key.length = std::uint8_t(n);
  return key;
}

// File record 1 is the placeholder while its reference is blank: no
// shipment is entered without the first character of its reference. A
// deletion may have removed the placeholder, and record 1 is then a
// shipment like any other.
bool isPlaceholder(const ShipmentRecord& record) { return record.referenceView()[0] == 0; }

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
      n, [&](std::int64_t i, std::int64_t j) { return keys[std::size_t(i)] > keys[std::size_t(j)]; },
      [&](std::int64_t i, std::int64_t j) {
        std::swap(keys[std::size_t(i)], keys[std::size_t(j)]);
        std::swap(from[std::size_t(i)], from[std::size_t(j)]);
      });
  // The report skips position 1, meant for the placeholder record. A
  // reference that trims to less than its zero bytes (spaces only, say)
  // sorts before it; the placeholder is put back in front so that no
  // shipment is left out.
  if (isPlaceholder(app.shipmentTable[1])) {
    const auto placeholder = std::find(from.begin() + 1, from.end(), 1);
    std::rotate(from.begin() + 1, placeholder, placeholder + 1);
  }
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
  // A carrier's figures are formatted once, however many shipments it takes.
  struct Figures {
    std::string rate, extras, factor;
  };
  std::vector<Figures> figures(std::size_t(std::max<int>(app.carrierCount, 0)) + 1);
  for (int i = 1; i <= app.carrierCount; ++i) {
    const CarrierRecord& c = tableEntry(app.carrierTable, i);
    carriersByKey[destinationKey(c.destination())].push_back(i);
    figures[std::size_t(i)] = {printUsing("####.##", c.freightRate()), printUsing("####.##", c.interlining()),
                               printUsing("##.###", c.factor())};
  }

  if (!byDestination) p.endLine();
  p.tabTo(1);
  p.text(con.todayDate());
  p.tabTo(12);
  p.text(con.timeOfDay());
  p.endLine();
  printShipmentReportHeader(p, pageNumber);

  // Position 1 is skipped only when it holds the placeholder.
  const int first = app.shipmentCount >= 1 && isPlaceholder(tableEntry(app.shipmentTable, 1)) ? 2 : 1;
  for (int r = first; r <= app.shipmentCount; ++r) {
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
        const Figures& f = figures[std::size_t(i)];
        p.tabTo(55);
        p.text(f.rate);
        p.tabTo(64);
        p.text(f.extras);
        p.tabTo(72);
        p.text(f.factor);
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
  if (!askToPrint(app, 138)) return {PrintShipmentsMenu};
  writeShipmentReport(app, order);
  con.printer().flush();
  return {PrintShipmentsMenu};
}

}  // namespace tarvik
