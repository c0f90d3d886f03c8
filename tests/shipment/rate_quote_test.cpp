// The matching rule, the ranking by freight, the matching of a quote and the
// drawing of its result.
#include "shipment/rate_quote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "console/shot.h"
#include "report_test_app.h"
#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

// Fills the table the way the quote code reads it: entry 0 is a blank record that is never a
// carrier, and the carriers start at entry 1. The old contents are dropped, so an empty list
// leaves only entry 0 and a count of 0.
void setCarriers(App& app, const std::vector<CarrierRecord>& carriers) {
  app.carrierCount = std::int16_t(carriers.size());
  app.carrierTable.assign(carriers.size() + 1, CarrierRecord{});
  std::copy(carriers.begin(), carriers.end(), app.carrierTable.begin() + 1);
}

// Reads entries 1 to carrierCount in table order and cuts a name at its first zero byte. A name
// without one is kept whole, since find then returns npos.
std::vector<std::string> namesInTable(const App& app) {
  std::vector<std::string> names;
  for (int i = 1; i <= app.carrierCount; ++i) {
    const std::string name = app.carrierTable[std::size_t(i)].carrierName();
    names.push_back(name.substr(0, name.find('\0')));
  }
  return names;
}

// The match looks at five characters after folding. "Portl " against "portlx" agrees because the
// sixth character is not reached, while "port " against "portl" differs in the fifth. A text of
// four characters cannot equal one of five, so "Port" and "Portland" do not match.
TEST(DestinationsMatch, FirstFiveCharactersWithOnlyAToZFolded) {
  struct Case {
    std::string a, b;
    bool match;
  } cases[] = {
      {padded("Port", 17, ' '), padded("Portland", 17), false},  // a space against the letter l
      {padded("PORTLAND", 17), padded("Portland", 17), true},
      {padded("Portland", 17), padded("Portland East", 17), true},
      {padded("Portl", 17, ' '), padded("portlx", 17), true},
      {padded("Oslo", 17, ' '), padded("Oslo", 17), false},      // space and zero fill differ
      {padded("Oslo", 17, ' '), padded("OSLO", 17, ' '), true},
      {padded("[ab]", 17), padded("{ab]", 17), false},           // only A to Z are folded
      {padded("\x8E" "bc", 17), padded("\x84" "bc", 17), false},
      {padded("", 17), padded("", 17), true},
      {"Port", "Portland", false},                               // shorter texts keep their length
  };
  // Swapping the arguments must not change the answer, and two destinations must match exactly
  // when their destinationKey values are equal. Code that compares keys can therefore stand in for
  // destinationsMatch.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(destinationsMatch(c.a, c.b), c.match);
    EXPECT_EQ(destinationsMatch(c.b, c.a), c.match);
    EXPECT_EQ(destinationKey(c.a) == destinationKey(c.b), c.match);
  }
}

// The carrier takes 100 to 200, and both of those weights count as inside. NaN compares false with
// either bound, so it has to end up outside the band and not slip through a negated test.
TEST(FindMatchingCarriers, WeightBandIncludesBothBounds) {
  ReportTestApp t;
  setCarriers(t.app(), {carrier(1, "Band", "Portland", 100, 200, 10, 1, 1)});
  const struct {
    float weight;
    int count;
  } cases[] = {{99.99f, 0}, {100, 1}, {150, 1}, {200, 1}, {200.01f, 0}, {0, 0}, {NAN, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weight);
    EXPECT_EQ(findMatchingCarriers(t.app(), padded("PORTLAND", 17), c.weight).matchCount, c.count);
  }
}

// With a weight of 250, Salem fails on the destination and Heavy on its lower bound of 600, which
// leaves entries 1, 3, 5, 6 and 7. The count goes on to 5 although only three positions are kept.
// Carrier A stays first with the highest rate of the five, so matching does no ranking of its own,
// and C counts in spite of its factor of 0.
TEST(FindMatchingCarriers, CountsEveryMatchAndKeepsTheFirstThreeInTableOrder) {
  ReportTestApp t;
  setCarriers(t.app(), {
                           carrier(1, "A", "Portland", 0, 500, 9, 0, 1),
                           carrier(2, "Salem", "Salem", 0, 500, 1, 0, 1),
                           carrier(3, "B", "portland East", 0, 500, 1, 0, 1),
                           carrier(4, "Heavy", "Portland", 600, 900, 1, 0, 1),
                           carrier(5, "C", "PORTL", 0, 500, 5, 0, 0),
                           carrier(6, "D", "Portland", 0, 500, 2, 0, 1),
                           carrier(7, "E", "Portland", 0, 500, 3, 0, 1),
                       });
  QuoteResult result = findMatchingCarriers(t.app(), padded("Portland", 17), 250);
  EXPECT_EQ(result.matchCount, 5);
  EXPECT_EQ(result.match, (std::array<std::int16_t, 3>{1, 3, 5}));

  // Unused positions are 0, which cannot be mistaken for a carrier because the table starts at 1.
  result = findMatchingCarriers(t.app(), padded("Bergen", 17), 250);
  EXPECT_EQ(result.matchCount, 0);
  EXPECT_EQ(result.match, (std::array<std::int16_t, 3>{0, 0, 0}));
}

// Freight is the rate times the last argument of carrier(), so the first case has 10 x 1, 5 x 2
// and 2.5 x 4, all equal to 10. The float nearest 1.2 lies slightly above it, which puts 12.5 x
// 1.2 just over the 15 of "Ten". Were the two taken as equal, "Twelve" would stay ahead by table
// order.
TEST(RankCarriersByFreight, AscendingExactProductsTiesInTableOrder) {
  const float justAboveOne = std::nextafter(1.0f, 2.0f);  // 1 + 2^-23
  // This is 1 + 2^-22, while the square of justAboveOne is 1 + 2^-22 + 2^-46. A float cannot hold
  // the last term, so a comparison in single precision would see a tie and leave "Squared" first.
  const float twoStepsAboveOne = std::nextafter(justAboveOne, 2.0f);
  struct Case {
    const char* what;
    std::vector<CarrierRecord> carriers;
    std::vector<std::string> order;
  } cases[] = {
      {"equal freights stay in table order",
       {carrier(1, "First", "X", 0, 1, 10, 0, 1), carrier(2, "Second", "X", 0, 1, 5, 0, 2),
        carrier(3, "Third", "X", 0, 1, 2.5f, 0, 4)},
       {"First", "Second", "Third"}},
      {"two equal freights alone", {carrier(1, "Read", "X", 0, 1, 4, 0, 1), carrier(2, "Later", "X", 0, 1, 2, 0, 2)},
       {"Read", "Later"}},
      // In single precision both products round to the same value; exactly
      // the first is the larger by 2^-46.
      {"products compared exactly",
       {carrier(1, "Squared", "X", 0, 1, justAboveOne, 0, justAboveOne),
        carrier(2, "Doubled", "X", 0, 1, twoStepsAboveOne, 0, 1)},
       {"Doubled", "Squared"}},
      {"12.5 by 1.2 is above 15",
       {carrier(1, "Twelve", "X", 0, 1, 12.5f, 0, 1.2f), carrier(2, "Ten", "X", 0, 1, 10, 0, 1.5f),
        carrier(3, "Cheap", "X", 0, 1, 1, 0, 1)},
       {"Cheap", "Ten", "Twelve"}},
      {"one carrier", {carrier(1, "Only", "X", 0, 1, 3, 0, 1)}, {"Only"}},
      {"no carriers", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportTestApp t;
    setCarriers(t.app(), c.carriers);
    rankCarriersByFreight(t.app());
    EXPECT_EQ(namesInTable(t.app()), c.order);
  }
}

// The generator has a fixed seed, so a failure repeats with the same carriers. The fields other
// than the freight are derived from the record number, which lets the test notice a record whose
// parts were separated by the sort.
TEST(RankCarriersByFreight, SortsManyCarriersAndMovesWholeRecords) {
  ReportTestApp t;
  std::mt19937 random(7);
  std::vector<CarrierRecord> carriers;
  for (int i = 1; i <= 3000; ++i)
    carriers.push_back(carrier(i, "C" + std::to_string(i), "D" + std::to_string(i % 17), float(i), float(i + 1),
                               float(random() % 100000) / 8, float(i), float(1 + random() % 7)));
  setCarriers(t.app(), carriers);
  rankCarriersByFreight(t.app());
  std::vector<CarrierRecord> ranked(t.app().carrierTable.begin() + 1, t.app().carrierTable.end());
  // Equal neighbours pass this check, so it says nothing about the order of ties.
  EXPECT_TRUE(std::is_sorted(ranked.begin(), ranked.end(), [](const CarrierRecord& a, const CarrierRecord& b) {
    return carrierFreight(a) < carrierFreight(b);
  }));
  auto byNumber = [](const CarrierRecord& a, const CarrierRecord& b) { return a.recordNumber() < b.recordNumber(); };
  // Record numbers are unique here, so sorting by them restores the starting order exactly.
  // Equality with the input then shows that no record was lost, doubled or mixed with another.
  std::sort(ranked.begin(), ranked.end(), byNumber);
  EXPECT_EQ(ranked, carriers);
}

// The positions in a result index the carrier table, and rows follow the result's order: {3, 2, 1}
// draws "Third" first. A count of 7 still gives three rows. A freight too wide for its field is
// printed in full after a percent sign, which pushes nothing else out of place in the expected
// row.
TEST(ShowQuoteResults, RowsInTheirFormatsAndTheFrameAroundThem) {
  const std::vector<CarrierRecord> carriers = {
      carrier(1, "Northway Freight Ltd.", "Portland", 100, 2000, 12.5f, 3.25f, 1.2f),
      carrier(2, "Coastline", "Portland", 0, 9999, 123456, 7, 1),
      carrier(3, "Third", "Portland", 5, 10, 1, 0, 1),
  };
  struct Case {
    QuoteResult result;
    std::vector<std::string> rows;  // rows 19 to 21 from column 11
    int bottom;
  } cases[] = {
      {{0, {0, 0, 0}}, {"          ---------- No Match Found ------------", "", ""}, 305},
      {{1, {1, 0, 0}}, {"Northway Freight Ltd.$  15.00      $   3.25    100  - 2000", "", ""}, 305},
      {{2, {1, 2, 0}},
       {"Northway Freight Ltd.$  15.00      $   3.25    100  - 2000",
        "Coastline            $%123456.00   $   7.00      0  - 9999", ""},
       322},
      {{7, {3, 2, 1}},
       {"Third                $   1.00      $   0.00      5  -   10",
        "Coastline            $%123456.00   $   7.00      0  - 9999",
        "Northway Freight Ltd.$  15.00      $   3.25    100  - 2000"},
       339},
  };
  // The bottom edge moves down 17 pixels for a further row: 305, 322, 339. The "No Match Found"
  // text takes one row and so shares 305 with a single match.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bottom);
    ReportTestApp t;
    setCarriers(t.app(), carriers);
    t.con().clearScreen();
    showQuoteResults(t.app(), c.result);
    const ScreenText text = readScreenText(t.con().screen());
    for (int k = 0; k < 3; ++k) {
      // Columns 11 to 68, inside the frame's right edge.
      EXPECT_EQ(text.lines[std::size_t(18 + k)].substr(10, 58), padded(c.rows[std::size_t(k)], 58, ' '));
    }
    // Row 19 is filled in all four cases. The second check keeps the first from passing on a row
    // that has only dots.
    const std::string shownIn = text.attributes[18].substr(10, 58);
    EXPECT_EQ(shownIn.find_first_not_of(".8"), std::string::npos) << shownIn;
    EXPECT_NE(shownIn.find('8'), std::string::npos);
    const Screen& screen = t.con().screen();
    // The corner at x = 71 has the bottom edge's colour 15, not the left edge's 8, so the bottom
    // line has to be drawn over the left one.
    for (int x : {71, 300, 548}) EXPECT_EQ(screen.pixel(x, c.bottom), 15) << x;
    // At y = 287 the right edge shows 15 although the top edge is 8, so the upper right corner
    // belongs to the right edge.
    for (int y : {287, 300, c.bottom - 1}) {
      EXPECT_EQ(screen.pixel(71, y), 8) << y;
      EXPECT_EQ(screen.pixel(548, y), 15) << y;
    }
    EXPECT_EQ(screen.pixel(300, 287), 8);
    // A black pixel below the bottom edge shows that the frame ends there and was not drawn for
    // more rows than the result has.
    EXPECT_EQ(screen.pixel(300, c.bottom + 1), 0);
    EXPECT_EQ(screen.pixel(72, c.bottom - 1), 0);
  }
}

}  // namespace
}  // namespace tarvik::testing
