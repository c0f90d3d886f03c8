// The key strings that waitKey and pollKey return, as both backends make
// them and the screens read them.
#pragma once
#include <cstdint>
#include <string>

namespace tarvik {

// Key strings: one character, or code 0 followed by a scan code.
namespace keys {
inline constexpr char kEnter = 13, kEsc = 27, kBackspace = 8, kTab = 9;
inline constexpr int kF1 = 59, kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77,
                     kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline bool is(const std::string& key, char c) { return key.size() == 1 && key[0] == c; }
inline bool isExtended(const std::string& key, int scan) {
  return key.size() == 2 && key[0] == 0 && std::uint8_t(key[1]) == scan;
}
inline std::string extended(int scan) { return std::string{char(0), char(scan)}; }
}  // namespace keys

}  // namespace tarvik
