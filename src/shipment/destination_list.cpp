// The destination list: every carrier destination once, sorted, kept in
// "Destins.DAT" for the completions and in DestinationTable.
#include "shipment/destination_list.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "console/conversions.h"
#include "shipment/shipment_screens.h"
#include "tarvik/gap_exchange_sort.h"

namespace tarvik {

namespace {

constexpr std::size_t kNameWidth = DestinationEntry::kNameWidth;

// A sort key packed into one number that orders as the key does: each of
// the five places holds its code plus one, an empty place 0, so a key that
// is a prefix of another is the smaller.
std::uint64_t packedKey(std::string_view destination) {
  const std::string key = sortKey(destination);
  std::uint64_t packed = 0;
  for (std::size_t j = 0; j < 5; ++j)
    packed = packed << 9 | (j < key.size() ? std::uint64_t(std::uint8_t(key[j])) + 1 : 0);
  return packed;
}

std::string normalName(std::string_view destination) { return lowerAZ(trimRight(destination)); }

}  // namespace

std::string sortKey(std::string_view destination) {
  std::string key = normalName(destination);
  if (key.size() > 5) key.resize(5);
  return key;
}

bool sameDestination(std::string_view a, std::string_view b) { return normalName(a) == normalName(b); }

void buildDestinationList(App& app) {
  Console& con = app.con;
  RecordFiles& files = con.files();
  const int count = std::max<int>(0, app.carrierCount);

  // Every carrier's destination enters the list as stored. The file is
  // written once at the end, each record with what it would hold after
  // copying the carriers' destinations into it and then the sorted list.
  if (count > 0) tableEntry(app.destinationTable, count);
  for (int i = 1; i <= count; ++i) {
    files.read(kCarrierFile, i, app.carrierBuffer.bytes.data(), 64);
    DestinationEntry& entry = app.destinationTable[std::size_t(i)];
    entry.clear();
    entry.setDestination(app.carrierBuffer.destinationView());
  }

  // The diminishing-gap exchange sort, run on the keys with the entries'
  // places, so that the entries end exactly where exchanging them would put them.
  std::vector<std::pair<std::uint64_t, int>> keyed(std::size_t(count) + 1);
  for (int i = 1; i <= count; ++i)
    keyed[std::size_t(i)] = {packedKey(app.destinationTable[std::size_t(i)].destination()), i};
  gapExchangeSort(
      count, [&](std::int64_t i, std::int64_t j) { return keyed[std::size_t(i)].first > keyed[std::size_t(j)].first; },
      [&](std::int64_t i, std::int64_t j) { std::swap(keyed[std::size_t(i)], keyed[std::size_t(j)]); });

  // Of equal names the first in sorted order stays; the others go and the
  // list keeps its order.
  std::vector<DestinationEntry> sorted(std::size_t(count) + 1);
  std::unordered_set<std::string> seen;
  seen.reserve(std::size_t(count));
  int kept = 0;
  for (int i = 1; i <= count; ++i) {
    const DestinationEntry& entry = app.destinationTable[std::size_t(keyed[std::size_t(i)].second)];
    if (seen.insert(normalName(entry.destination())).second) sorted[std::size_t(++kept)] = entry;
  }
  // Records after the list keep the destination of their carrier.
  for (int i = kept + 1; i <= count; ++i) sorted[std::size_t(i)] = app.destinationTable[std::size_t(i)];
  for (int i = 1; i <= count; ++i) {
    files.write(kDestinationFile, i, sorted[std::size_t(i)].bytes.data(), kNameWidth);
    if (i <= kept) app.destinationTable[std::size_t(i)] = sorted[std::size_t(i)];
  }
  app.destinationCount = std::int16_t(kept);
  if (kept > 0) files.read(kDestinationFile, kept, app.destinationBuffer.bytes.data(), 32);
}

}  // namespace tarvik
