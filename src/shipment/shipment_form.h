// The texts that the shipment form's number fields start from.
#pragma once
#include <string>

namespace tarvik {

// The weight as at most five characters, padded with spaces.
std::string weightStartText(float weight);
// The factor with three decimals in six characters (0 counts as 1).
std::string factorStartText(float factor);
// The factor that the edited text stands for: 0 is stored as 1.
float storedFactor(const std::string& editedText);

}  // namespace tarvik
