/*
 * Joins the backend to the printer: polling or waiting for a key and pausing flush printed text
 * first, and date and time come from the backend's clock.
 */
#include "console/console.h"

#include "console/clock.h"

namespace tarvik {

std::string Console::pollKey() {
  printer_.flush();
  auto key = backend_.pollKey(screen_);
  // An empty string stands for no key waiting.
  return key ? *key : std::string();
}

std::string Console::waitKey() {
  // Everything printed so far reaches the printer before the program waits.
  printer_.flush();
  return backend_.waitKey(screen_);
}

void Console::pause(int seconds) {
  printer_.flush();
  backend_.pause(seconds, screen_);
}

std::uint8_t Console::printerStatusByte() {
  if (auto status = backend_.printerStatus()) return *status;
  return printer_.reachable() ? 0x90 : 0x18;
}

std::string Console::todayDate() { return formatDate(backend_.now()); }
std::string Console::timeOfDay() { return formatTimeOfDay(backend_.now()); }

}  // namespace tarvik
