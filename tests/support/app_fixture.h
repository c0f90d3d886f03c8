// An App on the headless console in a fresh folder of its own (the process
// works in that folder while the fixture lives), for tests that run one
// screen, form step or operation directly.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless/headless_backend.h"
#include "console/shot.h"
#include "tarvik/app.h"
#include "temp_folder.h"

namespace tarvik::testing {

struct AppFixture {
  // `keys` is a key script as the headless run reads it.
  explicit AppFixture(const std::string& keys = "", std::uint8_t printerStatus = 0x90);

  // Writes a file into the folder (before start() for the data files).
  void writeFile(const std::string& name, const std::string& bytes) const;
  std::string readFile(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Opens the data files and sizes the tables, as the program starts.
  void start();
  std::vector<std::string> tones();  // "FREQ TICKS" lines so far
  std::string printed();             // printer bytes so far
  std::string screenRow(int row) { return readScreenText(con.screen()).lines.at(std::size_t(row - 1)); }
  std::string screenAttr(int row) { return readScreenText(con.screen()).attributes.at(std::size_t(row - 1)); }
  // The cells of a row as shown, from column `col` (from 1), `n` cells.
  std::string screenText(int row, int col, int n) { return screenRow(row).substr(std::size_t(col - 1), std::size_t(n)); }

  WorkFolder folder;
  HeadlessBackend backend;
  Console con;
  App app;
};

}  // namespace tarvik::testing
