// The key script of a headless run: every character one key press (mapped
// to code page 437), newlines ignored, and <NAME> items for named keys,
// codes, scan codes and shots.
#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvik {

struct ShotItem {
  std::string name;
  bool operator==(const ShotItem&) const = default;
};
// A key string as pollKey returns it, or a shot to take.
using ScriptItem = std::variant<std::string, ShotItem>;

struct KeyScript {
  std::vector<ScriptItem> items;
  std::string error;  // empty when the script is well formed
};

KeyScript parseKeyScript(std::string_view utf8);

}  // namespace tarvik
