// Date and time of day as the system shows them, from a civil time given in
// seconds (local time counted like UTC seconds, so no time zone enters).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// "mm-dd-yyyy"
std::string formatDate(double civilSeconds);
// "hh:mm:ss", 24-hour; hundredths of 50 or more round the second up.
std::string formatTimeOfDay(double civilSeconds);
// Parses "YYYY-MM-DD HH:MM:SS" (a real calendar date and time).
std::optional<double> parseCivilTime(std::string_view text);
// The computer's local time now, as civil seconds.
double localCivilNow();

}  // namespace tarvik
