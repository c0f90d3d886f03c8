// Runs the real program headless in a fresh folder of its own, with a key
// script, and reads back its files, printer output, tones and shots.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "shipment/shipment_record.h"
#include "tarvik/carrier_record.h"
#include "temp_folder.h"

namespace tarvik::testing {

struct Shot {
  std::vector<std::vector<std::string>> cells;  // [row 0..29][column 0..79], UTF-8 of each cell
  std::vector<std::string> attributes;          // 30 lines of 80
  // The text of `length` cells from row and column (both from 1).
  std::string text(int row, int column, int length) const;
  std::string attr(int row, int column, int length) const;
  // The whole row as text, trailing spaces kept.
  std::string row(int row) const { return text(row, 1, 80); }
};

struct RunResult {
  int exitStatus = -1;
  std::string out, err;
};

class TarvikRun {
 public:
  TarvikRun() = default;
  TarvikRun(const TarvikRun&) = delete;

  const std::filesystem::path& dir() const { return folder_.path(); }
  void writeFile(const std::string& name, const std::string& bytes) const;
  std::string readFile(const std::string& name) const;
  bool exists(const std::string& name) const;

  // Runs with --headless, the script, shots into "shots", tones into
  // "tones.log", printer into "printer.prn" and the clock at 1993-12-20
  // 10:00:00 unless `args` says otherwise.
  RunResult run(const std::string& keyScript, const std::vector<std::string>& args = {}) const;

  std::string printer() const { return exists("printer.prn") ? readFile("printer.prn") : ""; }
  std::vector<std::string> tones() const;  // "FREQ TICKS" lines
  Shot shot(const std::string& name) const;

 private:
  TempFolder folder_;
};

// Fixture records. Texts are padded to their widths with `pad` bytes.
CarrierRecord carrier(int number, const std::string& name, const std::string& destination, float minWeight,
                      float maxWeight, float freightRate, float interlining, float factor, char pad = '\0');
ShipmentRecord shipment(int number, const std::string& reference, const std::string& destination, float weight,
                        float factor, const std::string& comment, char pad = '\0');
std::string padded(const std::string& text, std::size_t width, char pad = '\0');

template <typename Record>
std::string fileOf(const std::vector<Record>& records) {
  std::string bytes;
  for (const auto& r : records) bytes.append(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
  return bytes;
}

// The n-th 64-byte record (from 1) of a file's bytes.
std::string recordOf(const std::string& fileBytes, int n, int length = 64);

}  // namespace tarvik::testing
