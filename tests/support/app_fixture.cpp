/*
 * Wires a headless backend, a console and an App together at construction, and reads back what
 * they leave in the fixture's folder. Opening the data files waits for start(), so a test can
 * write them in between.
 */
#include "app_fixture.h"

#include <sstream>

#include "console/headless/key_script.h"
#include "tarvik/program.h"

namespace tarvik::testing {

namespace {
HeadlessSettings settingsFor(const std::string& keys, std::uint8_t printerStatus) {
  HeadlessSettings s;
  s.script = parseKeyScript(keys).items;
  // A relative name is enough: the folder member is built first and makes itself the working
  // directory.
  s.tonesPath = "tones.log";
  s.clockStart = 0;
  s.printerStatus = printerStatus;
  return s;
}
}  // namespace

AppFixture::AppFixture(const std::string& keys, std::uint8_t printerStatus)
    : backend(settingsFor(keys, printerStatus)), con(backend, "printer.prn"), app(con) {}

void AppFixture::writeFile(const std::string& name, const std::string& bytes) const { folder.write(name, bytes); }

std::string AppFixture::readFile(const std::string& name) const { return folder.read(name); }

bool AppFixture::exists(const std::string& name) const { return std::filesystem::exists(folder.path() / name); }

void AppFixture::start() { startUp(app); }

std::vector<std::string> AppFixture::tones() {
  std::vector<std::string> lines;
  std::istringstream in(readFile("tones.log"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string AppFixture::printed() {
  // Without the flush, bytes still held back would be missing from the file read next.
  con.printer().flush();
  return exists("printer.prn") ? readFile("printer.prn") : "";
}

}  // namespace tarvik::testing
