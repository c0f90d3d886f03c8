// The rate quote: the matching rule shared with the printed shipment report,
// the ranking of the carrier table by freight, and the preview window in
// which a destination, a weight and a factor are typed and the three
// cheapest fitting carriers are shown.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "tarvik/app.h"

namespace tarvik {

// The first five characters of both, A to Z lower-cased, are equal. Nothing
// is trimmed: trailing spaces and zero bytes count as characters.
bool destinationsMatch(std::string_view a, std::string_view b);
// The same rule as one number: two destinations match exactly when their
// keys are equal.
std::uint64_t destinationKey(std::string_view destination);

// Freight rate times factor. The product of two single-precision numbers is
// exact in double precision, so rankings compare it exactly.
inline double carrierFreight(const CarrierRecord& carrier) {
  return double(carrier.freightRate()) * double(carrier.factor());
}

struct QuoteResult {
  std::int16_t matchCount = 0;          // every matching carrier
  std::array<std::int16_t, 3> match{};  // CarrierTable positions of the first three, 0 for none
};

// Reorders CarrierTable entries 1 to carrierCount by ascending freight, in
// memory only; equal freights keep their order.
void rankCarriersByFreight(App& app);
// Carriers in table order whose destination matches and whose weight band
// holds the weight, both bounds included.
QuoteResult findMatchingCarriers(App& app, std::string_view destination, float weight);

void drawPreviewWindow(App& app);
// One quote on a drawn window; expects formMode to be the rate quote, so
// that ESC in a field leaves for the reports menu.
void previewQuote(App& app);
void showQuoteResults(App& app, const QuoteResult& result);

// The screen hosting the quotes.
Next PrintToScreen(App& app);

}  // namespace tarvik
