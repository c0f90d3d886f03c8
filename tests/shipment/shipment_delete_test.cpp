// Deleting shipments by a reference range: which records go, how the rest
// are renumbered, and that the old file survives a crash during the rewrite.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>

#include "shipment/shipment_screens.h"
#include "shipment/shipment_world.h"
#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

const std::string kPlaceholder(17, '\0');

// Position 1 the placeholder, then these references, numbered by position.
std::vector<ShipmentRecord> shipmentsOf(const std::vector<std::string>& references) {
  std::vector<ShipmentRecord> records{shipment(1, "", "", 0, 0, "")};
  for (std::size_t i = 0; i < references.size(); ++i)
    records.push_back(shipment(int(i + 2), references[i], "Lake", float(i + 1), 1, "c" + std::to_string(i)));
  return records;
}

// The records whose reference is not in `dropped`, renumbered from 1.
std::vector<ShipmentRecord> keptOf(const std::vector<ShipmentRecord>& records,
                                   const std::vector<std::string>& dropped) {
  std::vector<ShipmentRecord> kept;
  for (ShipmentRecord r : records) {
    bool drop = false;
    for (const std::string& d : dropped) drop |= r.reference() == d;
    if (drop) continue;
    r.setRecordNumber(float(kept.size() + 1));
    kept.push_back(r);
  }
  return kept;
}

std::string refOf(const std::string& text, char pad = '\0') { return padded(text, 17, pad); }

TEST(DeleteShipmentRange, DropsEveryReferenceBetweenTheBounds) {
  const std::vector<std::string> references = {refOf("AB-100"), refOf("ab-150"), refOf("AB-200"), refOf("Ab-150", ' '),
                                               refOf("CD-300")};
  using Ranges = std::vector<std::pair<std::string, std::string>>;
  const struct {
    const char* what;
    Ranges ranges;  // From and To of each deletion, in turn
    std::vector<std::string> dropped;
  } cases[] = {
      {"letter case and trailing spaces ignored",
       {{refOf("AB-100"), refOf("ab-150")}},
       {refOf("AB-100"), refOf("ab-150"), refOf("Ab-150", ' ')}},
      {"zero bytes are not trimmed", {{refOf("Ab-150", ' '), refOf("Ab-150", ' ')}}, {refOf("Ab-150", ' ')}},
      {"From above To", {{refOf("CD-300"), refOf("AB-100")}}, {}},
      {"the placeholder's zero reference sorts first",
       {{kPlaceholder, refOf("AB-100")}},
       {kPlaceholder, refOf("AB-100")}},
      {"above the placeholder",
       {{refOf("AB-100"), refOf("CD-300")}},
       {refOf("AB-100"), refOf("ab-150"), refOf("AB-200"), refOf("Ab-150", ' '), refOf("CD-300")}},
      {"two ranges in one visit",
       {{refOf("CD-300"), refOf("CD-300")}, {refOf("AB-100"), refOf("AB-100")}},
       {refOf("CD-300"), refOf("AB-100")}},
      {"everything",
       {{kPlaceholder, refOf("CD-300")}},
       {kPlaceholder, refOf("AB-100"), refOf("ab-150"), refOf("AB-200"), refOf("Ab-150", ' '), refOf("CD-300")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShipmentWorld world;
    std::vector<ShipmentRecord> records = shipmentsOf(references);
    records[3].setRecordNumber(9);  // a wrong number is put right by any rewrite
    records[4].setRecordNumber(std::numeric_limits<float>::quiet_NaN());
    world.writeFile("Ship0320.DAT", fileOf(records));
    // Left by an interrupted run: none of it may reach the new file.
    world.writeFile("tempfile.$_$",
                    fileOf(shipmentsOf({refOf("OLD-1"), refOf("OLD-2"), refOf("OLD-3"), refOf("OLD-4"), refOf("OLD-5"),
                                        refOf("OLD-6"), refOf("OLD-7"), refOf("OLD-8")})));
    App& app = world.start();
    loadTables(app);
    for (const auto& [from, to] : c.ranges) {
      app.fromReference = from;
      app.toReference = to;
      deleteShipmentRange(app);
    }
    const std::vector<ShipmentRecord> kept = keptOf(records, c.dropped);
    EXPECT_EQ(world.readFile("Ship0320.DAT"), fileOf(kept));
    EXPECT_FALSE(world.exists("tempfile.$_$"));
    ASSERT_EQ(app.shipmentCount, int(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(app.shipmentTable[i + 1], kept[i]) << "entry " << i + 1;
    // The new file is open again as the shipment file.
    ShipmentRecord probe;
    probe.setRecordNumber(5);
    app.con.files().write(kShipmentFile, 40, probe.bytes.data(), 4);
    EXPECT_EQ(world.readFile("Ship0320.DAT").size(), 39u * 64 + 4);
  }
}

TEST(DeleteShipmentRange, WorksOnMoreShipmentsThanTheTableStartedWith) {
  ShipmentWorld world;
  App& app = world.start();  // an empty shipment file: the table starts with 100 entries
  std::vector<std::string> references;
  for (int i = 0; i < 299; ++i) references.push_back(refOf("R-" + std::to_string(1000 + i)));
  const std::vector<ShipmentRecord> records = shipmentsOf(references);
  for (std::size_t i = 0; i < records.size(); ++i)
    app.con.files().write(kShipmentFile, std::int64_t(i + 1), records[i].bytes.data(), 64);
  app.shipmentCount = std::int16_t(records.size());
  loadTables(app);
  app.fromReference = refOf("R-1100");
  app.toReference = refOf("R-1249");
  deleteShipmentRange(app);
  std::vector<std::string> dropped(references.begin() + 100, references.begin() + 250);
  EXPECT_EQ(world.readFile("Ship0320.DAT"), fileOf(keptOf(records, dropped)));
  EXPECT_EQ(app.shipmentCount, 150);
}

TEST(DeleteShipmentRange, CrashBeforeTheRenameLeavesTheOldFileWhole) {
  ShipmentWorld world;
  const std::vector<ShipmentRecord> records = shipmentsOf({refOf("AB-100"), refOf("AB-200"), refOf("AB-300")});
  world.writeFile("Ship0320.DAT", fileOf(records));
  App& app = world.start();
  loadTables(app);
  app.fromReference = refOf("AB-200");
  app.toReference = refOf("AB-200");

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    app.con.files().beforeReplace = [] { ::_exit(0); };
    deleteShipmentRange(app);
    ::_exit(1);  // the rewrite went past the point of the crash
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(world.readFile("Ship0320.DAT"), fileOf(records));
  EXPECT_EQ(world.readFile("tempfile.$_$"), fileOf(keptOf(records, {refOf("AB-200")})));

  // The next deletion starts its temporary file afresh.
  deleteShipmentRange(app);
  EXPECT_EQ(world.readFile("Ship0320.DAT"), fileOf(keptOf(records, {refOf("AB-200")})));
}

}  // namespace
}  // namespace tarvik::testing
