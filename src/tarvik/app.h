// The running program's shared state and the screen loop's hand-over types.
// Every screen receives the App by reference; nothing lives in globals.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/errors.h"
#include "shipment/shipment_record.h"
#include "tarvik/carrier_record.h"

namespace tarvik {

struct App;

// A screen draws itself, waits for its keys and returns the screen that
// follows; an empty Next ends the program.
struct Next {
  Next (*screen)(App&) = nullptr;
};

// Thrown from deep inside a form step (ESC in a field, a blank required
// field) to hand control to another screen; the screen loop catches it.
struct GoTo {
  Next next;
};

// The data files, by the numbers under which they stay open.
inline constexpr int kCarrierFile = 1, kTempFile = 2, kShipmentFile = 3, kDestinationFile = 4;
inline constexpr const char* kCarrierFileName = "Tarvik.DAT";
inline constexpr const char* kTempFileName = "tempfile.$_$";
inline constexpr const char* kShipmentFileName = "Ship0320.DAT";
inline constexpr const char* kDestinationFileName = "Destins.DAT";
inline constexpr int kRecordLength = 64;

// What kind of screen runs; the field editor routes ESC by it.
enum FormMode : int { kNoForm = 0, kAddForm = 1, kEditForm = 2, kDeleteForm = 3, kQuoteForm = 4 };

struct App {
  explicit App(Console& console) : con(console) {}
  Console& con;

  // Record counts, 16-bit as in the files' bookkeeping.
  std::int16_t carrierCount = 0;
  std::int16_t shipmentCount = 0;
  std::int16_t destinationCount = 0;

  // Tables numbered from 1 (index 0 unused). They start at count + 100
  // entries and grow when a step needs an entry beyond them.
  std::vector<CarrierRecord> carrierTable;
  std::vector<ShipmentRecord> shipmentTable;
  std::vector<DestinationEntry> destinationTable;

  CarrierRecord currentCarrier;     // the carrier screens' record buffer
  CarrierRecord carrierBuffer;      // the shipment screens' carrier buffer
  ShipmentRecord currentShipment;   // the shipment screens' record buffer
  DestinationEntry destinationBuffer;
  ShipmentRecord quoteShipment;

  int formMode = kNoForm;
  std::string lastCarrierName;  // confirmed last while adding carriers
  std::string lastDestination;
  std::string fromReference, toReference;

  // Banner font rows, entries 1 to 127, rows 1 to 8 (index 0 unused).
  std::array<std::array<std::uint8_t, 9>, 128> bannerFont{};
};

// Entry i of a table, growing the table when i lies beyond it; i below 1
// is "Subscript out of range".
template <typename Record>
Record& tableEntry(std::vector<Record>& table, long i) {
  if (i < 1 || i > 32767 + 100) throw SystemError{kSubscriptOutOfRange, "table"};
  if (std::size_t(i) >= table.size()) table.resize(std::size_t(i) + 1 + table.size() / 2);
  return table[std::size_t(i)];
}

}  // namespace tarvik
