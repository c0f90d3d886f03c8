/*
 * Checks the mapping between code page 437, Unicode and UTF-8. A table of known characters anchors
 * the values, and a pass over all 256 codes then checks that the three conversions agree with each
 * other. That pass decodes the UTF-8 with its own small decoder, so the encoder is not judged by
 * itself. The last tests cover the one-way cases: control characters, and characters that have no
 * code.
 */
#include "console/cp437.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {
namespace {

struct Case {
    std::uint8_t code;
    char32_t ch;
    // A view carries its length, which the row for code 0 needs: its one zero byte would otherwise
    // be measured as an empty string.
    std::string_view utf8;
};

// Covers each UTF-8 length, the graphic low codes, box drawing, and the
// easily swapped pair 0xF9 (bullet operator) / 0xFA (middle dot).
constexpr Case kCases[] = {
    {0x00, U'\0', std::string_view("\0", 1)},
    {0x20, U' ', " "},
    {0x41, U'A', "\x41"},
    {0x01, U'\u263A', "\xE2\x98\xBA"},  // ☺
    {0x7F, U'\u2302', "\xE2\x8C\x82"},  // ⌂
    {0x80, U'\u00C7', "\xC3\x87"},      // Ç
    {0xB3, U'\u2502', "\xE2\x94\x82"},  // │
    {0xC4, U'\u2500', "\xE2\x94\x80"},  // ─
    {0xDB, U'\u2588', "\xE2\x96\x88"},  // █
    {0xE1, U'\u00DF', "\xC3\x9F"},      // ß
    {0xF9, U'\u2219', "\xE2\x88\x99"},  // ∙
    {0xFA, U'\u00B7', "\xC2\xB7"},      // ·
    {0xFF, U'\u00A0', "\xC2\xA0"},      // no-break space
};

TEST(Cp437, KnownCodesMapBothWaysAndEncode) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << int(c.code));
        EXPECT_EQ(cp437ToUnicode(c.code), c.ch);
        EXPECT_EQ(unicodeToCp437(c.ch), std::optional<std::uint8_t>(c.code));
        EXPECT_EQ(cp437ToUtf8(c.code), std::string(c.utf8));
    }
}

// Decodes one UTF-8 character that must fill `text` exactly, in shortest form.
std::optional<char32_t> decodeOne(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The top bits of the first byte give the length: 110 means two bytes, 1110 three. Four-byte
    // forms are refused, since they start at U+10000, above every character of the code page.
    const std::size_t length = lead < 0x80 ? 1
                               : (lead >> 5) == 6 ? 2
                               : (lead >> 4) == 14 ? 3
                                                   : 0;
    if (length == 0 || text.size() != length) return std::nullopt;
    char32_t ch = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b >> 6) != 2) return std::nullopt;
        ch = (ch << 6) | (b & 0x3F);
    }
    // Refuses longer forms than needed: the bytes C1 81 decode to 0x41, which is below 0x80 and
    // belongs in one byte.
    const char32_t least[] = {0, 0, 0x80, 0x800};
    if (ch < least[length]) return std::nullopt;
    return ch;
}

TEST(Cp437, EveryCodeRoundTripsAndEncodesItsCharacter) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        const auto byte = static_cast<std::uint8_t>(code);
        const char32_t ch = cp437ToUnicode(byte);
        // Getting the same code back also proves that no two codes share a character.
        EXPECT_EQ(unicodeToCp437(ch), std::optional<std::uint8_t>(byte));
        EXPECT_EQ(decodeOne(cp437ToUtf8(byte)), std::optional<char32_t>(ch));
    }
}

TEST(Cp437, ControlCharactersMapToTheirOwnCodes) {
    // Two characters lead to each of these codes from 1 up: U+0001 and the symbol U+263A both give
    // 1, but code 1 turns back into the symbol.
    for (char32_t ch = 0; ch < 0x20; ++ch)
        EXPECT_EQ(unicodeToCp437(ch), std::optional<std::uint8_t>(ch))
            << "U+" << std::hex << unsigned(ch);
    EXPECT_EQ(unicodeToCp437(U'\x7F'), std::optional<std::uint8_t>(0x7F));
    // The screen still shows the symbols for those codes.
    EXPECT_EQ(cp437ToUnicode(0x0A), U'\u25D9');
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoCode) {
    // U+0080 shows that a character's number is not taken as its code: code 0x80 is Ç. U+2501 is
    // the heavy neighbour of the line U+2500, and the last two values lie beyond Unicode.
    for (char32_t ch : {U'\u20AC' /* € */, U'\u0080', U'\u00A4', U'\u2501', U'\uFFFD',
                        U'\U0010FFFF', char32_t{0x110000}, char32_t{0xFFFFFFFF}})
        EXPECT_EQ(unicodeToCp437(ch), std::nullopt) << "U+" << std::hex << unsigned(ch);
}

}  // namespace
}  // namespace tarvik
