// How long a whole headless run takes from start to ESC at the main menu
// (the real binary, spawned), and how long the main menu takes to draw.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "console/headless/headless_backend.h"
#include "tarvik/program.h"

extern char** environ;

namespace {

using namespace tarvik;

struct Folder {
  std::filesystem::path path;
  Folder() {
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvik-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

void WholeHeadlessRunToEsc(benchmark::State& state) {
  Folder dir;
  // The temporary stream closes at the end of this statement, so the key file is complete before
  // the program starts.
  std::ofstream(dir.path / "keys.txt") << "<Esc>";
  const std::string keys = (dir.path / "keys.txt").string();
  const std::string binary = TARVIK_BINARY;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child changes to the folder before it runs the binary, so a relative TARVIK_BINARY would
  // be looked up from there.
  posix_spawn_file_actions_addchdir_np(&actions, dir.path.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // argv needs writable characters and a closing null pointer; these strings own the characters
  // and must outlive the loop.
  std::string a0 = binary, a1 = "--headless", a2 = "--keys", a3 = keys, a4 = "--clock", a5 = "1993-12-20 10:00:00";
  char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), nullptr};
  for (auto _ : state) {
    pid_t pid;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    int status = 0;
    // Waiting inside the timed loop makes a pass last until the child has ended, and leaves no
    // zombie process behind.
    waitpid(pid, &status, 0);
    // A run ended by a signal has no exit code, so that is checked before the code is compared
    // with 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the run did not end through ESC");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(WholeHeadlessRunToEsc)->Unit(benchmark::kMillisecond);

void DrawMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessSettings settings;
    settings.script = {std::string("0")};  // a key without a meaning: a click, then the menu again
    // The single key is used up by one drawing, so each pass needs a new backend, built outside
    // the time.
    HeadlessBackend backend(settings);
    Console con(backend, "/dev/null");
    App app(con);
    state.ResumeTiming();
    const Next next = MainMenu(app);
    benchmark::DoNotOptimize(next.screen);
    benchmark::DoNotOptimize(con.screen().pixels().data());
  }
}
BENCHMARK(DrawMainMenu)->Unit(benchmark::kMicrosecond);

}  // namespace

