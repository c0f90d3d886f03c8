#include "app_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "console/headless/key_script.h"
#include "tarvik/program.h"

namespace tarvik::testing {

namespace {
HeadlessSettings settingsFor(const std::string& keys, std::uint8_t printerStatus) {
  HeadlessSettings s;
  s.script = parseKeyScript(keys).items;
  s.tonesPath = "tones.log";
  s.clockStart = 0;
  s.printerStatus = printerStatus;
  return s;
}
}  // namespace

WorkFolder::WorkFolder() {
  static std::atomic<int> serial{0};
  previous_ = std::filesystem::current_path();
  dir_ = std::filesystem::temp_directory_path() /
         ("tarvik-unit-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  std::filesystem::current_path(dir_);
}

WorkFolder::~WorkFolder() {
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(dir_, ec);
}

AppFixture::AppFixture(const std::string& keys, std::uint8_t printerStatus)
    : backend(settingsFor(keys, printerStatus)), con(backend, "printer.prn"), app(con) {}

void AppFixture::writeFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(folder.path() / name, std::ios::binary) << bytes;
}

std::string AppFixture::readFile(const std::string& name) const {
  std::ifstream in(folder.path() / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool AppFixture::exists(const std::string& name) const { return std::filesystem::exists(folder.path() / name); }

void AppFixture::start() { startUp(app); }

std::vector<std::string> AppFixture::tones() {
  std::vector<std::string> lines;
  std::istringstream in(readFile("tones.log"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string AppFixture::printed() {
  con.printer().flush();
  return exists("printer.prn") ? readFile("printer.prn") : "";
}

}  // namespace tarvik::testing
