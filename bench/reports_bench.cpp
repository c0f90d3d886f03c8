// The rate quote over a full carrier table, and the whole printed shipment
// report on a large shipment file set against the same join run by the
// sqlite3 command line tool on the same data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console/headless/headless_backend.h"
#include "shipment/rate_quote.h"
#include "shipment/shipment_report.h"
#include "shipment/shipment_screens.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// Cuts longer text and fills shorter text with zero bytes: "Carrier 7" at width 21 keeps its 9
// characters and gains 12 zeros.
std::string zeroPadded(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, '\0');
  return out;
}

// Destinations that differ in their first five characters, some written in
// other letter cases by the shipments.
std::string destinationName(int i) {
  std::string name;
  // Writes i in base 7, lowest digit first, each digit moving its letter by 3 and each position by
  // 1 more. For 10 the digits are 3, 1, 0, 0, 0, which gives "Jecde". Names stay distinct below
  // 7^5 = 16807, and the furthest letter is "w".
  for (int k = 0, v = i; k < 5; ++k, v /= 7) name += char((k == 0 ? 'A' : 'a') + (v % 7) * 3 + k);
  return name + " Harbour";
}

// Both lists are in record number order, so record n is at index n - 1.
struct Data {
  std::vector<CarrierRecord> carriers;
  std::vector<ShipmentRecord> shipments;  // record 1 the placeholder
};

// The seed is fixed, so equal arguments give equal data; that is what lets the printed report and
// the sqlite3 join be compared. The values depend on the order of the draws: one more call of
// `random` shifts everything after it.
Data makeData(int carrierCount, int shipmentCount, int destinations) {
  std::mt19937 random(20);
  Data data;
  for (int i = 1; i <= carrierCount; ++i) {
    CarrierRecord c;
    c.setRecordNumber(float(i));
    c.setCarrierName(zeroPadded("Carrier " + std::to_string(i), 21));
    c.setDestination(zeroPadded(destinationName(int(random() % unsigned(destinations))), 17));
    const float low = float(random() % 1000);
    c.setMinWeight(low);
    // The upper limit lies 100 to 499 above the lower one, so a range is never empty or reversed.
    c.setMaxWeight(low + float(100 + random() % 400));
    c.setFreightRate(float(random() % 100000) / 100);
    c.setInterlining(float(random() % 5000) / 100);
    c.setFactor(1 + float(random() % 1000) / 1000);
    data.carriers.push_back(c);
  }
  ShipmentRecord placeholder;
  placeholder.setRecordNumber(1);
  data.shipments.push_back(placeholder);
  for (int i = 2; i <= shipmentCount; ++i) {
    ShipmentRecord s;
    s.setRecordNumber(float(i));
    s.setReference(zeroPadded("REF-" + std::to_string(random() % 1000000), 17));
    // Draws from a tenth more names than the carriers use: with 100 destinations, numbers 100 to
    // 109 belong to no carrier, so some shipments find no match.
    std::string destination = destinationName(int(random() % unsigned(destinations + destinations / 10)));
    // About one shipment in four is written in capitals, which makes the join depend on ignoring
    // letter case. The cast matters because toupper is undefined for negative char values.
    if (random() % 4 == 0)
      for (char& ch : destination) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    s.setDestination(zeroPadded(destination, 17));
    s.setWeight(float(random() % 1500));
    s.setFactor(1);
    s.setComment(zeroPadded("c" + std::to_string(i % 97), 12));
    data.shipments.push_back(s);
  }
  return data;
}

// Writes the raw bytes back to back without a header, so a record's place in the file follows from
// its number alone.
template <typename Record>
void writeRecords(const fs::path& path, const std::vector<Record>& records) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& r : records) out.write(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
}

// Owns a temporary folder named after the process id. Two of these must not live at once in one
// process: they would share the path, and the second constructor would empty the first one's
// folder.
class Folder {
 public:
  Folder() : path_(fs::temp_directory_path() / ("tarvik-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() {
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Index 0 stays a blank record so that record n is at index n, hence the size of one more than the
// count. The count must fit 16 signed bits, so 32767 carriers are the limit.
void loadTable(App& app, const std::vector<CarrierRecord>& carriers) {
  app.carrierCount = std::int16_t(carriers.size());
  app.carrierTable.assign(carriers.size() + 1, CarrierRecord{});
  std::copy(carriers.begin(), carriers.end(), app.carrierTable.begin() + 1);
}

void BM_RankCarriersByFreight(benchmark::State& state) {
  const Data data = makeData(32767, 1, 500);
  HeadlessBackend backend({});
  Console con(backend, "/dev/null");
  App app(con);
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass gets the table in record order again; otherwise it would rank what the pass before
    // had left. The copying is kept out of the time.
    loadTable(app, data.carriers);
    state.ResumeTiming();
    rankCarriersByFreight(app);
    benchmark::DoNotOptimize(app.carrierTable.data());
  }
}
BENCHMARK(BM_RankCarriersByFreight)->Unit(benchmark::kMillisecond);

// One quote on the ranked table: the matching and the result rows.
void BM_QuoteOver32767Carriers(benchmark::State& state) {
  const Data data = makeData(32767, 1, 500);
  HeadlessBackend backend({});
  Console con(backend, "/dev/null");
  App app(con);
  loadTable(app, data.carriers);
  rankCarriersByFreight(app);
  // Taken from a carrier in the data, so the name looked for does occur in the table.
  const std::string destination = data.carriers[100].destination();
  for (auto _ : state) {
    const QuoteResult result = findMatchingCarriers(app, destination, 600);
    showQuoteResults(app, result);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_QuoteOver32767Carriers)->Unit(benchmark::kMicrosecond);

// The shipment count includes the placeholder, so 32764 real shipments are reported; both counts
// fit the 16-bit fields they are stored in.
constexpr int kReportShipments = 32765, kReportCarriers = 1000, kReportDestinations = 100;

// The whole printed report by destination: tables read from the files,
// shipments sorted, every line printed to the printer file.
void BM_ShipmentReport(benchmark::State& state) {
  Folder folder;
  const Data data = makeData(kReportCarriers, kReportShipments, kReportDestinations);
  writeRecords(folder.path() / kCarrierFileName, data.carriers);
  writeRecords(folder.path() / kShipmentFileName, data.shipments);
  const fs::path printerPath = folder.path() / "printer.prn";
  const fs::path before = fs::current_path();
  // The record files are opened by bare name, so the working folder has to be the one they were
  // written to.
  fs::current_path(folder.path());
  std::uintmax_t printedBytes = 0;
  for (auto _ : state) {
    // With the last pass's output gone, the size read below is that of one report. Removing a file
    // that is not there yet is no error.
    fs::remove(printerPath);
    HeadlessBackend backend({});
    Console con(backend, printerPath.string());
    App app(con);
    con.files().open(kCarrierFileName, kCarrierFile, kRecordLength);
    con.files().open(kShipmentFileName, kShipmentFile, kRecordLength);
    // The record count comes from the file length: 64000 bytes are 1000 records.
    app.carrierCount = std::int16_t(con.files().length(kCarrierFile) / 64);
    app.shipmentCount = std::int16_t(con.files().length(kShipmentFile) / 64);
    loadTables(app);
    sortShipments(app, ReportOrder::ByDestination);
    writeShipmentReport(app, ReportOrder::ByDestination);
    // Has to come before the size is read, or text not yet written out would be missing from it.
    con.printer().flush();
    printedBytes = fs::file_size(printerPath);
  }
  // Leaves the folder before its destructor removes it.
  fs::current_path(before);
  state.counters["printed_MB"] = double(printedBytes) / 1e6;
}
BENCHMARK(BM_ShipmentReport)->Unit(benchmark::kMillisecond);

// Makes an SQL literal from a fixed-width field: the text ends at the first zero byte, or runs to
// the end if there is none, and inner quotes are doubled, so Pa's becomes 'Pa''s'.
std::string sqlText(const std::string& fixed) {
  std::string out = "'";
  for (char c : fixed.substr(0, fixed.find('\0'))) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

// Nine significant digits are enough for any finite float to be read back as the same value.
std::string floatText(float v) {
  std::ostringstream s;
  s.precision(9);
  s << v;
  return s.str();
}

// The same join by sqlite3 on the same data; the time is the query's own, as
// the tool's timer reports it, with its rows formatted to /dev/null.
void sqliteJoin(benchmark::State& state, bool expressionIndex) {
  Folder folder;
  const Data data = makeData(kReportCarriers, kReportShipments, kReportDestinations);
  const fs::path db = folder.path() / "report.db";
  {
    // The inner block closes the stream, so the script is completely written before the shell
    // command reads it.
    std::ofstream sql(folder.path() / "load.sql");
    // All inserts run in one transaction, which spares a commit for each row.
    sql << "CREATE TABLE carriers(id INTEGER PRIMARY KEY, name TEXT, destination TEXT, minWeight REAL,"
           " maxWeight REAL, freightRate REAL, interlining REAL, factor REAL);\n"
           "CREATE TABLE shipments(id INTEGER PRIMARY KEY, reference TEXT, destination TEXT, weight REAL,"
           " factor REAL, comment TEXT);\nBEGIN;\n";
    for (const CarrierRecord& c : data.carriers)
      sql << "INSERT INTO carriers VALUES(" << int(c.recordNumber()) << "," << sqlText(c.carrierName()) << ","
          << sqlText(c.destination()) << "," << floatText(c.minWeight()) << "," << floatText(c.maxWeight()) << ","
          << floatText(c.freightRate()) << "," << floatText(c.interlining()) << "," << floatText(c.factor())
          << ");\n";
    for (const ShipmentRecord& s : data.shipments)
      sql << "INSERT INTO shipments VALUES(" << int(s.recordNumber()) << "," << sqlText(s.reference()) << ","
          << sqlText(s.destination()) << "," << floatText(s.weight()) << "," << floatText(s.factor()) << ","
          << sqlText(s.comment()) << ");\n";
    sql << "COMMIT;\n";
    // SQLite uses such an index only when the query contains the same expression, so this must
    // stay in step with the join condition below.
    if (expressionIndex) sql << "CREATE INDEX carrierKey ON carriers(lower(substr(destination, 1, 5)));\n";
    sql << "ANALYZE;\n";
  }
  const std::string load = "sqlite3 '" + db.string() + "' < '" + (folder.path() / "load.sql").string() + "'";
  if (std::system(load.c_str()) != 0) {
    state.SkipWithError("sqlite3 could not load the data");
    return;
  }
  {
    std::ofstream query(folder.path() / "query.sql");
    // The left join keeps shipments without a carrier, and `s.id >= 2` leaves out the placeholder.
    query << ".output /dev/null\n.timer on\n"
             "SELECT s.reference, s.destination, s.weight, s.factor, s.comment,"
             " c.name, c.freightRate, c.interlining, c.factor"
             " FROM shipments s LEFT JOIN carriers c"
             " ON lower(substr(c.destination, 1, 5)) = lower(substr(s.destination, 1, 5))"
             " AND c.minWeight <= s.weight AND s.weight <= c.maxWeight"
             " WHERE s.id >= 2 ORDER BY s.destination, s.id, c.id;\n";
  }
  const std::string run = "sqlite3 '" + db.string() + "' < '" + (folder.path() / "query.sql").string() + "'";
  static const std::regex realTime("Run Time: real ([0-9.]+)");
  for (auto _ : state) {
    // The output is read to its end before pclose, whose result is the tool's exit status; a
    // failed start or a nonzero status stops the benchmark.
    std::FILE* pipe = ::popen(run.c_str(), "r");
    std::string out;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (!pipe || ::pclose(pipe) != 0) {
      state.SkipWithError("sqlite3 failed");
      return;
    }
    std::smatch m;
    if (!std::regex_search(out, m, realTime)) {
      state.SkipWithError("no timer line from sqlite3");
      return;
    }
    // The captured seconds count only because the registrations below ask for manual time;
    // starting the tool and reading its output stay out of the result.
    state.SetIterationTime(std::stod(m[1]));
  }
}
void BM_SqliteJoin(benchmark::State& state) { sqliteJoin(state, false); }
void BM_SqliteJoinWithExpressionIndex(benchmark::State& state) { sqliteJoin(state, true); }
BENCHMARK(BM_SqliteJoin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SqliteJoinWithExpressionIndex)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tarvik

