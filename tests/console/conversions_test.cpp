/*
 * Pins down how numbers become text and text becomes numbers, and how strings are trimmed,
 * compared and padded. Tables fix the expected result for chosen inputs, while loops over many
 * generated values check general properties, such as the text reading back to the number. The
 * printing checks use parseNumber for that reading back, so a fault in it can also show up as a
 * failure of numberText or printUsing. Strings with zero bytes are built with the s suffix, which
 * keeps their full length.
 */
#include "console/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace tarvik {
namespace {

using namespace std::string_literals;

// NaN compares unequal to everything, itself included, so the tests compare the text it yields and
// not the value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Copies the bits instead of converting the number: 0x3F800000 gives 1.0, not 1065353216. memcpy
// does this without breaking the aliasing rules that a pointer cast would.
float fromBits(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// ---------------------------------------------------------------- numberText

TEST(NumberText, Table) {
  // The first character is the sign's place, a space unless the value is negative, and a zero
  // before the point is dropped. Small values keep the plain form while seven places after the
  // point hold their digits: .0000001 fits, but 0.001234567 would need nine places and so turns
  // into 1.234567E-03.
  struct Case {
    float value;
    const char* text;
  } const cases[] = {
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {3.0f, " 3"},
      {-2.5f, "-2.5"},
      {0.25f, " .25"},
      {0.5f, " .5"},
      {-0.5f, "-.5"},
      {100.0f, " 100"},
      {9999999.0f, " 9999999"},      // seven digits before the point still fit
      {1e7f, " 1E+07"},              // eight do not
      {-1e7f, "-1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {16777216.0f, " 1.677722E+07"},
      {9999999.5f, " 1E+07"},        // rounding to seven digits carries into an eighth
      {1234567.5f, " 1234568"},
      {123456.7f, " 123456.7"},
      {0.1f, " .1"},                 // 0.100000001490116... rounds to seven digits
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {12.5f, " 12.5"},
      {0.0001f, " .0001"},
      {1e-7f, " .0000001"},          // seven places after the point still fit
      {1.5e-7f, " 1.5E-07"},
      {1e-8f, " 1E-08"},
      {1.234567e-5f, " 1.234567E-05"},
      {0.001234567f, " 1.234567E-03"},
      {-2.5e-8f, "-2.5E-08"},
      {std::numeric_limits<float>::max(), " 3.402823E+38"},
      {-std::numeric_limits<float>::max(), "-3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
      {std::numeric_limits<float>::min(), " 1.175494E-38"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << "value " << c.value;
}

// The sign's place is kept here too: NaN and positive infinity begin with a space.
TEST(NumberText, NonFiniteGivesText) {
  EXPECT_EQ(numberText(kNaN), " NaN");
  EXPECT_EQ(numberText(kInf), " Inf");
  EXPECT_EQ(numberText(-kInf), "-Inf");
}

// Over the whole float range: at most seven digits, no trailing zero after a
// point, and the text reads back to the value within seven-digit rounding.
TEST(NumberText, SevenDigitTextReadsBackAcrossTheRange) {
  // Positive floats are ordered like their bit patterns, so stepping through the bits visits all
  // magnitudes evenly, about 20,000 patterns from the smallest denormal upwards. 0x7F800000 is
  // infinity and ends the walk.
  for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 104729u) {
    for (float x : {fromBits(bits), -fromBits(bits)}) {
      std::string text = numberText(x);
      ASSERT_EQ(text[0], x < 0 ? '-' : ' ') << text;
      // The digits of the exponent must not count towards the seven, so the mantissa ends at the
      // E, or at the end of the text when there is none.
      std::size_t mantissaEnd = text.find('E');
      if (mantissaEnd == std::string::npos) mantissaEnd = text.size();
      int digits = 0;
      for (std::size_t i = 1; i < mantissaEnd; ++i) digits += text[i] >= '0' && text[i] <= '9';
      EXPECT_LE(digits, 7) << text;
      // Without a point a final zero is part of the number, as in " 100", so the check applies
      // just to texts with one.
      if (text.find('.') != std::string::npos) {
        EXPECT_NE(text[mantissaEnd - 1], '0') << text;
      }
      // Rounding to seven digits moves a value by at most 5 parts in 10 million, and reading into
      // a float adds less than 1 more, so one part in a million leaves room. The difference is
      // taken in double to add no rounding of its own.
      float back = parseNumber(text);
      EXPECT_LE(std::fabs(double(back) - double(x)), 1e-6 * std::fabs(double(x))) << text;
    }
  }
}

// ---------------------------------------------------------------- parseNumber

TEST(ParseNumber, Table) {
  // Reading stops at the first character that cannot continue the number, and text with no number
  // at its start gives 0. Spaces, tabs and line feeds are skipped even between digits. After & the
  // digits form an integer whose top bit is a sign: &H8000 is 32768 - 65536 = -32768, but &H10000
  // no longer fits 16 bits and stays 65536. The split literals such as "5\0""7" keep the 7 from
  // joining the octal escape.
  struct Case {
    std::string text;
    float value;
  } const cases[] = {
      {"  12.5kg", 12.5f},
      {"1 000", 1000.0f},
      {"", 0.0f},
      {"   ", 0.0f},
      {"kg", 0.0f},
      {"\t7\n", 7.0f},
      {"1\t2\n3", 123.0f},
      {"1\r2", 1.0f},                // carriage return is not ignored
      {"-2.5", -2.5f},
      {"+3", 3.0f},
      {"- 4", -4.0f},
      {"--4", 0.0f},
      {"+-4", 0.0f},
      {"-", 0.0f},
      {".", 0.0f},
      {"-.", 0.0f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"1 .5", 1.5f},
      {"1.2.3", 1.2f},
      {"1,5", 1.0f},
      {"$5", 0.0f},
      {"0.1", 0.1f},
      {"000012", 12.0f},
      {"1e3", 1000.0f},
      {"1E+3", 1000.0f},
      {"2.5e-2", 0.025f},
      {"1d2", 100.0f},
      {"1D-2", 0.01f},
      {"1 e 2", 100.0f},
      {"1e", 1.0f},
      {"1e+", 1.0f},
      {"1e-x", 1.0f},
      {"1ee2", 1.0f},
      {"e5", 0.0f},
      {".e5", 0.0f},
      {"0e99999", 0.0f},
      {"1e39", 0.0f},                // beyond single precision
      {"-1e39", 0.0f},
      {"3.4028235e38", std::numeric_limits<float>::max()},
      {"3.4028236e38", 0.0f},        // rounds to infinity
      {"1e-50", 0.0f},
      {"1.4e-45", std::numeric_limits<float>::denorm_min()},
      {"16777217", 16777216.0f},     // exactly half-way: to even
      {"16777219", 16777220.0f},
      {"5\0""7"s, 5.0f},             // a zero byte ends the number
      {"\0""5"s, 0.0f},
      {"&H10", 16.0f},
      {"&hff", 255.0f},
      {"& H 1 0", 16.0f},
      {"&H7FFF", 32767.0f},
      {"&H8000", -32768.0f},         // up to FFFF: a 16-bit integer
      {"&HFFFF", -1.0f},
      {"&H10000", 65536.0f},
      {"&H7FFFFFFF", 2147483647.0f},
      {"&H80000000", -2147483648.0f},
      {"&HFFFFFFFF", -1.0f},
      {"&H100000000", 0.0f},         // too large for any integer
      {"&H0000000000000000001", 1.0f},
      {"&H1G", 1.0f},
      {"&H", 0.0f},
      {"&HG", 0.0f},
      {"&H-1", 0.0f},
      {"&O17", 15.0f},
      {"&o777", 511.0f},
      {"&17", 15.0f},
      {"&178", 15.0f},
      {"&8", 0.0f},
      {"&O177777", -1.0f},
      {"&O37777777777", -1.0f},
      {"&O40000000000", 0.0f},
      {"&", 0.0f},
      {"-&H10", 0.0f},
      {"&H1.5", 1.0f},
  };
  // The comparison is exact, with no tolerance. It treats -0 and 0 as equal, so the rows with a
  // minus sign and a zero result do not fix the sign of that zero.
  for (const Case& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << "text \"" << c.text << '"';
}

TEST(ParseNumber, WildLengthsAndExponents) {
  // The exponent has to be combined with the position of the digits before the range is judged. A
  // 1 with 10000 zeros is far too large for a float, yet with e-10000 it is exactly 1; likewise
  // 0.25 shifted down 10000 places and up 10001 is 2.5. A zero stays zero under any exponent.
  struct Case {
    std::string text;
    float value;
  } const cases[] = {
      {std::string(10000, '9'), 0.0f},
      {std::string(10000, '0') + "5", 5.0f},
      {"0." + std::string(10000, '0') + "1", 0.0f},
      {"1" + std::string(10000, '0') + "e-10000", 1.0f},
      {"0." + std::string(10000, '0') + "25e10001", 2.5f},
      {std::string(5000, ' ') + "7" + std::string(5000, '\t'), 7.0f},
      // Digits far beyond what is kept still decide a near-tie.
      {"16777217." + std::string(1000, '0') + "1", 16777218.0f},
      {"16777217" + std::string(1000, '0') + "1e-1001", 16777218.0f},
      {"1e99999999999999999999999999", 0.0f},
      {"1e-99999999999999999999999999", 0.0f},
      {"0e99999999999999999999999999", 0.0f},
      {"&H" + std::string(10000, 'F'), 0.0f},
      {"&H" + std::string(10000, '0') + "2A", 42.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parseNumber(c.text), c.value) << "text starting \"" << c.text.substr(0, 20) << '"';
}

// The exact decimal text of the point half-way between two neighbouring
// floats (a double holds it exactly) reads as the even one; one more digit
// above it reads as the upper one.
TEST(ParseNumber, HalfWayTextRoundsToEven) {
  // The last entry is the float just below the largest one, so its upper neighbour is still
  // finite. Starting from the largest itself would make high infinity.
  const float lows[] = {1.0f, 0.1f, 16777216.0f, 123.4f,
                        std::numeric_limits<float>::min(),
                        std::numeric_limits<float>::denorm_min(),
                        std::nextafter(std::numeric_limits<float>::max(), 0.0f)};
  for (float low : lows) {
    float high = std::nextafter(low, kInf);
    double middle = (double(low) + double(high)) / 2;
    char text[400];
    // The longest of these fractions, the middle above the smallest denormal, is 3 / 2^150 and
    // ends after 150 places, so 160 places cut nothing off. The longest text, 39 digits before the
    // point, takes about 200 characters of the 400.
    std::snprintf(text, sizeof text, "%.160f", middle);
    std::uint32_t lowBits;
    std::memcpy(&lowBits, &low, sizeof lowBits);
    // Neighbouring positive floats have consecutive bit patterns, so exactly one of the two has a
    // zero lowest bit. For the smallest denormal, pattern 1, that is high.
    float even = (lowBits & 1) ? high : low;
    EXPECT_EQ(parseNumber(text), even) << text;
    // The added 1 stands in the 161st place, just above the half-way point, so the upper float
    // must win whatever its lowest bit is.
    EXPECT_EQ(parseNumber(std::string(text) + "1"), high) << text;
  }
}

TEST(ParseNumber, AnyBytesGiveAFiniteNumber) {
  // The fixed seed makes each run try the same texts, so a failure can be repeated.
  std::uint32_t seed = 12345;
  auto nextByte = [&] {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short periods, so the byte is taken from
    // higher up.
    return static_cast<char>(seed >> 16);
  };
  const char alphabet[] = "0123456789.+-eEdD&HhOo \t\nxF";
  for (int round = 0; round < 20000; ++round) {
    std::string text(1 + round % 40, ' ');
    for (char& ch : text) {
      char b = nextByte();
      // Odd bytes go in raw; even ones pick from the alphabet, so about half the characters can
      // form a number. The alphabet has 27 characters, and an odd count matters: with an even one,
      // an even byte could never reach the odd positions.
      ch = (b & 1) ? b : alphabet[static_cast<unsigned char>(b) % (sizeof alphabet - 1)];
    }
    EXPECT_TRUE(std::isfinite(parseNumber(text))) << text;
  }
}

// ---------------------------------------------------------------- printUsing

TEST(PrintUsing, Table) {
  // Each # is one position, and a minus sign uses one of those before the point. A number that
  // does not fit is printed in full after a %, with other characters of the mask kept ahead of it,
  // as in $%12345.00. "#.##" makes room for the sign by dropping the zero, but ".##" has no
  // position at all, so -0.5 becomes %-0.50. Rounding works on the float's exact value: 0.125 is a
  // true tie and goes to 0.13.
  struct Case {
    const char* mask;
    float value;
    const char* text;
  } const cases[] = {
      {"####.##", 234.567f, " 234.57"},
      {"##.###", 123.4f, "%123.400"},
      {"#####", 7.6f, "    8"},
      {"####.##", 12.5f, "  12.50"},
      {"##.###", 1.5f, " 1.500"},
      {"###.##", 0.5f, "  0.50"},
      {"###.##", -2.5f, " -2.50"},
      {"###.##", -0.5f, " -0.50"},
      {"#.##", 0.5f, "0.50"},
      {"#.##", -0.5f, "-.50"},        // the sign takes the only position
      {".##", 0.5f, ".50"},
      {".##", -0.5f, "%-0.50"},
      {"#####", 0.0f, "    0"},
      {"###.##", 0.0f, "  0.00"},
      {"###.##", -0.001f, "  0.00"},  // rounds to zero: no sign
      {"###.##", 0.004f, "  0.00"},
      {"###.##", 0.996f, "  1.00"},
      {"####.##", 9999.99f, "9999.99"},
      {"####.##", 9999.996f, "%10000.00"},  // the carry makes a fifth digit
      {"####.##", -999.99f, "-999.99"},
      {"####.##", -1000.0f, "%-1000.00"},
      {"#####", 99999.0f, "99999"},
      {"#####", 100000.0f, "%100000"},
      {"####", -12.0f, " -12"},
      {"##", -12.0f, "%-12"},
      {"####", 1234.4f, "1234"},
      {"####", 1234.5f, "1235"},      // half-way goes away from zero
      {"#####", 2.5f, "    3"},
      {"#####", -2.5f, "   -3"},
      {"#.##", 0.125f, "0.13"},
      {"#.##", -0.125f, "-.13"},
      {"##.###", 1.0005f, " 1.000"},  // 1.000499963... below half-way
      {"$####.##", 12.5f, "$  12.50"},
      {"$####.##", 12345.0f, "$%12345.00"},
      {"$####.##", -3.0f, "$  -3.00"},
      {"## kg", 5.0f, " 5 kg"},
      {"###.", 12.0f, " 12."},
      {"#####", std::numeric_limits<float>::max(),
       "%340282346638528859811704183484516925440"},
      {"##.###", std::numeric_limits<float>::denorm_min(), " 0.000"},
      {"", 5.0f, "%5"},               // no digit positions at all
      {"&", 5.0f, "&%5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(printUsing(c.mask, c.value), c.text) << "mask \"" << c.mask << "\" value " << c.value;
}

TEST(PrintUsing, NonFiniteGivesPercentForm) {
  EXPECT_EQ(printUsing("###.##", kNaN), "%NaN");
  EXPECT_EQ(printUsing("$####.##", kInf), "$%Inf");
  EXPECT_EQ(printUsing("#####", -kInf), "%-Inf");
}

// Digits after the point are the float's exact value, however many the mask asks for.
TEST(PrintUsing, LongFractionIsExact) {
  // 0.1f is 13421773 / 2^27, so its decimal digits end after 27 places and the remaining 173 are
  // zeros.
  const std::string mask = "#." + std::string(200, '#');
  const std::string exact = "100000001490116119384765625";  // 0.1f exactly
  EXPECT_EQ(printUsing(mask, 0.1f), "0." + exact + std::string(200 - exact.size(), '0'));
}

// Every value that fits "####.##" prints in its seven positions and reads
// back within half a hundredth.
TEST(PrintUsing, FittingValuesKeepWidthAndReadBack) {
  // The step of 37 shares no factor with 100, so the last two digits run through all their
  // combinations. Adding or taking 0.004 stays short of half a hundredth and exercises rounding
  // down and up.
  for (int cents = -99999; cents <= 999999; cents += 37) {
    for (float x : {cents / 100.0f, cents / 100.0f + 0.004f, cents / 100.0f - 0.004f}) {
      // From 9999.995 the rounded text needs a fifth digit before the point, and from -999.995
      // down the sign and four digits would need five positions.
      if (x <= -999.995f || x >= 9999.995f) continue;
      std::string text = printUsing("####.##", x);
      // Stops the test on a wrong width, because the next check reads the character at index 4.
      ASSERT_EQ(text.size(), 7u) << x << " -> " << text;
      EXPECT_EQ(text[4], '.') << text;
      EXPECT_LE(std::fabs(double(parseNumber(text)) - double(x)), 0.005001) << x << " -> " << text;
    }
  }
}

// ---------------------------------------------------------------- text operations

TEST(TextOperations, TrimRemovesSpacesOnly) {
  // Tabs and zero bytes are kept and also shield the spaces behind them: " \0 " loses one space on
  // the side being trimmed.
  struct Case {
    std::string text, left, right;
  } const cases[] = {
      {"", "", ""},
      {"   ", "", ""},
      {"  ab  ", "ab  ", "  ab"},
      {"\tab\t", "\tab\t", "\tab\t"},
      {"ab\0\0"s, "ab\0\0"s, "ab\0\0"s},
      {" \0 "s, "\0 "s, " \0"s},
      {" a b ", "a b ", " a b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trimLeft(c.text), c.left) << '"' << c.text << '"';
    EXPECT_EQ(trimRight(c.text), c.right) << '"' << c.text << '"';
  }
}

TEST(TextOperations, LetterCaseTouchesOnlyAToZ) {
  // @ and [ are the codes on either side of A to Z, and the backquote and { those around a to z,
  // so a range that is off by one shows up here.
  const std::string mixed = "Abc-XYZ@[`{\x8E\x84\x99\0z"s;  // Ä ä Ö of code page 437 stay
  EXPECT_EQ(lowerAZ(mixed), "abc-xyz@[`{\x8E\x84\x99\0z"s);
  EXPECT_EQ(upperAZ(mixed), "ABC-XYZ@[`{\x8E\x84\x99\0Z"s);
}

TEST(TextOperations, CompareByUnsignedBytes) {
  struct Case {
    std::string a, b;
    int sign;
  } const cases[] = {
      {"", "", 0},
      {"abc", "abc", 0},
      {"abc", "abd", -1},
      {"b", "abc", 1},
      {"ab", "abc", -1},              // a prefix is the smaller
      {"", "a", -1},
      {"\x80", "z", 1},               // codes above 127 sort after ASCII
      {"z", "\xFF", -1},
      {"a\0"s, "a", 1},
      {"a\0b"s, "a\0c"s, -1},        // zero bytes are compared like any other
      {"Z", "a", -1},
  };
  for (const Case& c : cases) {
    // The size of the result is left open; it is reduced to -1, 0 or 1 before comparing. The
    // swapped call must give the opposite sign, which a sort relies on.
    int r = compareText(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << '"' << c.a << "\" vs \"" << c.b << '"';
    int back = compareText(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign) << '"' << c.b << "\" vs \"" << c.a << '"';
  }
}

TEST(TextOperations, FixedTextPadsOrCuts) {
  // Zero bytes count as characters of the width: "a\0\0" fills three of five places and gains two
  // spaces.
  struct Case {
    std::string text;
    std::size_t width;
    std::string result;
  } const cases[] = {
      {"abc", 5, "abc  "},
      {"abcdef", 3, "abc"},
      {"abc", 3, "abc"},
      {"abc", 0, ""},
      {"", 2, "  "},
      {"a\0\0"s, 5, "a\0\0  "s},
      {"a\0\0b"s, 2, "a\0"s},
  };
  for (const Case& c : cases) EXPECT_EQ(fixedText(c.text, c.width), c.result) << '"' << c.text << '"';
}

}  // namespace
}  // namespace tarvik
