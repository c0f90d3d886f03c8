/*
 * Converts between civil seconds and text, and reads the current civil time from the system. As
 * civil seconds count local time as if it were UTC, the conversions use gmtime_r and timegm, and
 * only localCivilNow applies a zone offset.
 */
#include "console/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace tarvik {

namespace {
std::tm civil(double seconds) {
  // Floor keeps times before 1970 right: -0.5 becomes -1, the last second of 1969, not 0.
  std::time_t whole = std::time_t(std::floor(seconds));
  std::tm tm{};
  gmtime_r(&whole, &tm);
  return tm;
}
}  // namespace

std::string formatDate(double civilSeconds) {
  std::tm tm = civil(civilSeconds);
  char text[48];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, (tm.tm_year + 1900) % 10000);
  return text;
}

std::string formatTimeOfDay(double civilSeconds) {
  // Round to the second: hundredths of 50 or more carry.
  double hundredths = std::floor(civilSeconds * 100.0);
  long long whole = (long long)std::floor(hundredths / 100.0);
  if (hundredths - double(whole) * 100.0 >= 50.0) ++whole;
  // Rounding can pass midnight: 86399.5 becomes 86400 and prints "00:00:00", while formatDate,
  // which rounds down, still gives the old day. The second remainder keeps negative times in
  // range.
  long long daySecond = ((whole % 86400) + 86400) % 86400;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", daySecond / 3600, daySecond / 60 % 60,
                daySecond % 60);
  return text;
}

std::optional<double> parseCivilTime(std::string_view text) {
  if (text.size() != 19) return std::nullopt;
  int y, mo, d, h, mi, s;
  char tail;
  std::string copy(text);
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return std::nullopt;
  if (copy[4] != '-' || copy[7] != '-' || copy[10] != ' ' || copy[13] != ':' || copy[16] != ':')
    return std::nullopt;
  // sscanf alone would also take a space or a sign inside a number.
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
    if (copy[i] < '0' || copy[i] > '9') return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 ||
      mi < 0 || s < 0)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  std::time_t t = timegm(&tm);
  // timegm carries excess days over, so 1993-02-31 comes back as 3 March and fails the comparison.
  std::tm back = civil(double(t));
  if (back.tm_mday != d || back.tm_mon != mo - 1) return std::nullopt;  // 31 February and the like
  return double(t);
}

double localCivilNow() {
  auto now = std::chrono::system_clock::now();
  double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
  std::time_t whole = std::time_t(seconds);
  std::tm local{};
  localtime_r(&whole, &local);
  // Adds the offset from UTC to the whole seconds and keeps the fraction.
  return double(whole + local.tm_gmtoff) + (seconds - double(whole));
}

}  // namespace tarvik
