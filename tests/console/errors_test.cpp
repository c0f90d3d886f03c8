// Range-checked conversions of stored numbers to integers: whatever a data
// file holds, the result is a number in range or the failure path.
#include "console/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace tarvik {
namespace {

// Feeds table rows of doubles to the integer conversions through one template helper, which
// accepts either a returned value that matches or a SystemError with the expected number. An error
// of 0 in a row marks a value that must convert normally. The tables gather around the ends of
// each range and add NaN and infinities. A last test works apart from the helper and compares the
// message texts of a list of error numbers.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kFine = 0;

struct Case {
  double value;
  long want;    // the result when error is kFine
  int error;
};

template <typename Convert>
void check(const char* name, Convert convert, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << name << "(" << c.value << ")");
    try {
      // Held as long so that one type of table serves conversions whatever integer type they
      // return.
      const long got = convert(c.value);
      // Reached only when convert returns, so a row that expects an error fails here and shows the
      // value it gave instead.
      EXPECT_EQ(c.error, kFine) << "gave " << got;
      EXPECT_EQ(got, c.want);
    } catch (const SystemError& e) {
      // A throw in a row that expects success is compared with 0, so any other error number fails
      // it.
      EXPECT_EQ(e.number, c.error);
    }
  }
}

TEST(Conversions, ToInt16) {
  // The range applies after rounding: 32767.4 becomes 32767 and passes, while 32767.6 becomes
  // 32768 and overflows.
  check("toInt16", toInt16,
        {{0, 0, kFine}, {2.4, 2, kFine}, {2.6, 3, kFine}, {-2.6, -3, kFine}, {32767, 32767, kFine},
         {32767.4, 32767, kFine}, {-32768, -32768, kFine}, {32767.6, 0, kOverflow}, {32768, 0, kOverflow},
         {-32768.6, 0, kOverflow}, {1e30, 0, kOverflow}, {-1e30, 0, kOverflow}, {kNaN, 0, kOverflow},
         {kInf, 0, kOverflow}, {-kInf, 0, kOverflow}});
}

TEST(Conversions, ToInt32) {
  // A double holds 2147483647 and 2147483648 exactly, so both sides of the upper limit are tested
  // as written.
  check("toInt32", toInt32,
        {{70000, 70000, kFine}, {-70000.4, -70000, kFine}, {2147483647.0, 2147483647L, kFine},
         {2147483648.0, 0, kOverflow}, {-2147483649.0, 0, kOverflow}, {3.4e38, 0, kOverflow},
         {kNaN, 0, kOverflow}, {-kInf, 0, kOverflow}});
}

TEST(Conversions, ToRecordNumber) {
  // The lowest good result is 1 after rounding: 0.6 becomes record 1, 0.4 becomes 0 and is
  // refused. Values too large fail with kBadRecordNumber as well, not with kOverflow.
  check("toRecordNumber", toRecordNumber,
        {{1, 1, kFine}, {0.6, 1, kFine}, {41.4, 41, kFine}, {2147483647.0, 2147483647L, kFine},
         {0, 0, kBadRecordNumber}, {0.4, 0, kBadRecordNumber}, {-1, 0, kBadRecordNumber},
         {-1e20, 0, kBadRecordNumber}, {2147483648.0, 0, kBadRecordNumber}, {1e30, 0, kBadRecordNumber},
         {kNaN, 0, kBadRecordNumber}, {kInf, 0, kBadRecordNumber}, {-kInf, 0, kBadRecordNumber}});
}

TEST(Conversions, EveryErrorTheSystemMeetsHasItsMessage) {
  const std::pair<int, const char*> table[] = {
      {5, "Illegal function call"}, {6, "Overflow"}, {7, "Out of memory"}, {9, "Subscript out of range"},
      {24, "Device timeout"}, {25, "Device fault"}, {27, "Out of paper"}, {53, "File not found"},
      {58, "File already exists"}, {61, "Disk full"}, {63, "Bad record number"}, {64, "Bad file name"},
      {67, "Too many files"}, {70, "Permission denied"}, {71, "Disk not ready"},
      {75, "Path/File access error"}, {76, "Path not found"},
  };
  // EXPECT_STREQ compares the characters; EXPECT_EQ would compare two pointers.
  for (const auto& [number, message] : table) EXPECT_STREQ(errorMessage(number), message) << number;
}

}  // namespace
}  // namespace tarvik
