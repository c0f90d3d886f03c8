/*
 * Puts a test App together from the bottom up: the parsed keys go to the headless backend, the
 * console is built on that backend and the App on that console, so app() and con() may be used
 * only after start().
 */
#include "shipment/shipment_world.h"

#include <stdexcept>

#include "console/headless/key_script.h"
#include "tarvik/program.h"

namespace tarvik::testing {

void ShipmentWorld::writeFile(const std::string& name, const std::string& bytes) const { folder_.write(name, bytes); }

std::string ShipmentWorld::readFile(const std::string& name) const { return folder_.read(name); }

App& ShipmentWorld::start(const std::string& keyScript) {
  KeyScript script = parseKeyScript(keyScript);
  // A script that does not parse ends the test here, before any backend exists.
  if (!script.error.empty()) throw std::runtime_error("key script: " + script.error);
  HeadlessSettings settings;
  settings.script = std::move(script.items);
  settings.tonesPath = (folder_.path() / "tones.log").string();
  backend_ = std::make_unique<HeadlessBackend>(std::move(settings));
  console_ = std::make_unique<Console>(*backend_, (folder_.path() / "printer.prn").string());
  app_ = std::make_unique<App>(*console_);
  startUp(*app_);
  return *app_;
}

}  // namespace tarvik::testing
