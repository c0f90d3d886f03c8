// A headless App in a temporary folder of its own, for running one shipment
// screen or operation on fixture files.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/headless/headless_backend.h"
#include "tarvik/app.h"
#include "temp_folder.h"

namespace tarvik::testing {

class ShipmentWorld {
 public:
  ShipmentWorld() = default;
  ShipmentWorld(const ShipmentWorld&) = delete;

  void writeFile(const std::string& name, const std::string& bytes) const;
  std::string readFile(const std::string& name) const;
  bool exists(const std::string& name) const { return std::filesystem::exists(folder_.path() / name); }

  // Opens the data files as the program does at start, keys from `keyScript`
  // (key script syntax).
  App& start(const std::string& keyScript = "");
  App& app() { return *app_; }
  Console& con() { return *console_; }
  std::string tones() const { return readFile("tones.log"); }

 private:
  // Declared first, so that the App and its console (closing the files) go
  // before the folder is left and removed.
  WorkFolder folder_;
  std::unique_ptr<HeadlessBackend> backend_;
  std::unique_ptr<Console> console_;
  std::unique_ptr<App> app_;
};

}  // namespace tarvik::testing
