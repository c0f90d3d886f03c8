/*
 * Reads the command line into Options from left to right. The checks on options that need a
 * headless run wait until the loop is done, so --headless may stand anywhere. On failure,
 * `options` keeps whatever was stored before the bad argument.
 */
#include "console/options.h"

#include <cstdlib>

#include "console/clock.h"

namespace tarvik {

namespace {
// Writes `out` only on success, so a bad value leaves the earlier status in place.
bool parseStatus(const std::string& text, std::uint8_t& out) {
  if (text.empty()) return false;
  int base = 10;
  std::string digits = text;
  // "0x10" gives 16. A bare "0x" stays decimal and fails on its 'x'; "010" is ten, since a leading
  // zero does not select octal.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits = digits.substr(2);
  }
  // Eight digits at most keep the value within unsigned long, even for FFFFFFFF, so strtoul cannot
  // overflow before the test against 255.
  if (digits.empty() || digits.size() > 8) return false;
  for (char c : digits) {
    bool ok = base == 10 ? (c >= '0' && c <= '9') : std::isxdigit(static_cast<unsigned char>(c)) != 0;
    if (!ok) return false;
  }
  unsigned long value = std::strtoul(digits.c_str(), nullptr, base);
  if (value > 255) return false;
  out = std::uint8_t(value);
  return true;
}
}  // namespace

bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
  bool sawKeys = false, sawShots = false, sawTones = false, sawClock = false, sawStatus = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as it stands, even one that starts with dashes, and advances `i` so
    // that the loop does not read it again as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "option " + arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (arg == "--headless") options.headless = true;
    else if (arg == "--no-vga") options.vga = false;
    else if (arg == "--keys") { if (!value(options.keysPath)) return false; sawKeys = true; }
    else if (arg == "--shots") { if (!value(options.shotsFolder)) return false; sawShots = true; }
    else if (arg == "--printer") { if (!value(options.printerPath)) return false; }
    else if (arg == "--tones") { if (!value(options.tonesPath)) return false; sawTones = true; }
    else if (arg == "--clock") {
      if (!value(options.clock)) return false;
      if (!parseCivilTime(options.clock)) {
        error = "bad value for --clock: '" + options.clock + "' (want \"YYYY-MM-DD HH:MM:SS\")";
        return false;
      }
      sawClock = true;
    } else if (arg == "--printer-status") {
      std::string text;
      if (!value(text)) return false;
      if (!parseStatus(text, options.printerStatus)) {
        error = "bad value for --printer-status: '" + text + "' (want 0 to 255, decimal or 0x hex)";
        return false;
      }
      sawStatus = true;
    } else {
      error = "unknown option: " + arg;
      return false;
    }
  }
  // The flags record that an option was given, which its value cannot show: --printer-status 144
  // equals the default 0x90. --printer and --no-vga are left out and work in either kind of run.
  if (!options.headless && (sawKeys || sawShots || sawTones || sawClock || sawStatus)) {
    error = "--keys, --shots, --tones, --clock and --printer-status need --headless";
    return false;
  }
  return true;
}

}  // namespace tarvik
