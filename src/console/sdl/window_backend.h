// The window backend: the 640x480 screen in a real window scaled by a whole
// factor (nearest neighbour), keys from the keyboard mapped to the system's
// key strings, square-wave tones played from a queue on the audio device.
// The window library's types stay inside this backend.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "console/backend.h"

namespace tarvik {

class WindowBackend : public Backend {
 public:
  // allowDisplay false stands for a display without VGA.
  explicit WindowBackend(bool allowDisplay);
  ~WindowBackend() override;

  bool openDisplay() override;
  std::optional<std::string> pollKey(const Screen& screen) override;
  std::string waitKey(const Screen& screen) override;
  void pause(int seconds, const Screen& screen) override;
  void animationStep(const Screen& screen) override;
  void tone(float frequencyHz, float durationTicks) override;
  double now() override;
  std::optional<std::uint8_t> printerStatus() override { return std::nullopt; }

 private:
  struct Impl;
  void present(const Screen& screen);
  // Handles one window event; false when none was waiting within the timeout.
  bool pumpEvent(int timeoutMs, const Screen& screen);

  bool allowDisplay_;
  std::unique_ptr<Impl> impl_;
  std::deque<std::string> keys_;
};

}  // namespace tarvik
