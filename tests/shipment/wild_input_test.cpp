// Wild input to the shipment screens: numbers typed that are no sensible
// weight or factor, files holding NaN, infinities and record numbers that
// lie, the largest counts, and a temporary file that cannot be used. Each
// ends in a stored value, a result, or the failure path, with nothing
// stored lost.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "console/conversions.h"
#include "console/shot.h"
#include "report_test_app.h"
#include "shipment/rate_quote.h"
#include "shipment/shipment_report.h"
#include "shipment/shipment_screens.h"
#include "shipment/shipment_world.h"
#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

const ShipmentRecord kPlaceholder = shipment(1, "", "", 0, 0, "");

// Same bits, so that NaN compares as itself.
bool sameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

TEST(WildInput, TypedWeightsAndFactors) {
  const struct {
    const char* weightKeys;  // typed over "0    "
    const char* factorKeys;  // typed into the emptied field
    float weight, factor;
    const char* factorShown;  // row 18 from column 52
  } cases[] = {
      {"1e30", "1e30", 1e30f, 1e30f, "%1000000015047466219876688855040.000"},
      {"-5", "-5", -5, -5, "-5.000"},
      {"&HFFF", "&HFFFFFFFF", 4095, -1, "-1.000"},  // the field keeps six: &HFFFF
      {"1e39", "1e39", 0, 1, " 1.000"},              // beyond single precision: 0
      {"1e-50", "1e-99", 0, 1, " 1.000"},
      {"NaN", "inf", 0, 1, " 1.000"},
      {"-inf", "-NaN", 0, 1, " 1.000"},
      {"1e38", "-3e38", 1e38f, -3e38f, "%-300000000549775575777803994281145270272.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weightKeys);
    ShipmentWorld world;
    world.writeFile("Ship0320.DAT", fileOf(std::vector{kPlaceholder}));
    App& app = world.start(std::string("R-1<Enter><Enter>") + c.weightKeys + "<Enter><Del><Del><Del><Del><Del><Del>" + c.factorKeys +
                           "<Enter><Enter>");
    app.formMode = kAddForm;
    ++app.shipmentCount;
    enterShipment(app);
    EXPECT_TRUE(sameFloat(app.currentShipment.weight(), c.weight)) << app.currentShipment.weight();
    EXPECT_TRUE(sameFloat(app.currentShipment.factor(), c.factor)) << app.currentShipment.factor();
    EXPECT_EQ(recordOf(world.readFile("Ship0320.DAT"), 2), fileOf(std::vector{app.currentShipment}));
    const ScreenText text = readScreenText(app.con.screen());
    const std::string shown = text.lines[17].substr(51) + (std::string(c.factorShown).size() > 29 ? text.lines[18] : "");
    EXPECT_EQ(shown.substr(0, std::string(c.factorShown).size()), c.factorShown);
  }
}

// The edit form writes the chosen record back where its number says. A
// number that names no record, or another record, is refused on the failure
// path before anything is written.
TEST(WildInput, EditedRecordWithAWildNumber) {
  const struct {
    const char* what;
    float number;       // stored in the record that "AB-3" completes to
    const char* keys;   // typed into the edit form's reference field
    bool refused;
  } cases[] = {
      {"its own position", 3, "AB-3", false},
      {"NaN", kNaN, "AB-3", true},
      {"infinity", kInf, "AB-3", true},
      {"zero", 0, "AB-3", true},
      {"negative", -3, "AB-3", true},
      {"beyond the file", 1e9f, "AB-3", true},
      {"beyond the count", 5, "AB-3", true},
      {"another record's position", 2, "AB-3", true},
      {"the placeholder's position", 1, "AB-3", true},
      // Left at once, the last record is edited; its number is put right
      // before it is read.
      {"the last record, NaN", kNaN, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShipmentWorld world;
    std::vector<ShipmentRecord> records = {kPlaceholder, shipment(2, "AB-100", "Lake", 5, 1, "two"),
                                           shipment(3, "AB-300", "Abbey", 7, 2, "three"),
                                           shipment(4, "AB-400", "Oslo", 9, 3, "four")};
    (std::string(c.keys).empty() ? records[3] : records[2]).setRecordNumber(c.number);
    world.writeFile("Ship0320.DAT", fileOf(records));
    App& app = world.start(std::string(c.keys) + "<Enter><Enter>8<Enter><Enter><Enter>");
    app.formMode = kEditForm;
    if (c.refused) {
      try {
        enterShipment(app);
        ADD_FAILURE() << "not refused";
      } catch (const SystemError& e) {
        EXPECT_EQ(e.number, kBadRecordNumber);
      }
      EXPECT_EQ(world.readFile("Ship0320.DAT"), fileOf(records));
    } else {
      enterShipment(app);
      const int edited = std::string(c.keys).empty() ? 4 : 3;
      ShipmentRecord expected = records[std::size_t(edited - 1)];
      expected.setRecordNumber(float(edited));
      expected.setWeight(8);
      records[std::size_t(edited - 1)] = expected;
      EXPECT_EQ(world.readFile("Ship0320.DAT"), fileOf(records));
    }
  }
}

TEST(WildInput, CarriersAndShipmentsHoldingNaNAndInfinities) {
  ReportTestApp t;
  App& app = t.app();
  const std::vector<CarrierRecord> carriers = {
      carrier(1, "NaN band", "Oslo", kNaN, 100, 2, 1, 1),
      carrier(2, "Open band", "Oslo", 0, kInf, kNaN, kInf, 1),
      carrier(3, "Everything", "Oslo", -kInf, kInf, kInf, kNaN, 0),  // freight inf * 0: NaN
      carrier(4, "Plain", "Oslo", 0, 10, 3, 1, 1),
  };
  app.carrierCount = std::int16_t(carriers.size());
  app.carrierTable.assign(1, CarrierRecord{});
  app.carrierTable.insert(app.carrierTable.end(), carriers.begin(), carriers.end());

  const struct {
    float weight;
    int matches;
  } cases[] = {{5, 3}, {kNaN, 0}, {kInf, 2}, {-kInf, 1}, {1e30f, 2}, {-0.0f, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weight);
    EXPECT_EQ(findMatchingCarriers(app, padded("Oslo", 17), c.weight).matchCount, c.matches);
  }

  // The ranking ends and keeps every carrier.
  rankCarriersByFreight(app);
  std::vector<std::string> names;
  for (int i = 1; i <= app.carrierCount; ++i) names.push_back(app.carrierTable[std::size_t(i)].carrierName());
  std::vector<std::string> expected;
  for (const CarrierRecord& r : carriers) expected.push_back(r.carrierName());
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);

  // Figures that are no numbers are shown in the overflow form.
  app.carrierTable.assign(1, CarrierRecord{});
  app.carrierTable.insert(app.carrierTable.end(), carriers.begin(), carriers.end());
  t.con().clearScreen();
  showQuoteResults(app, QuoteResult{2, {2, 3, 0}});
  const ScreenText text = readScreenText(t.con().screen());
  EXPECT_EQ(text.lines[18].substr(31, 19), padded("$%NaN", 14, ' ') + "$%Inf");
  EXPECT_EQ(text.lines[19].substr(31, 19), padded("$%NaN", 14, ' ') + "$%NaN");

  // The printed report, with a shipment of every kind of weight.
  app.shipmentTable = {ShipmentRecord{}, kPlaceholder, shipment(2, "W-NaN", "Oslo", kNaN, kInf, "")};
  app.shipmentTable[2].setRecordNumber(kNaN);
  app.shipmentCount = 2;
  sortShipments(app, ReportOrder::ByReference);
  writeShipmentReport(app, ReportOrder::ByReference);
  const std::string out = t.printed();
  EXPECT_NE(out.find(padded("W-NaN", 17) + padded("Oslo", 17) + std::string(7, ' ') + " NaN  %Inf"), std::string::npos)
      << out;
  EXPECT_NE(out.find("-- No Match Found --"), std::string::npos);
}

// 32767 carriers of one destination: the list has one entry, and a quote
// counts every one of them without overflowing its count.
TEST(WildInput, TheLargestCarrierFile) {
  ShipmentWorld world;
  std::string bytes;
  for (int i = 1; i <= 32767; ++i)
    bytes += fileOf(std::vector{carrier(i, "C" + std::to_string(i), i % 2 ? "Oslo" : "OSLO", 0, 100,
                                        float(32767 - i), 1, 1)});
  world.writeFile("Tarvik.DAT", bytes);
  App& app = world.start();
  ASSERT_EQ(app.carrierCount, 32767);
  buildDestinationList(app);
  EXPECT_EQ(app.destinationCount, 1);
  loadTables(app);
  rankCarriersByFreight(app);
  const QuoteResult result = findMatchingCarriers(app, padded("oslo", 17), 50);
  EXPECT_EQ(result.matchCount, 32767);
  EXPECT_EQ(app.carrierTable[std::size_t(result.match[0])].carrierName(), padded("C32767", 21));
}

// "tempfile.$_$" in the way: a directory stops the rewrite before anything
// is changed; a read-only file is replaced.
TEST(WildInput, TemporaryFileInTheWay) {
  const struct {
    const char* what;
    bool directory;
  } cases[] = {{"a directory", true}, {"a read-only file", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShipmentWorld world;
    const std::vector<ShipmentRecord> records = {kPlaceholder, shipment(2, "AB-100", "Lake", 5, 1, ""),
                                                 shipment(3, "AB-200", "Lake", 6, 1, "")};
    world.writeFile("Ship0320.DAT", fileOf(records));
    if (c.directory) {
      std::filesystem::create_directory("tempfile.$_$");
      std::filesystem::create_directory("tempfile.$_$/inside");
    } else {
      world.writeFile("tempfile.$_$", "old bytes");
      ::chmod("tempfile.$_$", 0444);
    }
    App& app = world.start();
    loadTables(app);
    app.fromReference = app.toReference = padded("AB-100", 17);
    if (c.directory) {
      try {
        deleteShipmentRange(app);
        ADD_FAILURE() << "not refused";
      } catch (const SystemError& e) {
        EXPECT_EQ(e.number, kPathFileAccessError);
      }
      EXPECT_EQ(world.readFile("Ship0320.DAT"), fileOf(records));
      EXPECT_EQ(app.shipmentCount, 3);
      for (int i = 1; i <= 3; ++i) EXPECT_EQ(app.shipmentTable[std::size_t(i)], records[std::size_t(i - 1)]);
    } else {
      deleteShipmentRange(app);
      ShipmentRecord moved = records[2];
      moved.setRecordNumber(2);
      EXPECT_EQ(world.readFile("Ship0320.DAT"), fileOf(std::vector{records[0], moved}));
      EXPECT_FALSE(world.exists("tempfile.$_$"));
    }
  }
}

// Abandoned records are cut from the file when the add form opens, through
// the temporary file; a directory in its way stops that with the file whole.
TEST(WildInput, AbandonedRecordsWithTheTemporaryFileADirectory) {
  ShipmentWorld world;
  const std::vector<ShipmentRecord> records = {kPlaceholder, shipment(2, "AB-100", "Lake", 5, 1, ""),
                                               shipment(3, "ABANDONED", "", 0, 0, "")};
  world.writeFile("Ship0320.DAT", fileOf(records));
  std::filesystem::create_directory("tempfile.$_$");
  std::filesystem::create_directory("tempfile.$_$/inside");
  App& app = world.start("<Esc>");
  app.shipmentCount = 2;
  try {
    AddShipments(app);
    ADD_FAILURE() << "not refused";
  } catch (const SystemError& e) {
    EXPECT_EQ(e.number, kPathFileAccessError);
  }
  EXPECT_EQ(world.readFile("Ship0320.DAT"), fileOf(records));
}

// After a deletion took the placeholder away, record 1 is a shipment: the
// report prints it.
TEST(WildInput, ReportWithoutAPlaceholderPrintsEveryShipment) {
  const ReportOrder orders[] = {ReportOrder::ByDestination, ReportOrder::ByReference};
  for (ReportOrder order : orders) {
    ReportTestApp t;
    App& app = t.app();
    app.shipmentTable = {ShipmentRecord{}, shipment(1, "B-2", "Salem", 5, 1, ""), shipment(2, "A-1", "Oslo", 5, 1, "")};
    app.shipmentCount = 2;
    sortShipments(app, order);
    EXPECT_EQ(app.shipmentTable[1].reference(), padded("A-1", 17));
    writeShipmentReport(app, order);
    const std::string out = t.printed();
    const std::size_t a = out.find(padded("A-1", 17)), b = out.find(padded("B-2", 17));
    EXPECT_NE(a, std::string::npos);
    EXPECT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
  }
}

}  // namespace
}  // namespace tarvik::testing
