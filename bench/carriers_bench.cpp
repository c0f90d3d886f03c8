// Timings of the carrier work at its limits: a key typed into a field whose
// destination completion scans a list of 32767 entries, and the carrier
// report of 32767 records.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "console/console.h"
#include "console/headless/headless_backend.h"
#include "console/headless/key_script.h"
#include "tarvik/app.h"
#include "tarvik/carrier_table.h"
#include "tarvik/field_editor.h"
#include "tarvik/program.h"

namespace tarvik {
namespace {

// The largest count a signed 16-bit integer can hold.
constexpr int kEntries = 32767;

// Works in a folder of its own while it lives.
struct BenchFolder {
  // The old working folder is noted before anything changes, since the data files are created and
  // opened by bare names and so need this folder to be the current one. Clearing it first drops
  // leftovers of an earlier process with the same id.
  BenchFolder() {
    previous = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path() / ("tarvik-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  // Steps back to the old folder first, so the one being removed is no longer the working folder.
  ~BenchFolder() {
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir, previous;
};

// Numbers records from 1 and zeroes the 64 bytes before each call of `fill`, so bytes it leaves
// alone are zero and nothing carries over from the record before.
void writeRecords(const char* name, int count, void (*fill)(int, std::uint8_t*)) {
  std::ofstream out(name, std::ios::binary);
  std::uint8_t record[64];
  for (int i = 1; i <= count; ++i) {
    std::fill(std::begin(record), std::end(record), 0);
    fill(i, record);
    out.write(reinterpret_cast<const char*>(record), 64);
  }
}

// Every key of the script misses every entry (nothing begins with "~"), so
// each key reads the whole list: the worst case.
void BM_KeyWithDestinationCompletion(benchmark::State& state) {
  BenchFolder folder;
  writeRecords("Destins.DAT", kEntries, [](int i, std::uint8_t* r) { std::snprintf((char*)r, 18, "Dest%05d", i); });
  constexpr int kKeys = 100;
  // One "~" and 99 times "a" make the 100 keys; the Enter that ends the field is not in kKeys.
  const std::string script = "~" + std::string(kKeys - 1, 'a') + "<Enter>";
  const auto items = parseKeyScript(script).items;
  for (auto _ : state) {
    state.PauseTiming();
    // A pass uses up its key script, so each needs a new backend, console and app, built while the
    // clock stands still.
    HeadlessSettings settings;
    settings.script = items;
    HeadlessBackend backend(settings);
    Console con(backend, "/dev/null");
    App app(con);
    con.files().open(kDestinationFileName, kDestinationFile, kRecordLength);
    con.files().open(kShipmentFileName, kShipmentFile, kRecordLength);
    app.destinationCount = kEntries;
    app.formMode = kQuoteForm;
    std::string text(17, '\0');
    int col = 35, x = 272;
    state.ResumeTiming();
    editField(app, EditorVariant::Shipment, 12, text, col, x, 192, 35, 51, 272, 400);
    benchmark::DoNotOptimize(app.destinationBuffer);
  }
  // Rate and invert together give time per key: 10 passes in 2 seconds are 1000 keys, so 0.002
  // seconds each.
  state.counters["per_key"] =
      benchmark::Counter(double(state.iterations()) * kKeys, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeyWithDestinationCompletion)->Unit(benchmark::kMillisecond);

void BM_CarrierReport(benchmark::State& state) {
  BenchFolder folder;
  // The remainders make names and weight limits repeat: record 100 gets "Carrier 3", "Destination
  // 11" and weights 0 to 100.
  writeRecords("Tarvik.DAT", kEntries, [](int i, std::uint8_t* r) {
    CarrierRecord c;
    c.setRecordNumber(float(i));
    c.setCarrierName("Carrier " + std::to_string(i % 97));
    c.setDestination("Destination " + std::to_string(i % 89));
    c.setMinWeight(float(i % 50));
    c.setMaxWeight(float(i % 50 + 100));
    c.setFreightRate(12.5f);
    c.setInterlining(3.25f);
    c.setFactor(1.5f);
    std::copy(c.bytes.begin(), c.bytes.end(), r);
  });
  HeadlessSettings settings;
  HeadlessBackend backend(settings);
  Console con(backend, "/dev/null");
  App app(con);
  startUp(app);
  // Loaded once ahead of the loop, so the timing covers the report and its flush but not the
  // reading of the file.
  loadCarrierTable(app);
  for (auto _ : state) {
    printCarrierReport(app);
    con.printer().flush();
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_CarrierReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik

