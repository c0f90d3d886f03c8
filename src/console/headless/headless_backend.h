// The headless backend: the screen lives in memory, keys come from the key
// script, shots and the tone log go to files, and the clock is virtual (only
// pauses and tones move it). Nothing here takes real time.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/headless/key_script.h"

namespace tarvik {

struct HeadlessSettings {
  std::vector<ScriptItem> script;
  std::string shotsFolder;  // empty: shots are not written
  std::string tonesPath;    // empty: tones are not logged
  double clockStart = 0;    // civil seconds
  std::uint8_t printerStatus = 0x90;
  bool vga = true;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessSettings settings);
  ~HeadlessBackend() override;

  bool openDisplay() override { return settings_.vga; }
  std::optional<std::string> pollKey(const Screen& screen) override;
  std::string waitKey(const Screen& screen) override;
  void pause(int seconds, const Screen&) override { elapsed_ += seconds; }
  void animationStep(const Screen&) override {}
  void tone(float frequencyHz, float durationTicks) override;
  double now() override { return settings_.clockStart + elapsed_; }
  std::optional<std::uint8_t> printerStatus() override { return settings_.printerStatus; }

 private:
  void shot(const Screen& screen, const std::string& name);

  HeadlessSettings settings_;
  std::size_t next_ = 0;
  double elapsed_ = 0;
  std::FILE* tones_ = nullptr;
};

}  // namespace tarvik
