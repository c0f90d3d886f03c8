// The rules by which the destination list is ordered and by which two
// carrier destinations count as the same list entry.
#pragma once
#include <string>
#include <string_view>

namespace tarvik {

// Trailing spaces removed, A to Z lowered, cut to five characters; zero
// bytes stay and take part.
std::string sortKey(std::string_view destination);
// Equal after removing trailing spaces and lowering A to Z, all 17
// characters counting.
bool sameDestination(std::string_view a, std::string_view b);

}  // namespace tarvik
