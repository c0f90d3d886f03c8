// The carrier form and its steps, and the add screen with its add loop.
#include "tarvik/carrier_form.h"

#include <cmath>

#include "console/conversions.h"
#include "tarvik/carrier_screens.h"
#include "tarvik/field_editor.h"
#include "tarvik/panels.h"

namespace tarvik {

namespace {

// Edits one field of the form; returns the final text.
std::string editFormField(App& app, const FieldPlace& f, std::string text) {
  editFieldFromStart(app, EditorVariant::Carrier, f, text);
  return text;
}

// Sends only the first 4 bytes, the record number, because the other fields in currentCarrier may
// still belong to another record.
void writeRecordNumberOnly(App& app, long n) {
  // Record 0 would mean "the next record" to the file services.
  if (n < 1) throw SystemError{kBadRecordNumber, kCarrierFileName};
  app.con.files().write(kCarrierFile, n, app.currentCarrier.bytes.data(), 4);
}

void readCurrentCarrier(App& app, long n) {
  if (n < 1) throw SystemError{kBadRecordNumber, kCarrierFileName};
  app.con.files().read(kCarrierFile, n, app.currentCarrier.bytes.data(), 64);
}

void clearNumericAreas(Console& con) {
  con.fillBox(320, 224, 359, 239, 0);
  con.fillBox(408, 224, 447, 239, 0);
  con.fillBox(272, 272, 327, 287, 0);
  con.fillBox(408, 272, 455, 287, 0);
  con.fillBox(272, 320, 327, 335, 0);
}

void clearFieldAreas(Console& con) {
  con.fillBox(272, 128, 439, 143, 0);
  con.fillBox(272, 176, 407, 191, 0);
  clearNumericAreas(con);
}

// Two decimals at least: "12.5" -> "12.50", "7" -> "7.00".
std::string withCents(std::string text) {
  const auto point = text.find('.');
  if (point == std::string::npos) return text + ".00";
  if (text.size() - point - 1 == 1) text += "0";
  return text;
}

}  // namespace

std::string numericFieldText(NumericField field, float stored, bool adding) {
  switch (field) {
    case NumericField::MinWeight:
    case NumericField::MaxWeight:
      return trimLeft(numberText(stored));
    case NumericField::FreightRate:
      return adding ? "0" : withCents(trimLeft(numberText(stored)));
    case NumericField::Interlining:
      return withCents(trimLeft(numberText(stored)));
    case NumericField::Factor: {
      // A stored factor of 0 is shown as 1, the value numericFieldValue would store for it.
      // Fractions are padded to three decimals, 1.5 -> "1.500" and 1.25 -> "1.250"; a whole number
      // gets two, 1 -> "1.00".
      std::string text = trimLeft(numberText(stored == 0 ? 1.0f : stored));
      const auto point = text.find('.');
      if (point == std::string::npos) return text + ".00";
      const auto decimals = text.size() - point - 1;
      if (decimals == 1) text += "00";
      if (decimals == 2) text += "0";
      return text;
    }
  }
  return {};
}

float numericFieldValue(NumericField field, const std::string& text) {
  switch (field) {
    case NumericField::MinWeight:
    case NumericField::MaxWeight:
      return parseNumber(text);
    case NumericField::FreightRate:
    case NumericField::Interlining:
      return parseNumber(std::string_view(text).substr(0, 7));
    case NumericField::Factor: {
      const float value = parseNumber(std::string_view(text).substr(0, 6));
      return value == 0 ? 1.0f : value;
    }
  }
  return 0;
}

void showCarrierValues(App& app, const CarrierRecord& r, bool withRecordNumber) {
  Console& con = app.con;
  con.setColor(8);
  if (withRecordNumber) con.printAt(6, 31, printUsing("#####", r.recordNumber()));
  con.printAt(9, 35, r.carrierName());
  con.printAt(12, 35, r.destination());
  con.printAt(15, 41, printUsing("#####", r.minWeight()));
  con.printAt(15, 52, printUsing("#####", r.maxWeight()));
  con.printAt(18, 35, printUsing("####.##", r.freightRate()));
  con.printAt(18, 52, printUsing("##.###", r.factor()));
  // The mask is six wide in a field of seven, so it starts at column 36 to end at column 41, the
  // field's last.
  con.printAt(21, 36, printUsing("###.##", r.interlining()));
}

void drawCarrierForm(App& app) {
  Console& con = app.con;
  drawWorkingScreen(con, 228, 375);
  con.printAt(6, 22, "Record #");
  con.printAt(9, 22, "Carrier Name");
  con.printAt(12, 22, "Destination");
  con.printAt(15, 22, "Weight Range");
  con.printAt(15, 37, "Min");
  con.printAt(15, 48, "Max");
  con.printAt(18, 22, "Freight Rate");
  con.printAt(18, 45, "Factor");
  con.printAt(21, 22, "Interlining");
  drawSunkenBox(con, 239, 79, 280, 96);
  // Boxes are given in pixels, texts in cells of 8 by 16. Column 35 starts at x = 34 * 8 = 272 and
  // row 9 at y = 8 * 16 = 128, so the 21 characters of the name cover 272..439 by 128..143, and
  // this box runs one pixel outside them.
  drawSunkenBox(con, 271, 127, 440, 144);
  drawSunkenBox(con, 271, 175, 408, 192);
  drawSunkenBox(con, 319, 223, 360, 240);
  drawSunkenBox(con, 406, 223, 448, 240);
  drawSunkenBox(con, 271, 271, 328, 288);
  drawSunkenBox(con, 407, 271, 456, 288);
  drawSunkenBox(con, 271, 319, 328, 336);
}

// The number inside the buffer picks the record, so it must be right before the call; a stale one
// would overwrite another record.
void writeCurrentCarrier(App& app) {
  app.con.files().write(kCarrierFile, toRecordNumber(app.currentCarrier.recordNumber()),
                        app.currentCarrier.bytes.data(), 64);
}

int recordNumberField(App& app) {
  Console& con = app.con;
  CarrierRecord& c = app.currentCarrier;
  c.setRecordNumber(app.carrierCount == 0 ? 1.0f : float(app.carrierCount));
  writeRecordNumberOnly(app, app.carrierCount);
  std::string text = fixedText(trimLeft(numberText(c.recordNumber())), 5);
  int n;
  if (app.formMode == kAddForm) {
    n = toRecordNumber(c.recordNumber());
  } else {
    text = editFormField(app, kRecordNumberField, text);
    // Anything that is not a record number (0, empty, negative, too large)
    // chooses the last record, so no such number reaches the file.
    const double typed = std::nearbyint(double(parseNumber(text)));
    // Rounding comes first: with 12 records "2.6" chooses 3, while "0" and "40" both choose 12.
    n = typed >= 1 && typed <= app.carrierCount ? int(typed) : app.carrierCount;
    c.setRecordNumber(float(n));
  }
  con.setColor(8);
  con.printAt(6, 31, text);
  // The number is written before the read, so the record read back into currentCarrier carries n
  // itself and later steps save it in the right place. The read replaces the whole buffer.
  writeRecordNumberOnly(app, n);
  readCurrentCarrier(app, n);
  return n;
}

void carrierNameField(App& app) {
  Console& con = app.con;
  CarrierRecord& c = app.currentCarrier;
  clearCarrierPrompt(con);
  con.setColor(8);
  const std::string text = editFormField(app, kCarrierNameField, c.carrierName());
  // A first byte of 0 means that nothing was entered; a typed space is not 0 and passes as a name.
  // The record was counted before this step, so the count is taken back before AddCarriers starts
  // afresh and counts it again.
  if (app.formMode == kAddForm && text[0] == '\0') {
    errorBeep(con);
    --app.carrierCount;
    zoomOpen(con, 125);
    con.printAt(24, 25, "  Error - No Carrier Entered");
    con.pause(1);
    throw GoTo{{AddCarriers}};
  }
  c.setCarrierName(text);
  // Kept outside currentCarrier because the reads in carrierNumericFields replace that buffer; the
  // kept text then completes further records of this carrier.
  app.lastCarrierName = text;
  con.setColor(8);
  con.printAt(9, 35, text);
  writeCurrentCarrier(app);
}

void destinationField(App& app) {
  Console& con = app.con;
  CarrierRecord& c = app.currentCarrier;
  con.setColor(8);
  const std::string text = editFormField(app, kDestinationField, c.destination());
  c.setDestination(text);
  app.lastDestination = text;
  con.setColor(8);
  con.printAt(12, 35, text);
  writeCurrentCarrier(app);
}

void carrierNumericFields(App& app) {
  Console& con = app.con;
  CarrierRecord& c = app.currentCarrier;
  struct Step {
    NumericField field;
    const FieldPlace& place;
    float (CarrierRecord::*get)() const;
    void (CarrierRecord::*set)(float);
  };
  // The rows stand in the order the fields are visited. Factor comes before Interlining, the
  // reverse of their order in the record, which does no harm because each row names its own getter
  // and setter.
  static const Step steps[] = {
      {NumericField::MinWeight, kMinWeightField, &CarrierRecord::minWeight, &CarrierRecord::setMinWeight},
      {NumericField::MaxWeight, kMaxWeightField, &CarrierRecord::maxWeight, &CarrierRecord::setMaxWeight},
      {NumericField::FreightRate, kFreightRateField, &CarrierRecord::freightRate, &CarrierRecord::setFreightRate},
      {NumericField::Factor, kFactorField, &CarrierRecord::factor, &CarrierRecord::setFactor},
      {NumericField::Interlining, kInterliningField, &CarrierRecord::interlining, &CarrierRecord::setInterlining},
  };
  for (;;) {
    con.setColor(8);
    readCurrentCarrier(app, toRecordNumber(c.recordNumber()));
    // The number is put in range before any save, since writeCurrentCarrier goes by it: a record
    // read back with number 0 becomes the last one.
    if (c.recordNumber() == 0 || c.recordNumber() > app.carrierCount) c.setRecordNumber(float(app.carrierCount));
    const bool adding = app.formMode == kAddForm;
    for (const Step& step : steps) {
      const FieldPlace& f = step.place;
      std::string text = fixedText(numericFieldText(step.field, (c.*step.get)(), adding), std::size_t(f.width()));
      con.printAt(f.row, f.firstCol, text);
      text = editFormField(app, f, text);
      (c.*step.set)(numericFieldValue(step.field, text));
      con.setColor(8);
      con.printAt(f.row, f.firstCol, text);
      writeCurrentCarrier(app);
    }
    zoomOpen(con, 125);
    con.printAt(24, 25, "ESC = Exit   Enter = Continue");
    const std::string key = con.waitKey();
    clearCarrierPrompt(con);
    clearNumericAreas(con);
    if (!adding) return;

    // Complete this record, then prepare the next one of the same carrier.
    c.setRecordNumber(float(app.carrierCount));
    // A further record of the same carrier never went through carrierNameField, and one begun with
    // Enter skipped destinationField too, so both texts are filled in here from the last confirmed
    // ones.
    c.setDestination(app.lastDestination);
    c.setCarrierName(app.lastCarrierName);
    writeCurrentCarrier(app);
    // The next record is counted before anything is typed into it: when record 5 is complete the
    // count becomes 6. ESC in the name or destination field takes it back to 5.
    app.carrierCount = toInt16(app.carrierCount + 1);
    readCurrentCarrier(app, toRecordNumber(c.recordNumber()) + 1);
    c.setRecordNumber(float(app.carrierCount));
    con.setColor(8);
    con.printAt(6, 31, printUsing("#####", c.recordNumber()));
    // ESC asks for a new destination first, while Enter goes straight to the weights and keeps the
    // old destination.
    if (keys::is(key, keys::kEsc)) {
      destinationField(app);
      continue;
    }
    if (keys::is(key, keys::kEnter)) continue;
    return;
  }
}

Next AddCarriers(App& app) {
  Console& con = app.con;
  app.formMode = kAddForm;
  drawCarrierForm(app);
  con.printAt(3, 32, " Add Carriers");
  zoomOpen(con, 125);
  con.printAt(24, 25, "ESC = Exit  Enter = Add Record");
  if (keys::is(con.waitKey(), keys::kEsc)) return {CarriersMenu};
  bool fromClosingPrompt = false;
  // The loop has no exit of its own. An empty name, or ESC in the name or destination field,
  // throws GoTo, which starts AddCarriers again at its first prompt, where ESC leads to the menu.
  for (;;) {
    clearCarrierPrompt(con);
    con.setColor(8);
    // A pass begun from the closing prompt already counts its record.
    if (!fromClosingPrompt) app.carrierCount = toInt16(app.carrierCount + 1);
    app.currentCarrier.setRecordNumber(float(app.carrierCount));
    writeRecordNumberOnly(app, app.carrierCount);
    recordNumberField(app);
    carrierNameField(app);
    destinationField(app);
    carrierNumericFields(app);
    clearFieldAreas(con);
    fromClosingPrompt = true;
  }
}

}  // namespace tarvik
