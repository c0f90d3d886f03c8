// What a platform gives the console services: keys, the shown frame, tones,
// pauses, the clock and the printer's state. Two backends exist: the window
// (sdl/) and the headless run of the tests (headless/).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tarvik {

class Screen;

// Thrown out of a key wait when the run has to end from outside: the key
// script is used up (headless) or the window was closed.
struct ScriptExhausted {};
struct WindowClosed {};

class Backend {
 public:
  virtual ~Backend() = default;

  // Whether the 640x480 16-colour display can be had.
  virtual bool openDisplay() = 0;
  // Text of the refused graphics mode, one line as the program prints it.
  // Both backends have the terminal's standard output stand for the text
  // screen.
  virtual void textModeLine(const std::string& line);

  // The waiting key, or nothing at once.
  virtual std::optional<std::string> pollKey(const Screen& screen) = 0;
  // Shows the frame and sleeps until a key arrives.
  virtual std::string waitKey(const Screen& screen) = 0;
  // Waits `seconds` or until a key arrives; the key stays waiting.
  virtual void pause(int seconds, const Screen& screen) = 0;
  // One step of an opening animation: the window shows it for a moment.
  virtual void animationStep(const Screen& screen) = 0;

  // Queues a tone; frequency 0 is a rest. Durations in clock ticks.
  virtual void tone(float frequencyHz, float durationTicks) = 0;

  // Local date and time as civil seconds.
  virtual double now() = 0;
  // The printer status byte as the readiness check reads it, when the
  // platform has one of its own; otherwise the printer destination decides.
  virtual std::optional<std::uint8_t> printerStatus() = 0;
};

}  // namespace tarvik
