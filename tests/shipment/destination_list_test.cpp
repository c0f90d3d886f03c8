// The destination list: its order, its duplicates, and the file and table
// that hold it.
#include "shipment/destination_list.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "console/conversions.h"
#include "shipment/shipment_screens.h"
#include "shipment/shipment_world.h"
#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

std::string spaced(const std::string& name) { return padded(name, 17, ' '); }
std::string zeroed(const std::string& name) { return padded(name, 17, '\0'); }

TEST(SortKey, TrimsSpacesLowersLettersAndKeepsZeroBytes) {
  const struct {
    std::string destination, key;
  } cases[] = {
      {spaced("Northgate"), "north"},
      {spaced("NORTHGATE"), "north"},
      {spaced("Ab"), "ab"},
      {zeroed("Ab"), std::string("ab\0\0\0", 5)},
      {spaced("  Zed"), "  zed"},
      {std::string("Ab \0", 4) + std::string(13, ' '), std::string("ab \0", 4)},
      {spaced("\x8E"
              "BERG"),
       "\x8E"
       "berg"},  // only A to Z are lowered
      {std::string(17, ' '), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(sortKey(c.destination), c.key) << c.destination;
}

// The destinations that a carrier file of these names gives, built the way
// the program builds them.
struct Built {
  std::vector<std::string> list;  // DestinationTable entries 1..count
  std::string file;               // "Destins.DAT"
  DestinationEntry buffer;
};

Built buildFrom(const std::vector<std::string>& destinations) {
  ShipmentWorld world;
  std::vector<CarrierRecord> carriers;
  for (std::size_t i = 0; i < destinations.size(); ++i) {
    CarrierRecord r = carrier(int(i + 1), "Carrier", "", 0, 100, 1, 0, 1);
    r.setDestination(destinations[i]);
    carriers.push_back(r);
  }
  world.writeFile("Tarvik.DAT", fileOf(carriers));
  App& app = world.start();
  buildDestinationList(app);
  Built built;
  for (int i = 1; i <= app.destinationCount; ++i) built.list.push_back(app.destinationTable[i].destination());
  app.con.files().close(kDestinationFile);
  built.file = world.readFile("Destins.DAT");
  built.buffer = app.destinationBuffer;
  return built;
}

// What has to hold for any carrier file: the list in sortKey order, each
// destination once, every carrier's destination offered, the file's records
// holding the table's names, and the buffer holding the last entry.
void expectSoundList(const std::vector<std::string>& destinations, const Built& built) {
  for (std::size_t i = 1; i < built.list.size(); ++i)
    EXPECT_LE(compareText(sortKey(built.list[i - 1]), sortKey(built.list[i])), 0) << "entry " << i + 1;
  for (std::size_t i = 0; i < built.list.size(); ++i)
    for (std::size_t j = i + 1; j < built.list.size(); ++j)
      EXPECT_FALSE(sameDestination(built.list[i], built.list[j])) << built.list[i] << " twice";
  for (const std::string& d : destinations) {
    int offered = 0;
    for (const std::string& entry : built.list) offered += sameDestination(d, entry);
    EXPECT_EQ(offered, 1) << d;
  }
  for (std::size_t i = 0; i < built.list.size(); ++i)
    EXPECT_EQ(built.file.substr(i * 64, 17), built.list[i]) << "record " << i + 1;
  if (!built.list.empty()) {
    EXPECT_EQ(built.buffer.destination(), built.list.back());
  }
}

TEST(DestinationList, EachDestinationOnceInSortKeyOrder) {
  const struct {
    const char* what;
    std::vector<std::string> destinations;
    std::vector<std::string> expected;  // the names, lowered and trimmed
  } cases[] = {
      {"no carriers", {}, {}},
      {"letter case only", {spaced("Northgate"), spaced("northgate"), spaced("NORTHGATE")}, {"northgate"}},
      {"spaces against zero bytes", {spaced("Northgate"), zeroed("Northgate")}, {"northgate", zeroed("northgate")}},
      {"shorter first", {spaced("Lakeside"), spaced("Lake"), spaced("La")}, {"la", "lake", "lakeside"}},
      {"same key, different names",
       {spaced("Lakeside East"), spaced("Abbey"), spaced("Lakeside")},
       {"abbey", "lakeside east", "lakeside"}},
      {"identical names",
       {zeroed("Zed"), zeroed("Abbey"), zeroed("Zed"), zeroed("Abbey")},
       {zeroed("abbey"), zeroed("zed")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Built built = buildFrom(c.destinations);
    expectSoundList(c.destinations, built);
    // The order is checked above; names of equal sortKey may stand either way.
    std::multiset<std::string> names;
    for (const std::string& entry : built.list) names.insert(lowerAZ(trimRight(entry)));
    EXPECT_EQ(names, std::multiset<std::string>(c.expected.begin(), c.expected.end()));
  }
}

TEST(DestinationList, ExchangeSortDecidesWhichOfEqualNamesStays) {
  // The gap-3 pass carries "northgate" ahead of "NORTHGATE": the first
  // name in list order is the one kept.
  const std::vector<std::string> destinations = {spaced("NORTHGATE"), spaced("northgate"), spaced("Northgate"),
                                                 spaced("Abbey"),     spaced("Zed"),       spaced("Lake")};
  const Built built = buildFrom(destinations);
  EXPECT_EQ(built.list,
            (std::vector<std::string>{spaced("Abbey"), spaced("Lake"), spaced("northgate"), spaced("Zed")}));
}

TEST(DestinationList, FileRecordsAfterTheListKeepWhatTheBuildPutThere) {
  const Built built = buildFrom({zeroed("Zed"), zeroed("Abbey"), zeroed("Zed")});
  // Two entries; record 3 still holds the third carrier's destination.
  std::string expected =
      zeroed("Abbey") + std::string(47, '\0') + zeroed("Zed") + std::string(47, '\0') + zeroed("Zed");
  EXPECT_EQ(built.file, expected);
}

TEST(DestinationList, ManyCarriersOfFewNames) {
  std::mt19937 random(20);
  const std::vector<std::string> stems = {"north", "NORTH", "Lake", "lakeside", "LAKESIDE EAST", "Ab", "ab ", "Zed"};
  std::vector<std::string> destinations;
  for (int i = 0; i < 3000; ++i) {
    std::string name = stems[random() % stems.size()];
    destinations.push_back(random() % 4 == 0 ? zeroed(name) : spaced(name));
  }
  expectSoundList(destinations, buildFrom(destinations));
}

}  // namespace
}  // namespace tarvik::testing
