// Entering the shipments menu over the largest carrier file (the destination
// list built and sorted), and one key of the destination field completing
// over the largest destination list.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "console/console.h"
#include "console/headless/headless_backend.h"
#include "console/headless/key_script.h"
#include "shipment/shipment_screens.h"
#include "tarvik/field_editor.h"
#include "tarvik/program.h"

namespace tarvik {
namespace {

constexpr int kLargest = 32767;

// A folder of its own for the data files, entered for the benchmark's time.
class Folder {
 public:
  explicit Folder(const std::string& name) : previous_(std::filesystem::current_path()) {
    dir_ = std::filesystem::temp_directory_path() / ("tarvik-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  ~Folder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_, previous_;
};

// The program's state on a headless console with these keys, its data
// files open as at start, or only the destination list.
struct Session {
  explicit Session(const std::string& keys, bool listOnly = false) {
    HeadlessSettings settings;
    settings.script = parseKeyScript(keys).items;
    backend = std::make_unique<HeadlessBackend>(std::move(settings));
    console = std::make_unique<Console>(*backend, "printer.prn");
    app = std::make_unique<App>(*console);
    if (listOnly)
      console->files().open(kDestinationFileName, kDestinationFile, kRecordLength);
    else
      startUp(*app);
  }
  std::unique_ptr<HeadlessBackend> backend;
  std::unique_ptr<Console> console;
  std::unique_ptr<App> app;
};

std::string fiveLetters(int n) {
  std::string name(5, 'a');
  for (int i = 4; i >= 0; --i, n /= 26) name[std::size_t(i)] = char('a' + n % 26);
  name[0] = char(name[0] - 'a' + 'A');
  return name;
}

// Carriers in random order over `distinct` destinations, some of them in
// other letter cases.
void writeCarrierFile(int distinct) {
  std::mt19937 random(7);
  std::ofstream out("Tarvik.DAT", std::ios::binary);
  for (int i = 1; i <= kLargest; ++i) {
    CarrierRecord r;
    r.setRecordNumber(float(i));
    r.setCarrierName("Carrier");
    std::string destination = fiveLetters(int(random() % unsigned(distinct))) + " Town";
    if (random() % 8 == 0) destination[0] = char(destination[0] - 'A' + 'a');
    r.setDestination(destination);
    r.setMaxWeight(1000);
    out.write(reinterpret_cast<const char*>(r.bytes.data()), 64);
  }
}

void BM_EnterShipmentsMenu(benchmark::State& state) {
  Folder folder("menu");
  writeCarrierFile(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    // As after a run that ended through ESC at the main menu.
    std::filesystem::remove(kDestinationFileName);
    Session session("1<Esc>");
    state.ResumeTiming();
    const Next next = MainMenu(*session.app);
    next.screen(*session.app);
    benchmark::DoNotOptimize(session.app->destinationCount);
  }
  state.SetLabel("32767 carriers, names drawn from " + std::to_string(state.range(0)));
}
BENCHMARK(BM_EnterShipmentsMenu)->Arg(kLargest)->Arg(2000)->Unit(benchmark::kMillisecond);

// The destination list of 32767 entries, the field's text begun with the
// first letters of the last entry, so every completion reads the whole list.
void BM_DestinationFieldKey(benchmark::State& state) {
  Folder folder("completion");
  {
    std::ofstream out("Tarvik.DAT", std::ios::binary);
    for (int i = 1; i <= kLargest; ++i) {
      CarrierRecord r;
      r.setRecordNumber(float(i));
      r.setDestination(fiveLetters(i));
      out.write(reinterpret_cast<const char*>(r.bytes.data()), 64);
    }
  }
  const std::string last = fiveLetters(kLargest);
  constexpr int kKeyPairs = 500;
  std::string keys = last;
  for (int i = 0; i < kKeyPairs; ++i) keys += "<Left><Right>";
  keys += "<Enter>";
  const int keyCount = 5 + 2 * kKeyPairs + 1;

  Session session(keys);
  App& app = *session.app;
  buildDestinationList(app);
  if (app.destinationCount != kLargest) state.SkipWithError("the list is not of 32767 entries");
  app.formMode = kAddForm;
  for (auto _ : state) {
    state.PauseTiming();
    Session run(keys, true);
    run.app->formMode = kAddForm;
    run.app->destinationCount = app.destinationCount;
    std::string text(17, '\0');
    int cursorCol = 35, cursorX = 271;
    state.ResumeTiming();
    editField(*run.app, EditorVariant::Shipment, 15, text, cursorCol, cursorX, 240, 35, 51, 271, 400);
    benchmark::DoNotOptimize(run.app->destinationBuffer);
  }
  state.SetItemsProcessed(state.iterations() * keyCount);
  state.SetLabel("per key: 1 / items_per_second");
}
BENCHMARK(BM_DestinationFieldKey)->Unit(benchmark::kMillisecond);

void BM_DestinationCompletionScan(benchmark::State& state) {
  Folder folder("scan");
  {
    std::ofstream out("Tarvik.DAT", std::ios::binary);
    for (int i = 1; i <= kLargest; ++i) {
      CarrierRecord r;
      r.setRecordNumber(float(i));
      r.setDestination(fiveLetters(i));
      out.write(reinterpret_cast<const char*>(r.bytes.data()), 64);
    }
  }
  Session session("");
  App& app = *session.app;
  buildDestinationList(app);
  app.formMode = kAddForm;
  const std::string text = fiveLetters(kLargest) + std::string(12, '\0');
  for (auto _ : state) {
    runCompletions(app, 15, text, 40, 35);
    benchmark::DoNotOptimize(app.destinationBuffer);
  }
}
BENCHMARK(BM_DestinationCompletionScan)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvik

