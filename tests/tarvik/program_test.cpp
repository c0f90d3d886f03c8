// Start-up: the data files opened (created when missing), the counts taken
// from their lengths as 16-bit integers, the tables sized from the counts.
#include "tarvik/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "temp_folder.h"
#include "console/headless/headless_backend.h"

namespace tarvik {
namespace {

using testing::InsideFolder;
using testing::TempFolder;

struct Bench {
  HeadlessBackend backend{HeadlessSettings{}};
  Console con{backend, "/dev/null"};
  App app{con};
};

struct Lengths {
  std::uintmax_t carriers, shipments, destinations;  // bytes; ~0 for a missing file
};
constexpr std::uintmax_t kMissing = ~std::uintmax_t(0);

void makeFile(const TempFolder& dir, const std::string& name, std::uintmax_t length) {
  if (length == kMissing) return;
  dir.write(name, "");
  std::filesystem::resize_file(dir / name, length);  // sparse: cheap even when long
}

TEST(StartUp, CountsComeFromTheFileLengthsAndTheTablesHoldAHundredMore) {
  const struct {
    const char* what;
    Lengths lengths;
    int carriers, shipments, destinations;
  } cases[] = {
      {"first run: every file missing", {kMissing, kMissing, kMissing}, 0, 0, 0},
      {"a carrier file of 130 bytes; the last 2 are ignored", {130, 0, 0}, 2, 0, 0},
      {"a leftover destination list counts 32-byte entries", {0, 0, 100}, 0, 0, 3},
      {"shipments in 64-byte records", {64, 64 * 5 + 63, kMissing}, 1, 5, 0},
      {"the largest counts a 16-bit integer holds", {32767 * 64 + 63, 32767 * 64, 32767 * 32 + 31}, 32767,
       32767, 32767},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    makeFile(dir, kCarrierFileName, c.lengths.carriers);
    makeFile(dir, kShipmentFileName, c.lengths.shipments);
    makeFile(dir, kDestinationFileName, c.lengths.destinations);
    Bench b;
    {
      InsideFolder inside(dir);
      startUp(b.app);
    }
    EXPECT_EQ(b.app.carrierCount, c.carriers);
    EXPECT_EQ(b.app.shipmentCount, c.shipments);
    EXPECT_EQ(b.app.destinationCount, c.destinations);
    // Entries 1 to count + 100, all zero (index 0 is unused).
    EXPECT_EQ(b.app.carrierTable.size(), std::size_t(c.carriers) + 101);
    EXPECT_EQ(b.app.shipmentTable.size(), std::size_t(c.shipments) + 101);
    EXPECT_EQ(b.app.destinationTable.size(), std::size_t(c.destinations) + 101);
    auto zero = [](const auto& table) {
      return std::all_of(table.begin(), table.end(), [](const auto& r) {
        return std::all_of(r.bytes.begin(), r.bytes.end(), [](std::uint8_t v) { return v == 0; });
      });
    };
    EXPECT_TRUE(zero(b.app.carrierTable));
    EXPECT_TRUE(zero(b.app.shipmentTable));
    EXPECT_TRUE(zero(b.app.destinationTable));
    // The files are open under their numbers, and left as they were.
    EXPECT_TRUE(b.con.files().isOpen(kCarrierFile));
    EXPECT_TRUE(b.con.files().isOpen(kShipmentFile));
    EXPECT_TRUE(b.con.files().isOpen(kDestinationFile));
    EXPECT_FALSE(b.con.files().isOpen(kTempFile));
    auto length = [&](const char* name, std::uintmax_t given) {
      EXPECT_EQ(std::filesystem::file_size(dir / name), given == kMissing ? 0 : given) << name;
    };
    length(kCarrierFileName, c.lengths.carriers);
    length(kShipmentFileName, c.lengths.shipments);
    length(kDestinationFileName, c.lengths.destinations);
    EXPECT_EQ(b.app.formMode, kNoForm);
    EXPECT_EQ(b.con.screen().palette()[0], (Rgb6{0, 42, 0}));
    EXPECT_EQ(b.con.screen().color(), 1);
  }
}

TEST(StartUp, AFileTooLongForItsCountIsAnOverflow) {
  const struct {
    const char* what;
    Lengths lengths;
  } cases[] = {
      {"carriers", {32768 * 64, 0, 0}},
      {"shipments", {0, 32768 * 64, 0}},
      {"carriers: a count that a cut to 16 bits would make 0", {65536 * 64, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    makeFile(dir, kCarrierFileName, c.lengths.carriers);
    makeFile(dir, kShipmentFileName, c.lengths.shipments);
    makeFile(dir, kDestinationFileName, c.lengths.destinations);
    Bench b;
    InsideFolder inside(dir);
    try {
      startUp(b.app);
      ADD_FAILURE() << "no failure";
    } catch (const SystemError& e) {
      EXPECT_EQ(e.number, kOverflow);
    }
    EXPECT_EQ(std::filesystem::file_size(kCarrierFileName), c.lengths.carriers);
    EXPECT_EQ(std::filesystem::file_size(kShipmentFileName), c.lengths.shipments);
    EXPECT_EQ(std::filesystem::file_size(kDestinationFileName), c.lengths.destinations);
  }
}

// The destination list is rebuilt from the carriers before it is used, so a
// leftover list too long for its count (a run with 16384 carriers or more
// that did not end through ESC) must not keep the program from starting.
TEST(StartUp, ALeftoverDestinationListTooLongForItsCountStartsEmpty) {
  TempFolder dir;
  makeFile(dir, kCarrierFileName, 64);
  makeFile(dir, kDestinationFileName, 32768 * 32);
  Bench b;
  InsideFolder inside(dir);
  startUp(b.app);
  EXPECT_EQ(b.app.carrierCount, 1);
  EXPECT_EQ(b.app.destinationCount, 0);
  EXPECT_EQ(std::filesystem::file_size(kDestinationFileName), 0u);
  EXPECT_EQ(std::filesystem::file_size(kCarrierFileName), 64u);
}

}  // namespace
}  // namespace tarvik
