// Tarvik: options, the choice of backend, and the run.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "console/clock.h"
#include "console/headless/headless_backend.h"
#include "console/options.h"
#include "tarvik/program.h"
#ifdef TARVIK_WINDOW
#include "console/sdl/window_backend.h"
#endif

using namespace tarvik;

namespace {

// Returns the exit code 2, so that main can report and leave in one statement.
int refuse(const std::string& reason) {
  std::cerr << "tarvik: " << reason << '\n';
  return 2;
}

// The path "-" stands for standard input. An empty script counts as read; false means that the
// file did not open or that the stream broke while reading.
bool readScript(const std::string& path, std::string& text) {
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
    return !std::cin.bad();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) return refuse(error);

  std::unique_ptr<Backend> backend;
  if (options.headless) {
    HeadlessSettings settings;
    if (!options.keysPath.empty()) {
      std::string text;
      if (!readScript(options.keysPath, text)) return refuse("cannot read the key script " + options.keysPath);
      KeyScript script = parseKeyScript(text);
      // A script that does not parse ends the run here, before a backend or console exists.
      if (!script.error.empty()) return refuse(script.error);
      settings.script = std::move(script.items);
    }
    settings.shotsFolder = options.shotsFolder;
    settings.tonesPath = options.tonesPath;
    // Without a clock option the headless run starts at the current local time.
    settings.clockStart = options.clock.empty() ? localCivilNow() : *parseCivilTime(options.clock);
    settings.printerStatus = options.printerStatus;
    settings.vga = options.vga;
    backend = std::make_unique<HeadlessBackend>(std::move(settings));
  } else {
#ifdef TARVIK_WINDOW
    backend = std::make_unique<WindowBackend>(options.vga);
#else
    // Without TARVIK_WINDOW the headless backend is the one choice, so a run that does not ask for
    // it is refused.
    return refuse("this build has no window: run with --headless");
#endif
  }
  // The backend is declared before the console built on it and is therefore destroyed after it.
  Console console(*backend, options.printerPath);
  return runProgram(console);
}
