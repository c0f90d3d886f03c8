/*
 * Plays a key script in place of a keyboard and writes shots and tones to files. pollKey walks the
 * script through next_, taking shots on its way to the next key; once the items run out it takes a
 * last shot and throws ScriptExhausted.
 */
#include "console/headless/headless_backend.h"

#include <cstdio>
#include <iostream>

#include "console/shot.h"

namespace tarvik {

HeadlessBackend::HeadlessBackend(HeadlessSettings settings) : settings_(std::move(settings)) {}

HeadlessBackend::~HeadlessBackend() {
  if (tones_) std::fclose(tones_);
}

void HeadlessBackend::shot(const Screen& screen, const std::string& name) {
  // With the graphics mode refused there is no screen to take, and that path
  // creates no file.
  if (settings_.shotsFolder.empty() || !settings_.vga) return;
  std::string error;
  if (!writeShot(screen, settings_.shotsFolder, name, error)) std::cerr << "tarvik: " << error << '\n';
}

std::optional<std::string> HeadlessBackend::pollKey(const Screen& screen) {
  while (next_ < settings_.script.size()) {
    const ScriptItem& item = settings_.script[next_++];
    if (const auto* shotItem = std::get_if<ShotItem>(&item)) {
      shot(screen, shotItem->name);
      continue;
    }
    return std::get<std::string>(item);
  }
  shot(screen, "final");
  throw ScriptExhausted{};
}

// The dereference holds because pollKey returns a key or throws, never an empty optional.
std::string HeadlessBackend::waitKey(const Screen& screen) { return *pollKey(screen); }

void HeadlessBackend::tone(float frequencyHz, float durationTicks) {
  // At 18.2 ticks per second, 9.1 ticks move the clock half a second, whether or not tones are
  // logged.
  elapsed_ += double(durationTicks) / 18.2;
  if (settings_.tonesPath.empty()) return;
  if (!tones_) tones_ = std::fopen(settings_.tonesPath.c_str(), "ab");
  if (!tones_) return;
  std::fprintf(tones_, "%g %g\n", double(frequencyHz), double(durationTicks));
  std::fflush(tones_);
}

}  // namespace tarvik
