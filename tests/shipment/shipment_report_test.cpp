// The report's sort orders and page checks; a report longer than the 16-bit
// line count.
#include "shipment/shipment_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "report_test_app.h"
#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

// Check A counts a break when 50 divides the line count. Check B counts one for each of 49, 50 and
// 51 that divides it, so 2450 = 49 x 50 gives 2 and 124950 = 49 x 50 x 51 gives 3. The counts
// above 32767 make sure that the test does not wrap at 16 bits.
TEST(PageBreaks, CheckABreaksOnFiftiesCheckBOnEachOf49And50And51) {
  const struct {
    std::int64_t count;
    int a, b;
  } cases[] = {{1, 0, 0},    {48, 0, 0},    {49, 0, 1},   {50, 1, 1},   {51, 0, 1},      {52, 0, 0},
               {98, 0, 1},   {100, 1, 1},   {102, 0, 1},  {2450, 1, 2}, {2499, 0, 2},    {2550, 1, 2},
               {32767, 0, 0}, {32800, 1, 1}, {124950, 1, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(pageBreaks(PageCheck::A, c.count), c.a);
    EXPECT_EQ(pageBreaks(PageCheck::B, c.count), c.b);
  }
}

// Shipment references after the placeholder, in table order.
std::vector<std::string> sortedReferences(const std::vector<ShipmentRecord>& shipments, ReportOrder order) {
  // The table gets a blank entry 0, the placeholder at 1 and the shipments from 2 on, so the count
  // is one less than the table's size.
  ReportTestApp t;
  App& app = t.app();
  app.shipmentTable.assign(1, ShipmentRecord{});
  ShipmentRecord placeholder;
  placeholder.setRecordNumber(1);
  app.shipmentTable.push_back(placeholder);
  app.shipmentTable.insert(app.shipmentTable.end(), shipments.begin(), shipments.end());
  app.shipmentCount = std::int16_t(app.shipmentTable.size() - 1);
  sortShipments(app, order);
  // The sort must leave position 1 alone, whatever the references or destinations of the others
  // are.
  EXPECT_EQ(app.shipmentTable[1], placeholder);
  std::vector<std::string> refs;
  for (int i = 2; i <= app.shipmentCount; ++i) {
    const std::string r = app.shipmentTable[std::size_t(i)].reference();
    // The length 2 is needed, or the set of characters would end before its zero byte. For a
    // reference of nothing but fill, the search returns npos, and adding 1 wraps to 0, which gives
    // an empty text.
    refs.push_back(r.substr(0, r.find_last_not_of(std::string(" \0", 2)) + 1));
  }
  return refs;
}

// Stored destinations are compared byte by byte, so capitals come before small letters: PORTLAND,
// Portland, Salem, portland. The byte 0x84 must rank above "z" (0x7A); as a signed char it would
// be negative and come first. References are folded and lose trailing spaces only, so "ab" filled
// with zero bytes is still 17 long and follows the trimmed "AB".
TEST(SortShipments, OrdersByDestinationAsStoredOrByReferenceFolded) {
  const auto ByDestination = ReportOrder::ByDestination, ByReference = ReportOrder::ByReference;
  struct Case {
    const char* what;
    ReportOrder order;
    std::vector<ShipmentRecord> shipments;
    std::vector<std::string> references;
  } cases[] = {
      {"destination case counts",
       ByDestination,
       {shipment(2, "lower", "portland", 1, 1, ""), shipment(3, "upper", "PORTLAND", 1, 1, ""),
        shipment(4, "capital", "Portland", 1, 1, ""), shipment(5, "salem", "Salem", 1, 1, "")},
       {"upper", "capital", "salem", "lower"}},
      {"destination fill counts: zero before space",
       ByDestination,
       {shipment(2, "spaces", "Oslo", 1, 1, "", ' '), shipment(3, "zeros", "Oslo", 1, 1, "")},
       {"zeros", "spaces"}},
      {"destination all 17 characters",
       ByDestination,
       {shipment(2, "east", "Portland East", 1, 1, ""), shipment(3, "plain", "Portland", 1, 1, "")},
       {"plain", "east"}},
      {"codes compared unsigned, all 17 characters",
       ByDestination,
       {shipment(2, "umlaut", "\x84rhus", 1, 1, ""), shipment(3, "q", "ABCDEFGHIJKLMNOPQ", 1, 1, ""),
        shipment(4, "z", "zzz", 1, 1, ""), shipment(5, "a", "ABCDEFGHIJKLMNOPA", 1, 1, "")},
       {"a", "q", "z", "umlaut"}},
      {"reference case ignored",
       ByReference,
       {shipment(2, "b-7", "X", 1, 1, ""), shipment(3, "C-1", "X", 1, 1, ""), shipment(4, "A-2", "X", 1, 1, "")},
       {"A-2", "b-7", "C-1"}},
      {"references equal but for case and trailing spaces are never exchanged",
       ByReference,
       {shipment(2, "X-1", "B", 1, 1, "", ' '), shipment(3, "x-1   ", "A", 1, 1, "", ' ')},
       {"X-1", "x-1"}},
      {"the same, the other way round",
       ByReference,
       {shipment(2, "x-1   ", "A", 1, 1, "", ' '), shipment(3, "X-1", "B", 1, 1, "", ' ')},
       {"x-1", "X-1"}},
      {"zero fill is not trimmed",
       ByReference,
       {shipment(2, "ab", "X", 1, 1, ""), shipment(3, "AB", "X", 1, 1, "", ' ')},
       {"AB", "ab"}},
      // Trimmed to nothing, it sorts before the placeholder, which must still
      // be the position the report skips.
      {"a reference of spaces only",
       ByReference,
       {shipment(2, "m", "X", 1, 1, ""), shipment(3, "", "X", 1, 1, "", ' ')},
       {"", "m"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sortedReferences(c.shipments, c.order), c.references);
  }
}

// 33000 lines are more than a signed 16-bit number can hold, and at 50 to a page they give 660
// breaks. The last break opens page 661, and the form feed that ends the output brings the feeds
// to 661 as well.
TEST(WriteShipmentReport, RunsPastThe16BitLineCountWithAPageEveryFiftyLines) {
  ReportTestApp t;
  App& app = t.app();
  const int shipments = 11000;  // three counted lines each: 33000 lines
  app.carrierCount = 1;
  app.carrierTable = {CarrierRecord{}, carrier(1, "Any", "Oslo", 0, 100, 1, 1, 1)};
  app.shipmentTable.assign(1, ShipmentRecord{});
  // One entry more than the shipments to be printed, because entry 1 is the placeholder's position
  // and the report skips it. The entries differ only in their number, and the single carrier fits
  // their destination and weight, so they take equally many lines.
  for (int i = 1; i <= shipments + 1; ++i) app.shipmentTable.push_back(shipment(i, "R", "Oslo", 5, 1, ""));
  app.shipmentCount = std::int16_t(shipments + 1);
  writeShipmentReport(app, ReportOrder::ByDestination);
  const std::string out = t.printed();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 661);
  // Searching from the end finds the heading of the last page, whose number must not have wrapped
  // or stopped along the way.
  const std::size_t lastPage = out.rfind("Page");
  ASSERT_NE(lastPage, std::string::npos);
  EXPECT_EQ(out.substr(lastPage, 11), "Page 661 \r\n");
  EXPECT_EQ(out.substr(out.size() - 3), "\f\r\n");
}

}  // namespace
}  // namespace tarvik::testing
