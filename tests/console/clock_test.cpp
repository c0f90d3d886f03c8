// Date and time of day as the system shows them.
#include "console/clock.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// Half a second rounds up and carries through minutes and hours: 10:59:59.5 becomes 11:00:00,
// while 10:00:00.49 stays. The last half second of the day wraps to 00:00:00, not to 24:00:00.
TEST(Clock, TimeOfDayRoundsHundredthsAndCarries) {
  const double start = *parseCivilTime("1993-12-20 00:00:00");
  const struct {
    double seconds;  // after midnight
    const char* want;
  } cases[] = {
      {0, "00:00:00"},
      {10 * 3600 + 0.49, "10:00:00"},
      {10 * 3600 + 0.5, "10:00:01"},
      {10 * 3600 + 59 * 60 + 58.5, "10:59:59"},
      {10 * 3600 + 59 * 60 + 59.5, "11:00:00"},
      {13 * 3600 + 5 * 60 + 9.99, "13:05:10"},
      {23 * 3600 + 59 * 60 + 59.49, "23:59:59"},
      {23 * 3600 + 59 * 60 + 59.5, "00:00:00"},
  };
  // The offsets count from the midnight in start, so no row depends on the date.
  for (const auto& c : cases) EXPECT_EQ(formatTimeOfDay(start + c.seconds), c.want) << c.seconds;
}

TEST(Clock, DateIsMonthDayYear) {
  const struct {
    const char* civil;
    const char* want;
  } cases[] = {
      {"1993-12-20 10:00:00", "12-20-1993"},
      {"2000-02-29 23:59:59", "02-29-2000"},
      {"2026-01-01 00:00:00", "01-01-2026"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatDate(*parseCivilTime(c.civil)), c.want) << c.civil;
}

}  // namespace
}  // namespace tarvik
