// The command line: every option with good and bad values.
#include "console/options.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// Hands argument lists to parseOptions and checks its return value, the Options it fills and the
// error text. Each parse gets a fresh Options, so a field that the command line does not mention
// shows its default. Good lists must return true; bad ones must return false with an error that is
// not empty and has no line feed. Among the bad ones are options that are refused just because
// --headless is not there.
TEST(Options, NoArgumentsIsAWindowRunWithTheDefaults) {
  Options o;
  std::string error;
  // ASSERT ends the test when parsing fails, as the fields would then prove nothing.
  ASSERT_TRUE(parseOptions({}, o, error)) << error;
  EXPECT_FALSE(o.headless);
  EXPECT_TRUE(o.vga);
  EXPECT_EQ(o.printerPath, "LPT1.PRN");
  EXPECT_EQ(o.printerStatus, 0x90);
  EXPECT_EQ(o.keysPath, "");
  EXPECT_EQ(o.clock, "");
}

TEST(Options, EveryOptionIsTaken) {
  Options o;
  std::string error;
  // The printer path, the printer status and both switches get something other than their
  // defaults, so an option that was accepted but not stored would fail below.
  ASSERT_TRUE(parseOptions({"--headless", "--keys", "k.txt", "--shots", "out", "--printer", "p.prn", "--tones",
                            "t.log", "--clock", "1993-12-20 10:00:00", "--printer-status", "0x18", "--no-vga"},
                           o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.keysPath, "k.txt");
  EXPECT_EQ(o.shotsFolder, "out");
  EXPECT_EQ(o.printerPath, "p.prn");
  EXPECT_EQ(o.tonesPath, "t.log");
  EXPECT_EQ(o.clock, "1993-12-20 10:00:00");
  EXPECT_EQ(o.printerStatus, 0x18);
  EXPECT_FALSE(o.vga);
}

TEST(Options, PrinterStatusIsDecimalOrHex) {
  // A 0x or 0X prefix chooses hex, with digits in either case: 0XfF is 15 * 16 + 15 = 255. Leading
  // zeros are accepted, so 007 is 7.
  const std::pair<const char*, int> cases[] = {{"0", 0}, {"144", 144}, {"255", 255}, {"0x90", 0x90},
                                               {"0XfF", 255}, {"0x0", 0}, {"007", 7}};
  for (const auto& [text, want] : cases) {
    Options o;
    std::string error;
    // --headless has to be there: the table of bad command lines shows --printer-status refused
    // without it.
    EXPECT_TRUE(parseOptions({"--headless", "--printer-status", text}, o, error)) << text << ": " << error;
    EXPECT_EQ(o.printerStatus, want) << text;
  }
}

TEST(Options, BadCommandLinesAreRefusedWithOneLine) {
  // Where --headless comes first, the reason for the refusal lies in what follows it. The rows at
  // the end have good values and fail only for want of --headless. 1993-02-29 fails because 1993
  // is no leap year, and 0x100 is 256, one more than the highest status.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--headless", "extra"},
      {"-headless"},
      {"--headless", "--keys"},
      {"--headless", "--keys", ""},
      {"--headless", "--shots"},
      {"--headless", "--printer"},
      {"--headless", "--tones"},
      {"--headless", "--clock"},
      {"--headless", "--clock", "1993-12-20"},
      {"--headless", "--clock", "1993-12-20T10:00:00"},
      {"--headless", "--clock", "1993-13-20 10:00:00"},
      {"--headless", "--clock", "1993-02-29 10:00:00"},
      {"--headless", "--clock", "1993-04-31 10:00:00"},
      {"--headless", "--clock", "1993-12-20 24:00:00"},
      {"--headless", "--clock", "1993-12-20 10:60:00"},
      {"--headless", "--clock", "1993-12-20 10:00:61"},
      {"--headless", "--clock", "1993-12-20 10:00: 5"},
      {"--headless", "--clock", "1993-12-20 10:00:-5"},
      {"--headless", "--clock", "0000-12-20 10:00:00"},
      {"--headless", "--printer-status"},
      {"--headless", "--printer-status", "256"},
      {"--headless", "--printer-status", "-1"},
      {"--headless", "--printer-status", "0x"},
      {"--headless", "--printer-status", "0x100"},
      {"--headless", "--printer-status", "12a"},
      {"--headless", "--printer-status", " 12"},
      {"--keys", "k.txt"},
      {"--shots", "out"},
      {"--tones", "t.log"},
      {"--clock", "1993-12-20 10:00:00"},
      {"--printer-status", "0"},
  };
  for (const auto& args : cases) {
    std::string shown;
    // Brackets make empty arguments and blanks visible: an empty value for --keys shows as
    // "[--headless][--keys][]".
    for (const auto& a : args) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    Options o;
    std::string error;
    EXPECT_FALSE(parseOptions(args, o, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(Options, LeapDaysAndTheWholeDayAreGoodClocks) {
  // 1992 is a leap year as a multiple of 4, and 2000 is one as a multiple of 400 although it ends
  // a century. 23:59:59 is the last good time of a day, since 24:00:00 is refused.
  for (const char* clock : {"1992-02-29 00:00:00", "2000-02-29 23:59:59", "1993-12-31 12:30:45"}) {
    Options o;
    std::string error;
    EXPECT_TRUE(parseOptions({"--headless", "--clock", clock}, o, error)) << clock << ": " << error;
  }
}

}  // namespace
}  // namespace tarvik
