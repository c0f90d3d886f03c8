// An App on a headless console whose printer writes into a file of its own,
// for the rate quote and report tests.
#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "console/clock.h"
#include "console/headless/headless_backend.h"
#include "tarvik/app.h"

namespace tarvik::testing {

// The process id and a running number give two test apps different printer files, even when test
// programs run side by side.
class ReportTestApp {
 public:
  ReportTestApp()
      : printerPath_(std::filesystem::temp_directory_path() /
                     ("tarvik-report-" + std::to_string(::getpid()) + "-" + std::to_string(serial()++) + ".prn")),
        backend_(settings()),
        con_(backend_, printerPath_.string()),
        app_(con_) {
    std::filesystem::remove(printerPath_);
  }
  ~ReportTestApp() {
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove(printerPath_, ec);
  }

  App& app() { return app_; }
  Console& con() { return con_; }
  // The flush comes first, because text still buffered in the printer would be missing from the
  // file read here.
  std::string printed() {
    con_.printer().flush();
    std::ifstream in(printerPath_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  static int& serial() {
    static int n = 0;
    return n;
  }
  static HeadlessSettings settings() {
    HeadlessSettings s;
    s.clockStart = *parseCivilTime("1993-12-20 10:00:00");
    return s;
  }
  // Members are built in this order, and it matters: backend_ must exist before con_, and con_
  // before app_.
  std::filesystem::path printerPath_;
  HeadlessBackend backend_;
  Console con_;
  App app_;
};

}  // namespace tarvik::testing
