/*
 * Turns key script text into the list of key strings and shots that a run plays back.
 * parseKeyScript moves one position through the bytes: '<' hands the text up to the next '>' to
 * namedItem, and other characters are decoded and mapped to one byte each. The first bad item
 * stops the parse with its byte offset in the error, and the items gathered before it stay in the
 * list.
 */
#include "console/headless/key_script.h"

#include <charconv>
#include <optional>

#include "console/conversions.h"
#include "console/cp437.h"
#include "console/keys.h"

namespace tarvik {

namespace {

// Takes one to three digits worth 0 to 255: "007" gives 7, while "256" and "-1" give nothing.
// from_chars stops quietly at a non-digit, so "1x" is caught only by comparing the end pointer.
std::optional<int> byteNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size() || value < 0 || value > 255)
    return std::nullopt;
  return value;
}

std::string key(int code) { return std::string(1, char(code)); }

// One <...> item, given what stands between the brackets.
std::optional<ScriptItem> namedItem(std::string_view inside) {
  // Only the copy used for matching is lowered. Arguments are cut from `inside` at the same
  // offsets, so <SHOT Menu> keeps the name "Menu".
  const std::string name = lowerAZ(inside);
  static const struct { const char* name; int code; bool extended; } table[] = {
      {"enter", keys::kEnter, false},   {"esc", keys::kEsc, false},     {"tab", keys::kTab, false},
      {"bksp", keys::kBackspace, false}, {"space", ' ', false},          {"lt", '<', false},
      {"up", keys::kUp, true},          {"down", keys::kDown, true},    {"left", keys::kLeft, true},
      {"right", keys::kRight, true},    {"home", keys::kHome, true},    {"end", keys::kEnd, true},
      {"pgup", keys::kPgUp, true},      {"pgdn", keys::kPgDn, true},    {"ins", keys::kIns, true},
      {"del", keys::kDel, true},
  };
  for (const auto& entry : table)
    if (name == entry.name) return entry.extended ? keys::extended(entry.code) : key(entry.code);
  if (name.size() >= 2 && name[0] == 'f') {
    auto n = byteNumber(std::string_view(name).substr(1));
    // "f10" gives scan code 59 - 1 + 10 = 68. The test of name[1] refuses "f01", which byteNumber
    // would accept as 1.
    if (n && *n >= 1 && *n <= 10 && name[1] != '0') return keys::extended(keys::kF1 - 1 + *n);
  }
  auto argument = [&](std::string_view prefix) -> std::optional<std::string_view> {
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
      return std::string_view(inside).substr(prefix.size());
    return std::nullopt;
  };
  if (auto digits = argument("code ")) {
    // <code 0> gives a single zero byte, which keys::isExtended does not match because it wants
    // two bytes.
    if (auto n = byteNumber(*digits)) return key(*n);
    return std::nullopt;
  }
  if (auto digits = argument("scan ")) {
    if (auto n = byteNumber(*digits)) return keys::extended(*n);
    return std::nullopt;
  }
  if (auto shot = argument("shot ")) {
    if (shot->empty()) return std::nullopt;
    // The permitted characters leave out dots and path separators, so a shot name cannot lead to
    // another folder.
    for (char c : *shot) {
      bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '_';
      if (!ok) return std::nullopt;
    }
    return ShotItem{std::string(*shot)};
  }
  return std::nullopt;
}

// Decodes one UTF-8 character at `pos`; nothing when the bytes are not UTF-8.
std::optional<char32_t> decodeUtf8(std::string_view s, std::size_t& pos) {
  // The lead byte tells how many bytes follow, and each of those adds six bits: C3 A9 gives 0x03
  // shifted left by six, joined with 0x29, which is 0xE9. `pos` moves only on success.
  const unsigned char c = s[pos];
  int extra;
  char32_t ch;
  if (c < 0x80) { extra = 0; ch = c; }
  else if ((c & 0xE0) == 0xC0) { extra = 1; ch = c & 0x1F; }
  else if ((c & 0xF0) == 0xE0) { extra = 2; ch = c & 0x0F; }
  else if ((c & 0xF8) == 0xF0) { extra = 3; ch = c & 0x07; }
  else return std::nullopt;
  // pos + extra is the index of the character's last byte, which must lie inside the text before
  // the loop reads it.
  if (pos + std::size_t(extra) >= s.size() && extra > 0) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = s[pos + i];
    if ((next & 0xC0) != 0x80) return std::nullopt;
    ch = (ch << 6) | (next & 0x3F);
  }
  // An overlong form (a character in more bytes than it needs) is not UTF-8.
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  // C1 81 decodes to 0x41, below the 0x80 that two bytes must reach, so it is refused.
  if (ch < kLeast[extra]) return std::nullopt;
  pos += std::size_t(extra) + 1;
  return ch;
}

}  // namespace

KeyScript parseKeyScript(std::string_view s) {
  KeyScript script;
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t at = pos;
    // Line breaks only lay out the script; the Enter key needs an item such as <enter>.
    if (s[pos] == '\r' || s[pos] == '\n') {
      ++pos;
      continue;
    }
    if (s[pos] == '<') {
      // A literal '<' has to be written <lt>, while a '>' outside an item is an ordinary key.
      auto close = s.find('>', pos + 1);
      if (close == std::string_view::npos) {
        script.error = "key script: '<' without '>' at byte " + std::to_string(at);
        return script;
      }
      auto item = namedItem(s.substr(pos + 1, close - pos - 1));
      if (!item) {
        script.error = "key script: unknown item <" + std::string(s.substr(pos + 1, close - pos - 1)) +
                       "> at byte " + std::to_string(at);
        return script;
      }
      script.items.push_back(*item);
      pos = close + 1;
      continue;
    }
    auto ch = decodeUtf8(s, pos);
    if (!ch) {
      script.error = "key script: text is not UTF-8 at byte " + std::to_string(at);
      return script;
    }
    auto code = unicodeToCp437(*ch);
    if (!code) {
      script.error = "key script: character at byte " + std::to_string(at) + " has no code page 437 code";
      return script;
    }
    script.items.push_back(key(*code));
  }
  return script;
}

}  // namespace tarvik
