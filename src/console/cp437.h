// Code page 437: the system's character set. Texts are bytes in this code
// page; shots and key scripts speak Unicode, so these map between the two.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// The Unicode character that code page 437 code `code` shows as on screen.
// Codes 1 to 31 and 127 are their graphic symbols (☺ ☻ ... ⌂); code 0 is U+0000.
char32_t cp437ToUnicode(std::uint8_t code);

// The code page 437 code of a Unicode character, if it has one. Control
// characters U+0000 to U+001F map to codes 0 to 31, and so do the graphic
// symbols of those codes; U+007F and ⌂ map to 127.
std::optional<std::uint8_t> unicodeToCp437(char32_t ch);

// One code page 437 code as UTF-8 text (cp437ToUnicode, encoded).
std::string cp437ToUtf8(std::uint8_t code);

}  // namespace tarvik
