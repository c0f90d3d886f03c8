#include "shipment/shipment_world.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/headless/key_script.h"
#include "tarvik/program.h"

namespace tarvik::testing {

ShipmentWorld::ShipmentWorld() {
  static std::atomic<int> serial{0};
  previous_ = std::filesystem::current_path();
  dir_ = std::filesystem::temp_directory_path() /
         ("tarvik-shipments-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  std::filesystem::current_path(dir_);
}

ShipmentWorld::~ShipmentWorld() {
  app_.reset();
  console_.reset();  // closes the files
  backend_.reset();
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(dir_, ec);
}

void ShipmentWorld::writeFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(dir_ / name, std::ios::binary) << bytes;
}

std::string ShipmentWorld::readFile(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

App& ShipmentWorld::start(const std::string& keyScript) {
  KeyScript script = parseKeyScript(keyScript);
  if (!script.error.empty()) throw std::runtime_error("key script: " + script.error);
  HeadlessSettings settings;
  settings.script = std::move(script.items);
  settings.tonesPath = (dir_ / "tones.log").string();
  backend_ = std::make_unique<HeadlessBackend>(std::move(settings));
  console_ = std::make_unique<Console>(*backend_, (dir_ / "printer.prn").string());
  app_ = std::make_unique<App>(*console_);
  startUp(*app_);
  return *app_;
}

}  // namespace tarvik::testing
