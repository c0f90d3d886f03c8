// The key script of headless runs: well-formed scripts and the malformed ones
// that refuse the run.
#include "console/headless/key_script.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// Parses key scripts and compares the resulting items with tables, both sides turned into text
// first so that a mismatch can be read. Expected keys are byte strings: one byte for an ordinary
// key, a zero byte and then the code for an extended one. A good script must leave the error
// empty; a malformed one must set it to a single line.
std::string key(int code) { return std::string(1, char(code)); }
// Built from a list of characters because the first byte is zero: taken as a C string it would end
// there and be empty. scan(72), for one, is the two bytes 0 and 72.
std::string scan(int code) { return std::string{char(0), char(code)}; }

// Items shown readably when a case fails.
std::string show(const std::vector<ScriptItem>& items) {
  // The script "1<shot menu>" comes out as "[49 ][shot menu]".
  std::string out;
  for (const auto& item : items) {
    if (const auto* shot = std::get_if<ShotItem>(&item)) {
      out += "[shot " + shot->name + "]";
      continue;
    }
    out += "[";
    // unsigned char keeps codes above 127 positive: 0xDB shows as 219, not as -37 where char is
    // signed. The shot items have already been dealt with, so std::get finds a string here.
    for (unsigned char c : std::get<std::string>(item)) out += std::to_string(c) + " ";
    out += "]";
  }
  return out;
}

TEST(KeyScript, GoodScripts) {
  // <code 0> and <scan 0> differ in length, one zero byte against two. In the UTF-8 row each
  // character becomes one byte whatever its length: C3 A9 gives 0x82 and E2 96 88 gives 0xDB.
  const struct {
    const char* what;
    std::string script;
    std::vector<ScriptItem> items;
  } cases[] = {
      {"empty", "", {}},
      {"plain characters", "1a !", {key('1'), key('a'), key(' '), key('!')}},
      {"newlines are ignored, tabs are keys", "a\r\nb\n\tc\r", {key('a'), key('b'), key(9), key('c')}},
      {"named keys", "<Enter><Esc><Tab><Bksp><Space>", {key(13), key(27), key(9), key(8), key(32)}},
      {"names in any case", "<ENTER><esc><eSc><sPaCe>", {key(13), key(27), key(27), key(32)}},
      {"extended keys", "<Up><Down><Left><Right><Home><End><PgUp><PgDn><Ins><Del>",
       {scan(72), scan(80), scan(75), scan(77), scan(71), scan(79), scan(73), scan(81), scan(82), scan(83)}},
      {"function keys", "<F1><f2><F9><F10>", {scan(59), scan(60), scan(67), scan(68)}},
      {"less-than", "<lt><LT>", {key('<'), key('<')}},
      {"a lone > is a key", "a>b", {key('a'), key('>'), key('b')}},
      {"codes", "<code 0><code 13><Code 255><code 65>", {key(0), key(13), key(255), key('A')}},
      {"scan codes", "<scan 0><scan 72><SCAN 255>", {scan(0), scan(72), scan(255)}},
      {"shots between keys", "1<shot menu>2<shot After-Key_2>",
       {key('1'), ShotItem{"menu"}, key('2'), ShotItem{"After-Key_2"}}},
      {"UTF-8 to code page 437", "\xC3\xA9\xE2\x96\x88\xC3\x87\xE2\x94\x80",  // é █ Ç ─
       {key(0x82), key(0xDB), key(0x80), key(0xC4)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyScript parsed = parseKeyScript(c.script);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(show(parsed.items), show(c.items));
  }
}

TEST(KeyScript, MalformedScripts) {
  // Numbers are decimal and end at 255, so 256 and 0x41 are both refused. Function keys run from 1
  // to 10 without a leading zero, so F01 fails although F1 is good. C0 BC spreads the bits of '<',
  // 0x3C, over two bytes where UTF-8 allows only the one-byte form.
  const struct {
    const char* what;
    std::string script;
  } cases[] = {
      {"unknown item", "ab<Return>"},
      {"empty item", "<>"},
      {"'<' without '>'", "abc<Esc"},
      {"'<' at the very end", "abc<"},
      {"no code page 437 code", "\xE2\x82\xAC"},  // €
      {"a CJK character", "\xE4\xB8\xAD"},
      {"not UTF-8", "\xFF"},
      {"cut-off UTF-8", "a\xC3"},
      {"overlong UTF-8 for '<'", "\xC0\xBC"},
      {"overlong UTF-8 for 'A'", "\xE0\x81\x81"},
      {"a lone continuation byte", "\x80"},
      {"code 256", "<code 256>"},
      {"code without a number", "<code >"},
      {"negative code", "<code -1>"},
      {"code in hex", "<code 0x41>"},
      {"scan 256", "<scan 256>"},
      {"shot without a name", "<shot >"},
      {"shot name with a dot", "<shot a.b>"},
      {"shot name with a slash", "<shot ../x>"},
      {"shot name with a space", "<shot a b>"},
      {"F0", "<F0>"},
      {"F11", "<F11>"},
      {"F01", "<F01>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyScript parsed = parseKeyScript(c.script);
    EXPECT_NE(parsed.error, "");
    // find gives npos when there is no line feed in the message.
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace tarvik
