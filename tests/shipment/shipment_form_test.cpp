// The shipment form's field sequence: the texts the number fields start
// from, and what each field stores.
#include "shipment/shipment_form.h"

#include <gtest/gtest.h>

#include "console/conversions.h"
#include "shipment/shipment_screens.h"
#include "shipment/shipment_world.h"
#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

// The text is cut to five characters or filled up with spaces. The cut ignores the size of the
// number: 1234567 becomes "12345". A fraction below 1 has no leading zero.
TEST(ShipmentForm, WeightStartsAsAtMostFiveCharacters) {
  const struct {
    float weight;
    std::string text;
  } cases[] = {
      {0, "0    "},       {12.5f, "12.5 "}, {123.45f, "123.4"}, {-2.5f, "-2.5 "},
      {1234567, "12345"}, {1e7f, "1E+07"},  {0.25f, ".25  "},
  };
  for (const auto& c : cases) EXPECT_EQ(weightStartText(c.weight), c.text) << c.weight;
}

// The third decimal is cut and not rounded: 12.3456 gives "12.345", where rounding would give
// "12.346". A factor of 0 is shown as 1.
TEST(ShipmentForm, FactorStartsWithThreeDecimalsInSixCharacters) {
  const struct {
    float factor;
    std::string text;
  } cases[] = {
      {0, "1.000 "},        {1, "1.000 "},  {1.5f, "1.500 "},  {2.25f, "2.250 "},
      {12.3456f, "12.345"}, {10, "10.000"}, {0.25f, ".250  "},
  };
  for (const auto& c : cases) EXPECT_EQ(factorStartText(c.factor), c.text) << c.factor;
}

// A blank field reads as zero, and zero is replaced by 1, so neither can store a factor that makes
// the freight vanish.
TEST(ShipmentForm, TypedFactorOfZeroIsStoredAsOne) {
  EXPECT_EQ(storedFactor("0     "), 1.0f);
  EXPECT_EQ(storedFactor("      "), 1.0f);
  EXPECT_EQ(storedFactor("2.5   "), 2.5f);
  EXPECT_EQ(storedFactor("12.3456"), 12.345f);  // only six characters count
}

// A shipment file of the placeholder and one shipment, edited through the
// whole form with every field left at once.
TEST(ShipmentForm, FieldsLeftAtOnceStoreWhatTheyShowed) {
  const struct {
    float weight, factor;
    float storedWeight, storedFactor;
  } cases[] = {
      {123.45f, 0, 123.4f, 1},
      {12.5f, 12.3456f, 12.5f, 12.345f},
      {7, 1.5f, 7, 1.5f},
      {1234567, 2, 12345, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weight);
    ShipmentWorld world;
    const ShipmentRecord stored = shipment(2, "AB-100", "Nowhere", c.weight, c.factor, "fragile");
    world.writeFile("Ship0320.DAT", fileOf(std::vector{shipment(1, "", "", 0, 0, ""), stored}));
    // One Enter for each of the five fields: reference, destination, weight, factor and the
    // closing text.
    App& app = world.start("<Enter><Enter><Enter><Enter><Enter>");
    app.formMode = kEditForm;
    enterShipment(app);
    // Only weight and factor may change, because they are stored from their shortened start texts.
    // Passing through the form untouched thus turns 1234567 into 12345 and a factor of 0 into 1.
    ShipmentRecord expected = stored;
    expected.setWeight(c.storedWeight);
    expected.setFactor(c.storedFactor);
    EXPECT_EQ(recordOf(world.readFile("Ship0320.DAT"), 2), fileOf(std::vector{expected}));
    EXPECT_EQ(app.currentShipment, expected);
  }
}

std::string zeroed(const std::string& name) { return padded(name, 17, '\0'); }

// The three carriers give the list Abbey, Lake, Northgate. "La" completes to Lake, while "la" and
// "Zz" begin no entry and run on to the last one, Northgate. An edit keeps the stored "Nowhere"
// when nothing was typed or the cursor went back to the first column, though the list has no such
// name.
TEST(ShipmentForm, DestinationComesFromTheList) {
  const struct {
    const char* what;
    FormMode mode;
    std::string keys;  // typed into the destination field, before Enter
    std::string stored;
  } cases[] = {
      {"add, left at once: the entry the buffer held", kAddForm, "", zeroed("Lakeside")},
      {"add, completed", kAddForm, "La", zeroed("Lake")},
      {"add, completion is case-sensitive", kAddForm, "la", zeroed("Northgate")},
      {"add, no entry begins so: the list's last", kAddForm, "Zz", zeroed("Northgate")},
      {"edit, completed", kEditForm, "Ab", zeroed("Abbey")},
      {"edit, typed and back to the first column", kEditForm, "Ab<Home>", zeroed("Nowhere")},
      {"edit, left at once, matching no entry", kEditForm, "", zeroed("Nowhere")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShipmentWorld world;
    world.writeFile("Tarvik.DAT", fileOf(std::vector{carrier(1, "Swift", "Northgate", 0, 9, 1, 0, 1),
                                                     carrier(2, "Swift", "Lake", 0, 9, 1, 0, 1),
                                                     carrier(3, "Swift", "Abbey", 0, 9, 1, 0, 1)}));
    world.writeFile("Ship0320.DAT",
                    fileOf(std::vector{shipment(1, "", "", 0, 0, ""), shipment(2, "AB-100", "Nowhere", 5, 1, "")}));
    const std::string reference = c.mode == kAddForm ? "R-1" : "";
    App& app = world.start(reference + "<Enter>" + c.keys + "<Enter><Enter><Enter><Enter>");
    buildDestinationList(app);
    // This has to follow the build, which leaves the list's last entry in the buffer. Lakeside is
    // not in the list, so finding it stored proves that it came from the buffer.
    app.destinationBuffer.setDestination(zeroed("Lakeside"));
    app.formMode = c.mode;
    // Adding expects the count to include the new shipment already. It is then record 3, after the
    // placeholder and AB-100, while an edit works on record 2.
    if (c.mode == kAddForm) ++app.shipmentCount;
    enterShipment(app);
    EXPECT_EQ(app.currentShipment.destination(), c.stored);
    // The destination takes the 17 bytes from offset 21 of the record.
    EXPECT_EQ(recordOf(world.readFile("Ship0320.DAT"), app.shipmentCount).substr(21, 17), c.stored);
  }
}

}  // namespace
}  // namespace tarvik::testing
