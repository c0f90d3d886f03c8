// The carrier table and file: loading, the rewrite through the temporary
// file (also when the program dies before the rename), deletion, sorting,
// and the numeric fields' texts and values.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include "app_fixture.h"
#include "tarvik/carrier_form.h"
#include "tarvik/carrier_table.h"
#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

std::vector<CarrierRecord> fiveCarriers() {
  std::vector<CarrierRecord> v;
  for (int i = 1; i <= 5; ++i)
    v.push_back(carrier(i, "C" + std::to_string(i), "D" + std::to_string(i), float(i), float(10 * i), 1.5f * i, 2, 1));
  return v;
}

std::string bytesOf(const CarrierRecord& r) { return std::string(reinterpret_cast<const char*>(r.bytes.data()), 64); }

TEST(CarrierTable, LoadCopiesTheRecordsWithReservedBytesZero) {
  AppFixture fx;
  std::vector<CarrierRecord> records = fiveCarriers();
  records.resize(3);
  std::string file = fileOf(records);
  file[62] = '\x55';
  file[64 + 63] = '\x66';
  fx.writeFile("Tarvik.DAT", file);
  fx.start();
  loadCarrierTable(fx.app);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(fx.app.carrierTable[i], records[i - 1]) << i;
  EXPECT_EQ(bytesOf(fx.app.currentCarrier), file.substr(128, 64));
}

TEST(CarrierTable, GrowsPastItsStartingCapacity) {
  AppFixture fx;
  fx.start();  // an empty file: room for 100 entries
  std::vector<CarrierRecord> records;
  for (int i = 1; i <= 250; ++i) records.push_back(carrier(i, "C" + std::to_string(i), "D", 0, 1, 1, 0, 1));
  for (int i = 1; i <= 250; ++i) fx.con.files().write(kCarrierFile, i, records[i - 1].bytes.data(), 64);
  fx.app.carrierCount = 250;
  loadCarrierTable(fx.app);
  ASSERT_GT(fx.app.carrierTable.size(), 250u);
  EXPECT_EQ(fx.app.carrierTable[250], records[249]);
  rewriteCarrierFile(fx.app);
  EXPECT_EQ(fx.readFile("Tarvik.DAT"), fileOf(records));
}

TEST(CarrierRewrite, EmptyTableEmptiesTheFileWithTwoTones) {
  AppFixture fx;
  fx.writeFile("Tarvik.DAT", fileOf(fiveCarriers()));
  fx.start();
  fx.app.carrierCount = 0;
  rewriteCarrierFile(fx.app);
  EXPECT_EQ(fx.readFile("Tarvik.DAT"), "");
  EXPECT_FALSE(fx.exists("tempfile.$_$"));
  EXPECT_EQ(fx.tones(), (std::vector<std::string>{"950 0.5", "950 0.5"}));
  EXPECT_EQ(fx.con.files().length(kCarrierFile), 0);  // file 1 is open on the new file
}

TEST(CarrierRewrite, DropsStrayBytesAndReplacesAnOldTemporaryFile) {
  AppFixture fx;
  const std::string records = fileOf(fiveCarriers());
  fx.writeFile("Tarvik.DAT", records + "\x01\x00\x80\x3f");  // an abandoned add's record number
  fx.writeFile("tempfile.$_$", std::string(1000, 'x'));
  fx.start();
  ASSERT_EQ(fx.app.carrierCount, 5);
  loadCarrierTable(fx.app);
  rewriteCarrierFile(fx.app);
  EXPECT_EQ(fx.readFile("Tarvik.DAT"), records);
  EXPECT_FALSE(fx.exists("tempfile.$_$"));
  EXPECT_EQ(fx.tones(), (std::vector<std::string>{"950 0.5"}));
  // File 1 now reads the new file.
  CarrierRecord r;
  fx.con.files().read(kCarrierFile, 5, r.bytes.data(), 64);
  EXPECT_EQ(r, fiveCarriers()[4]);
}

TEST(CarrierRewrite, BadRecordNumberStopsWithTheOldFileInPlace) {
  for (float bad : {0.0f, -3.0f, std::nanf(""), 1e30f, 6.0f, 1e9f, INFINITY}) {
    SCOPED_TRACE(bad);
    AppFixture fx;
    const std::string records = fileOf(fiveCarriers());
    fx.writeFile("Tarvik.DAT", records);
    fx.start();
    loadCarrierTable(fx.app);
    fx.app.carrierTable[3].setRecordNumber(bad);
    try {
      rewriteCarrierFile(fx.app);
      ADD_FAILURE() << "no failure";
    } catch (const SystemError& e) {
      EXPECT_EQ(e.number, kBadRecordNumber);
    }
    EXPECT_EQ(fx.readFile("Tarvik.DAT"), records);
  }
}

// The program dies between writing the temporary file and renaming it:
// "Tarvik.DAT" is still the old file, whole.
TEST(CarrierRewrite, CrashBeforeTheRenameKeepsTheOldFile) {
  AppFixture fx;
  const std::string old = fileOf(fiveCarriers());
  fx.writeFile("Tarvik.DAT", old);
  fx.start();
  loadCarrierTable(fx.app);
  deleteCarrier(fx.app, 2);
  EXPECT_EXIT(
      {
        fx.con.files().beforeReplace = [] { ::_exit(7); };
        rewriteCarrierFile(fx.app);
      },
      ::testing::ExitedWithCode(7), "");
  EXPECT_EQ(fx.readFile("Tarvik.DAT"), old);
  // The new file was complete on disk when the program died.
  EXPECT_EQ(fx.readFile("tempfile.$_$").size(), 4u * 64);
}

struct DeleteCase {
  const char* name;
  std::vector<int> deletions;
  std::vector<std::string> wantNames;  // by position, each carrying its position as number
};

TEST(DeleteCarrier, LastRecordTakesTheDeletedPlace) {
  const DeleteCase cases[] = {
      {"record 2", {2}, {"C1", "C5", "C3", "C4"}},
      {"record 2 twice", {2, 2}, {"C1", "C4", "C3"}},
      {"the last record", {5}, {"C1", "C2", "C3", "C4"}},
      {"record 1 then the last", {1, 4}, {"C5", "C2", "C3"}},
      {"all five", {1, 1, 1, 1, 1}, {}},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    AppFixture fx;
    fx.writeFile("Tarvik.DAT", fileOf(fiveCarriers()));
    fx.start();
    loadCarrierTable(fx.app);
    for (int k : c.deletions) deleteCarrier(fx.app, k);
    ASSERT_EQ(fx.app.carrierCount, int(c.wantNames.size()));
    std::vector<CarrierRecord> want;
    for (std::size_t i = 0; i < c.wantNames.size(); ++i) {
      CarrierRecord r = fiveCarriers()[std::size_t(c.wantNames[i][1] - '1')];
      r.setRecordNumber(float(i + 1));
      want.push_back(r);
      EXPECT_EQ(fx.app.carrierTable[i + 1], r) << "position " << i + 1;
    }
    rewriteCarrierFile(fx.app);
    EXPECT_EQ(fx.readFile("Tarvik.DAT"), fileOf(want));
  }
}

TEST(DeleteCarrier, PositionOutsideTheTableIsRefused) {
  AppFixture fx;
  fx.writeFile("Tarvik.DAT", fileOf(fiveCarriers()));
  fx.start();
  loadCarrierTable(fx.app);
  for (int k : {0, -1, 6}) EXPECT_THROW(deleteCarrier(fx.app, k), SystemError) << k;
  EXPECT_EQ(fx.app.carrierCount, 5);
}

struct SortCase {
  const char* name;
  CarrierSortKey key;
  std::vector<std::string> texts;  // carrier names or destinations of records 1, 2, ...
  char pad;
  std::vector<int> wantOrder;      // record numbers by position after the sort
};

TEST(SortCarrierTable, OrderTiesAndLetterCase) {
  const SortCase cases[] = {
      // Worked through the halving gaps: the gap of 2 moves record 4 ahead
      // of record 1, and equal keys are never exchanged after that.
      {"ties by name", CarrierSortKey::CarrierName, {"B", "C", "A", "B"}, '\0', {3, 4, 1, 2}},
      {"upper case before lower case", CarrierSortKey::CarrierName, {"alpha", "Bravo", "charlie", "Delta"}, '\0',
       {2, 4, 1, 3}},
      {"a name beginning with B before one with a", CarrierSortKey::CarrierName, {"apex", "Bolt"}, ' ', {2, 1}},
      // Worked through: the gap of 2 carries the second Bergen (record 5)
      // ahead of the first, where it stays.
      {"destination key", CarrierSortKey::Destination, {"Oslofjord", "Bergen", "Oslo", "Arendal", "Bergen"}, '\0',
       {4, 5, 2, 3, 1}},
      {"one record", CarrierSortKey::Destination, {"X"}, '\0', {1}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CarrierRecord> records;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      const int n = int(i) + 1;
      const bool byName = c.key == CarrierSortKey::CarrierName;
      // The other key runs the opposite way, so sorting by the wrong field shows.
      const std::string other(1, char('z' - i));
      records.push_back(carrier(n, byName ? c.texts[i] : other, byName ? other : c.texts[i], 0, 1, 1, 0, 1, c.pad));
    }
    AppFixture fx;
    fx.writeFile("Tarvik.DAT", fileOf(records));
    fx.start();
    loadCarrierTable(fx.app);
    sortCarrierTable(fx.app, c.key);
    std::vector<int> order;
    for (int i = 1; i <= fx.app.carrierCount; ++i) order.push_back(int(fx.app.carrierTable[i].recordNumber()));
    EXPECT_EQ(order, c.wantOrder);
    // The file keeps its order: record n is still record number n.
    EXPECT_EQ(fx.readFile("Tarvik.DAT"), fileOf(records));
    EXPECT_EQ(fx.tones(), (std::vector<std::string>{"950 0.5"}));
  }
}

// Padding takes part in the key: zero bytes sort before spaces.
TEST(SortCarrierTable, PaddingIsPartOfTheKey) {
  const std::vector<CarrierRecord> records = {carrier(1, "Oslo", "x", 0, 1, 1, 0, 1, ' '),
                                              carrier(2, "Oslo", "x", 0, 1, 1, 0, 1, '\0'),
                                              carrier(3, "Oslo A", "x", 0, 1, 1, 0, 1, '\0')};
  AppFixture fx;
  fx.writeFile("Tarvik.DAT", fileOf(records));
  fx.start();
  loadCarrierTable(fx.app);
  sortCarrierTable(fx.app, CarrierSortKey::CarrierName);
  EXPECT_EQ(fx.app.carrierTable[1].recordNumber(), 2);
  EXPECT_EQ(fx.app.carrierTable[2].recordNumber(), 1);
  EXPECT_EQ(fx.app.carrierTable[3].recordNumber(), 3);
}

TEST(CarrierForm, NumericFieldTexts) {
  using F = NumericField;
  const struct {
    F field;
    float stored;
    bool adding;
    const char* want;
  } cases[] = {
      {F::MinWeight, 0, true, "0"},        {F::MaxWeight, 250, false, "250"}, {F::MinWeight, 0.5f, false, ".5"},
      {F::MinWeight, -3, false, "-3"},     {F::FreightRate, 12.5f, true, "0"}, {F::FreightRate, 12.5f, false, "12.50"},
      {F::FreightRate, 7, false, "7.00"},  {F::FreightRate, 12.345f, false, "12.345"},
      {F::FreightRate, 0.5f, false, ".50"}, {F::Factor, 0, true, "1.00"},     {F::Factor, 1, false, "1.00"},
      {F::Factor, 1.5f, false, "1.500"},   {F::Factor, 1.25f, false, "1.250"}, {F::Factor, 1.125f, false, "1.125"},
      {F::Interlining, 0, true, "0.00"},   {F::Interlining, 3.5f, true, "3.50"},
      // Numbers no form stores, as a damaged file may hold them.
      {F::MinWeight, INFINITY, false, "Inf"}, {F::Factor, std::nanf(""), false, "NaN.00"},
      {F::FreightRate, 1e30f, false, "1E+30.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.field) << " " << c.stored << (c.adding ? " adding" : ""));
    EXPECT_EQ(numericFieldText(c.field, c.stored, c.adding), c.want);
  }
}

TEST(CarrierForm, NumericFieldValues) {
  using F = NumericField;
  const struct {
    F field;
    const char* text;
    float want;
  } cases[] = {
      {F::MinWeight, "12   ", 12},      {F::MaxWeight, "1 000", 1000},     {F::FreightRate, "12.345 ", 12.345f},
      {F::FreightRate, "abc    ", 0},   {F::FreightRate, "12.34567", 12.3456f}, {F::Factor, "      ", 1},
      {F::Factor, "0.00  ", 1},         {F::Factor, "2.5   ", 2.5f},      {F::Factor, "1.2345678", 1.2345f},
      {F::Interlining, "1.5    ", 1.5f},
      // Wild entries: huge, negative, hexadecimal, beyond single precision.
      {F::MinWeight, "1e30 ", 1e30f},    {F::MaxWeight, "-5   ", -5},       {F::MinWeight, "99999", 99999},
      {F::FreightRate, "&HFFFFF", 1048575}, {F::Interlining, "&HFFFF ", -1}, {F::Interlining, "1e39   ", 0},
      {F::Factor, "1e39  ", 1},          {F::Factor, "-0    ", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numericFieldValue(c.field, c.text), c.want);
  }
}

}  // namespace
}  // namespace tarvik::testing
