// Deleting shipments by a reference range: which records go, how the rest
// are renumbered, and that the old file survives a crash during the rewrite.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
std::vector<ShipmentRecord> keptOf(const std::vector<ShipmentRecord>& records, const std::vector<std::string>& dropped) {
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

std::string ref(const std::string& text, char pad = '\0') { return padded(text, 17, pad); }

TEST(DeleteShipmentRange, DropsEveryReferenceBetweenTheBounds) {
  const std::vector<std::string> references = {ref("AB-100"), ref("ab-150"), ref("AB-200"), ref("Ab-150", ' '),
                                               ref("CD-300")};
  using Ranges = std::vector<std::pair<std::string, std::string>>;
  const struct {
    const char* what;
    Ranges ranges;  // From and To of each deletion, in turn
    std::vector<std::string> dropped;
  } cases[] = {
      {"letter case and trailing spaces ignored", {{ref("AB-100"), ref("ab-150")}},
       {ref("AB-100"), ref("ab-150"), ref("Ab-150", ' ')}},
      {"zero bytes are not trimmed", {{ref("Ab-150", ' '), ref("Ab-150", ' ')}}, {ref("Ab-150", ' ')}},
      {"From above To", {{ref("CD-300"), ref("AB-100")}}, {}},
      {"the placeholder's zero reference sorts first", {{kPlaceholder, ref("AB-100")}},
       {kPlaceholder, ref("AB-100")}},
      {"above the placeholder", {{ref("AB-100"), ref("CD-300")}},
       {ref("AB-100"), ref("ab-150"), ref("AB-200"), ref("Ab-150", ' '), ref("CD-300")}},
      {"two ranges in one visit", {{ref("CD-300"), ref("CD-300")}, {ref("AB-100"), ref("AB-100")}},
       {ref("CD-300"), ref("AB-100")}},
      {"everything", {{kPlaceholder, ref("CD-300")}},
       {kPlaceholder, ref("AB-100"), ref("ab-150"), ref("AB-200"), ref("Ab-150", ' '), ref("CD-300")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShipmentWorld world;
    std::vector<ShipmentRecord> records = shipmentsOf(references);
    records[3].setRecordNumber(9);  // a wrong number is put right by any rewrite
    world.writeFile("Ship0320.DAT", fileOf(records));
    // Left by an interrupted run: none of it may reach the new file.
    world.writeFile("tempfile.$_$", fileOf(shipmentsOf({ref("OLD-1"), ref("OLD-2"), ref("OLD-3"), ref("OLD-4"),
                                                        ref("OLD-5"), ref("OLD-6"), ref("OLD-7"), ref("OLD-8")})));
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

TEST(DeleteShipmentRange, CrashBeforeTheRenameLeavesTheOldFileWhole) {
  ShipmentWorld world;
  const std::vector<ShipmentRecord> records = shipmentsOf({ref("AB-100"), ref("AB-200"), ref("AB-300")});
  world.writeFile("Ship0320.DAT", fileOf(records));
  App& app = world.start();
  loadTables(app);
  app.fromReference = ref("AB-200");
  app.toReference = ref("AB-200");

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
  EXPECT_EQ(world.readFile("tempfile.$_$"), fileOf(keptOf(records, {ref("AB-200")})));

  // The next deletion starts its temporary file afresh.
  deleteShipmentRange(app);
  EXPECT_EQ(world.readFile("Ship0320.DAT"), fileOf(keptOf(records, {ref("AB-200")})));
}

}  // namespace
}  // namespace tarvik::testing
