// Loading CarrierTable from "Tarvik.DAT" and writing it back, and the table
// operations of deletion and sorting.
#include "console/conversions.h"
#include "tarvik/carrier_table.h"
#include "tarvik/gap_exchange_sort.h"
#include "tarvik/panels.h"

namespace tarvik {

void readCarrierTable(App& app, CarrierRecord& buffer) {
  for (int i = 1; i <= app.carrierCount; ++i) {
    app.con.files().read(kCarrierFile, i, buffer.bytes.data(), 64);
    CarrierRecord& entry = tableEntry(app.carrierTable, i);
    entry = buffer;
    // Only the fields are copied: the reserved bytes stay zero.
    entry.bytes[62] = entry.bytes[63] = 0;
  }
}

void loadCarrierTable(App& app) {
  app.con.clearScreen();
  readCarrierTable(app, app.currentCarrier);
}

void rewriteCarrierFile(App& app) {
  Console& con = app.con;
  RecordFiles& files = con.files();
  // An empty table empties the file: one tone for that, one for the rewrite.
  if (app.carrierCount == 0) doneTone(con);
  files.openEmpty(kTempFileName, kTempFile, kRecordLength);
  for (int i = 1; i <= app.carrierCount; ++i) {
    const CarrierRecord& entry = tableEntry(app.carrierTable, i);
    const std::int32_t n = toRecordNumber(entry.recordNumber());
    // A number beyond the table names no record: written there it would
    // leave a hole, or a file too long for its count to be opened again.
    if (n > app.carrierCount) throw SystemError{kBadRecordNumber, kCarrierFileName};
    files.write(kTempFile, n, entry.bytes.data(), 64);
  }
  files.replaceWith(kTempFile, kCarrierFile);
  doneTone(con);
}

void deleteCarrier(App& app, int k) {
  const int n = app.carrierCount;
  if (k < 1 || k > n) throw SystemError{kSubscriptOutOfRange, "deleteCarrier"};
  if (k < n) {
    CarrierRecord last = tableEntry(app.carrierTable, n);
    last.setRecordNumber(float(k));
    tableEntry(app.carrierTable, k) = last;
  }
  app.carrierCount = std::int16_t(n - 1);
}

void sortCarrierTable(App& app, CarrierSortKey key) {
  const int n = app.carrierCount;
  if (n > 0) tableEntry(app.carrierTable, n);  // the table reaches position n
  std::vector<CarrierRecord>& table = app.carrierTable;
  const auto keyOf =
      key == CarrierSortKey::CarrierName ? &CarrierRecord::carrierNameView : &CarrierRecord::destinationView;
  auto greater = [&](std::int64_t a, std::int64_t b) {
    return compareText((table[a].*keyOf)(), (table[b].*keyOf)()) > 0;
  };
  gapExchangeSort(n, greater, [&](std::int64_t a, std::int64_t b) { std::swap(table[a], table[b]); });
  rewriteCarrierFile(app);
}

}  // namespace tarvik
