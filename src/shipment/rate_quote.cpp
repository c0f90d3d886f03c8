/*
 * Ranks the carriers by freight, finds those that fit a shipment and shows them in the preview
 * window. previewQuote passes the typed destination and weight through app.quoteShipment to
 * findMatchingCarriers, which scans app.carrierTable in its present order, and showQuoteResults
 * draws the positions found. The scan does not sort, so rankCarriersByFreight must have run for
 * the first three matches to be the cheapest. Positions in a QuoteResult are valid only until the
 * table is reordered.
 */
#include "shipment/rate_quote.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "console/conversions.h"
#include "tarvik/gap_exchange_sort.h"
#include "tarvik/field_editor.h"
#include "tarvik/panels.h"

namespace tarvik {

namespace {
constexpr std::size_t kMatchLength = 5;

// Works on the unsigned byte, so codes above 127 do not turn negative when destinationKey shifts
// them. Only A to Z change, whatever the locale: 'Q' (81) becomes 113.
std::uint8_t foldAZ(char c) {
  const auto u = static_cast<std::uint8_t>(c);
  return u >= 'A' && u <= 'Z' ? std::uint8_t(u + 32) : u;
}
}  // namespace

// Lengths are compared after the cut to five: "Boston" matches "BOSTO", but "Bos" does not match
// "Bost".
bool destinationsMatch(std::string_view a, std::string_view b) {
  const std::size_t na = std::min(a.size(), kMatchLength), nb = std::min(b.size(), kMatchLength);
  if (na != nb) return false;
  for (std::size_t i = 0; i < na; ++i)
    if (foldAZ(a[i]) != foldAZ(b[i])) return false;
  return true;
}

// Character i takes bits 8i to 8i+7 and the length sits from bit 40 up, clear of the five
// characters. The length keeps "ab" apart from "ab" followed by a zero byte, which would otherwise
// give the same number.
std::uint64_t destinationKey(std::string_view destination) {
  const std::size_t n = std::min(destination.size(), kMatchLength);
  std::uint64_t key = std::uint64_t(n) << 40;
  for (std::size_t i = 0; i < n; ++i) key |= std::uint64_t(foldAZ(destination[i])) << (8 * i);
  return key;
}

void rankCarriersByFreight(App& app) {
  const int n = app.carrierCount;
  if (n < 2) return;
  tableEntry(app.carrierTable, n);
  // The exchanges are made on (freight, position) pairs and the records are
  // moved once at the end: the same order as exchanging whole records.
  std::vector<std::pair<double, int>> ranked(std::size_t(n) + 1);
  // Entry 0 stays unused, so that indexes agree with the table, which counts from 1.
  for (int i = 1; i <= n; ++i) ranked[std::size_t(i)] = {carrierFreight(app.carrierTable[std::size_t(i)]), i};
  gapExchangeSort(
      n, [&](std::int64_t i, std::int64_t j) { return ranked[std::size_t(i)].first > ranked[std::size_t(j)].first; },
      [&](std::int64_t i, std::int64_t j) { std::swap(ranked[std::size_t(i)], ranked[std::size_t(j)]); });
  // The copy is needed because writing in place would overwrite records still to be moved. It
  // counts from 0, hence the minus 1 below: if record 3 ranks first, entry 1 takes before[2].
  std::vector<CarrierRecord> before(app.carrierTable.begin() + 1, app.carrierTable.begin() + n + 1);
  for (int i = 1; i <= n; ++i) app.carrierTable[std::size_t(i)] = before[std::size_t(ranked[std::size_t(i)].second - 1)];
}

QuoteResult findMatchingCarriers(App& app, std::string_view destination, float weight) {
  QuoteResult result;
  const std::uint64_t key = destinationKey(destination);
  for (int i = 1; i <= app.carrierCount; ++i) {
    const CarrierRecord& carrier = tableEntry(app.carrierTable, i);
    // Read in place, without a copy: a quote reads every carrier of the table.
    if (destinationKey(carrier.destinationView()) != key) continue;
    // Written as a negated range test, so a bound or weight that is not a number fails it and the
    // carrier is skipped.
    if (!(carrier.minWeight() <= weight && weight <= carrier.maxWeight())) continue;
    ++result.matchCount;
    // Counting goes on past three, but just the first three positions are stored.
    if (result.matchCount <= 3) result.match[std::size_t(result.matchCount - 1)] = std::int16_t(i);
  }
  return result;
}

// Draws the fixed parts only; rows 19 to 21 under the headings stay free for showQuoteResults.
void drawPreviewWindow(App& app) {
  Console& con = app.con;
  drawWorkingScreen(con, 228, 375, PlateTopEdge::ToCorner);
  con.setColor(6);
  con.printAt(9, 20, "Preview Window");
  con.setColor(1);
  con.printAt(12, 23, "Destination");
  con.printAt(15, 28, "Weight");
  con.printAt(15, 45, "Factor");
  // The completion box's right edge starts a pixel below its corner.
  con.drawBox(270, 127, 408, 144, 8);
  con.drawLine(271, 144, 408, 144, 15);
  con.drawLine(408, 128, 408, 144, 15);
  drawSunkenBox(con, 270, 174, 408, 192);
  drawSunkenBox(con, 270, 223, 314, 240);
  drawSunkenBox(con, 407, 223, 456, 240);
  con.printAt(18, 12, "Carrier");
  con.printAt(18, 33, "Freight");
  con.printAt(18, 45, "Interlining");
  con.printAt(18, 58, "Low");
  con.printAt(18, 65, "High");
}

void previewQuote(App& app) {
  Console& con = app.con;
  con.setColor(8);
  app.quoteShipment.clear();

  std::string destination = app.quoteShipment.destination();
  editFieldFromStart(app, EditorVariant::Shipment, {12, 35, 51, 271, 400, 192}, destination);
  // The confirmed destination is the entry the completion fetched last.
  const std::string chosen = app.destinationBuffer.destination();
  app.quoteShipment.setDestination(chosen);
  con.setColor(8);
  con.printAt(12, 35, chosen);

  // Five characters for columns 35 to 39; the factor text below has six for columns 52 to 57.
  std::string weightText = "0    ";
  editFieldFromStart(app, EditorVariant::Shipment, {15, 35, 39, 271, 306, 240}, weightText);
  app.quoteShipment.setWeight(parseNumber(weightText));
  con.setColor(8);
  con.printAt(15, 35, weightText);

  std::string factorText = "1.000 ";
  editFieldFromStart(app, EditorVariant::Shipment, {15, 52, 57, 408, 448, 240}, factorText);
  float factor = parseNumber(std::string_view(factorText).substr(0, 6));
  // A factor of zero is replaced by 1 before it is stored.
  if (factor == 0) factor = 1;
  app.quoteShipment.setFactor(factor);
  con.setColor(8);
  // Prints the number in use rather than the typed text, so a replaced zero shows as 1.000.
  con.printAt(15, 52, printUsing("##.###", factor));

  showQuoteResults(app, findMatchingCarriers(app, app.quoteShipment.destination(), app.quoteShipment.weight()));
}

void showQuoteResults(App& app, const QuoteResult& result) {
  Console& con = app.con;
  con.setColor(8);
  // matchCount may exceed the three positions that match holds, so the loop must not run to it.
  const int shown = std::clamp<int>(result.matchCount, 0, 3);
  if (shown == 0) con.printAt(19, 21, "---------- No Match Found ------------");
  for (int k = 0; k < shown; ++k) {
    const CarrierRecord& carrier = tableEntry(app.carrierTable, result.match[std::size_t(k)]);
    const int row = 19 + k;
    con.printAt(row, 11, carrier.carrierName());
    // Ranking compares the exact double; narrowing to float affects the printed amount alone.
    con.printAt(row, 32, printUsing("$####.##", float(carrierFreight(carrier))));
    con.printAt(row, 46, printUsing("$####.##", carrier.interlining()));
    con.printAt(row, 57, printUsing("####", carrier.minWeight()));
    con.printAt(row, 63, "-");
    con.printAt(row, 65, printUsing("####", carrier.maxWeight()));
  }
  // The frame grows by 17 pixels for each carrier after the first, and the no-match line uses the
  // one-row frame. PrintToScreen clears down to 340, so a frame reaching lower would leave traces.
  const int bottom = shown <= 1 ? 305 : shown == 2 ? 322 : 339;
  con.drawBox(71, 287, 548, bottom, 8);
  con.drawLine(71, bottom, 548, bottom, 15);
  con.drawLine(548, 287, 548, bottom, 15);
}

}  // namespace tarvik
