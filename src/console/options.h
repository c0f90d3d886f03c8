// The command line of the program (the headless run's options included).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tarvik {

struct Options {
  bool headless = false;
  std::string keysPath;  // "-" reads standard input
  std::string shotsFolder;
  std::string printerPath = "LPT1.PRN";
  std::string tonesPath;
  std::string clock;  // empty: the real time
  std::uint8_t printerStatus = 0x90;
  bool vga = true;
};

// Parses the arguments after the program name. On a bad command line returns
// false with one line that names the problem.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

}  // namespace tarvik
