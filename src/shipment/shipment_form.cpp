// Adding and editing shipments: one form, one field sequence. Every field
// is written to the shipment file as soon as it is left.
#include "shipment/shipment_form.h"

#include <algorithm>

#include "console/conversions.h"
#include "shipment/shipment_screens.h"
#include "tarvik/field_editor.h"
#include "tarvik/panels.h"

namespace tarvik {

namespace {

constexpr const char* kAddPrompt = "ESC = Exit  Enter = Add Shipments";
constexpr const char* kEditPrompt = "ESC = Exit  Enter = Edit Shipment";
constexpr int kFirstFieldCol = 35;

constexpr FieldPlace kAddReference{9, 35, 51, 271, 400, 144};
constexpr FieldPlace kEditReference{12, 35, 51, 271, 400, 192};
constexpr FieldPlace kDestination{15, 35, 51, 271, 400, 240};
constexpr FieldPlace kWeight{18, 35, 39, 271, 306, 288};
constexpr FieldPlace kFactor{18, 52, 57, 408, 448, 288};
constexpr FieldPlace kComment{21, 35, 46, 271, 359, 336};

int editShipmentField(App& app, const FieldPlace& f, std::string& text) {
  return editFieldFromStart(app, EditorVariant::Shipment, f, text);
}

// The position currentShipment's number names. The number came from the
// file; one that names no record of it is refused rather than written far
// beyond the end.
std::int32_t currentShipmentPosition(App& app) {
  const std::int32_t n = toRecordNumber(app.currentShipment.recordNumber());
  if (n > app.shipmentCount) throw SystemError{kBadRecordNumber, kShipmentFileName};
  return n;
}

void writeCurrentShipment(App& app) {
  app.con.files().write(kShipmentFile, currentShipmentPosition(app), app.currentShipment.bytes.data(), 64);
}

// The edit form's completion loads a record as it stands in the file, and
// its number says where it is written back. In a damaged file that number
// may name another record, which the write would overwrite: the record at
// that position must be the one chosen, else it is refused.
void checkChosenShipment(App& app) {
  ShipmentRecord atPosition;
  app.con.files().read(kShipmentFile, currentShipmentPosition(app), atPosition.bytes.data(), 64);
  if (atPosition != app.currentShipment) throw SystemError{kBadRecordNumber, kShipmentFileName};
}

[[noreturn]] void refuseBlankReference(App& app) {
  Console& con = app.con;
  errorBeep(con);
  --app.shipmentCount;
  zoomOpen(con, 138);
  con.printAt(24, 24, "Error - Reference Field Blank");
  con.pause(1);
  throw GoTo{{AddShipments}};
}

// A shipment abandoned with ESC leaves the fields it had written in a record
// beyond shipmentCount. The file is cut back to shipmentCount records, so
// that the abandoned record neither comes back as a shipment at the next
// start nor shows through in the next new shipment.
void dropAbandonedShipments(App& app) {
  RecordFiles& files = app.con.files();
  const int count = std::max<int>(0, app.shipmentCount);
  if (files.length(kShipmentFile) / 64 <= count) return;
  files.openEmpty(kTempFileName, kTempFile, 64);
  ShipmentRecord record;
  for (int i = 1; i <= count; ++i) {
    files.read(kShipmentFile, i, record.bytes.data(), 64);
    files.write(kTempFile, i, record.bytes.data(), 64);
  }
  files.replaceWith(kTempFile, kShipmentFile);
}

void clearFormBoxes(Console& con) {
  con.fillBox(272, 128, 407, 143, 0);
  con.fillBox(272, 176, 407, 191, 0);
  con.fillBox(271, 224, 407, 239, 0);
  con.fillBox(271, 272, 313, 287, 0);
  con.fillBox(408, 272, 455, 287, 0);
  con.fillBox(271, 320, 367, 335, 0);
}

void drawEditForm(App& app) {
  Console& con = app.con;
  app.formMode = kEditForm;
  drawShipmentForm(app);
  con.setColor(1);
  con.printAt(3, 32, "Edit Shipments");
  con.printAt(12, 23, "Reference #");
  con.setColor(6);
  con.printAt(9, 20, "PREVIEW WINDOW");
  con.setColor(1);
}

}  // namespace

std::string weightStartText(float weight) {
  std::string text = numberText(weight);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  if (text.size() > 5) text.resize(5);
  return fixedText(text, 5);
}

std::string factorStartText(float factor) {
  if (factor == 0) factor = 1;
  std::string text = numberText(factor);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    if (text.size() < point + 3) text += "00";
    if (text.size() < point + 4) text += "0";
  } else {
    text += ".000";
  }
  if (text.size() > 6) text.resize(6);
  return fixedText(text, 6);
}

float storedFactor(const std::string& editedText) {
  const float factor = parseNumber(std::string_view(editedText).substr(0, 6));
  return factor == 0 ? 1.0f : factor;
}

void drawShipmentForm(App& app) {
  Console& con = app.con;
  drawWorkingScreen(con, 228, 375);
  con.printAt(15, 23, "Destination");
  con.printAt(18, 28, "Weight");
  con.printAt(18, 45, "Factor");
  con.printAt(21, 27, "Comment");
  drawSunkenBox(con, 270, 127, 408, 144);
  drawSunkenBox(con, 270, 174, 408, 192);
  drawSunkenBox(con, 270, 223, 408, 240);
  drawSunkenBox(con, 270, 271, 314, 288);
  drawSunkenBox(con, 407, 271, 456, 288);
  drawSunkenBox(con, 270, 319, 368, 336);
}

void enterShipment(App& app) {
  Console& con = app.con;
  RecordFiles& files = con.files();
  const bool editing = app.formMode == kEditForm;
  if (app.shipmentCount < 1) throw SystemError{kBadRecordNumber, kShipmentFileName};

  // Adding, this creates the record: its number and zero bytes. Editing, it
  // loads the file's last record.
  app.currentShipment.setRecordNumber(float(app.shipmentCount));
  files.write(kShipmentFile, app.shipmentCount, app.currentShipment.bytes.data(), 4);
  files.read(kShipmentFile, app.shipmentCount, app.currentShipment.bytes.data(), 64);

  // Editing, the reference only chooses the shipment: its completion loads
  // the record found into currentShipment.
  const FieldPlace& referenceField = editing ? kEditReference : kAddReference;
  std::string reference = app.currentShipment.reference();
  editShipmentField(app, referenceField, reference);
  if (editing) checkChosenShipment(app);
  if (!editing) {
    if (reference[0] == '\0') refuseBlankReference(app);
    app.currentShipment.setReference(reference);
  }
  con.setColor(8);
  con.printAt(referenceField.row, kFirstFieldCol, reference);
  writeCurrentShipment(app);

  // The destination is taken from the list entry that the completion left in
  // destinationBuffer. Editing, a field left in its first column keeps the
  // stored destination.
  std::string destination = app.currentShipment.destination();
  const int destinationCol = editShipmentField(app, kDestination, destination);
  if (!editing || destinationCol != kFirstFieldCol)
    app.currentShipment.setDestination(app.destinationBuffer.destination());
  con.setColor(8);
  con.printAt(kDestination.row, kFirstFieldCol, app.currentShipment.destination());
  writeCurrentShipment(app);

  std::string weight = weightStartText(app.currentShipment.weight());
  editShipmentField(app, kWeight, weight);
  app.currentShipment.setWeight(parseNumber(weight));
  con.setColor(8);
  con.printAt(kWeight.row, kWeight.firstCol, weight);
  writeCurrentShipment(app);

  if (app.currentShipment.factor() == 0) app.currentShipment.setFactor(1);
  std::string factor = factorStartText(app.currentShipment.factor());
  editShipmentField(app, kFactor, factor);
  app.currentShipment.setFactor(storedFactor(factor));
  con.setColor(8);
  con.printAt(kFactor.row, kFactor.firstCol, printUsing("##.###", app.currentShipment.factor()));
  writeCurrentShipment(app);

  std::string comment = app.currentShipment.comment();
  editShipmentField(app, kComment, comment);
  app.currentShipment.setComment(comment);
  writeCurrentShipment(app);
}

Next AddShipments(App& app) {
  Console& con = app.con;
  app.formMode = kAddForm;
  dropAbandonedShipments(app);
  drawShipmentForm(app);
  con.setColor(1);
  con.printAt(3, 32, "Add Shipments");
  con.printAt(9, 23, "Reference #");
  con.setColor(6);
  con.printAt(12, 20, "PREVIEW WINDOW");
  con.setColor(1);

  zoomOpen(con, 138);
  con.printAt(24, 23, kAddPrompt);
  if (keys::is(con.waitKey(), keys::kEsc)) return {ShipmentsMenu};

  for (;;) {
    clearShipmentPrompt(con);
    if (app.shipmentCount >= 32767) throw SystemError{kOverflow, "shipment count"};
    ++app.shipmentCount;
    enterShipment(app);
    con.files().write(kShipmentFile, app.shipmentCount, app.currentShipment.bytes.data(), 64);

    zoomOpen(con, 138);
    con.printAt(24, 23, kAddPrompt);
    const std::string key = con.waitKey();
    clearShipmentPrompt(con);
    if (keys::is(key, keys::kEsc)) {
      for (;;) {
        zoomOpen(con, 138);
        con.printAt(24, 23, "ESC - Exit  Enter - Edit Shipments");
        const std::string offer = con.waitKey();
        clearShipmentPrompt(con);
        if (keys::is(offer, keys::kEsc)) {
          con.files().close(kShipmentFile);
          con.files().open(kShipmentFileName, kShipmentFile, kRecordLength);
          return {ShipmentsMenu};
        }
        if (keys::is(offer, keys::kEnter)) return {EditShipments};
      }
    }
    clearFormBoxes(con);
  }
}

Next EditShipments(App& app) {
  Console& con = app.con;
  drawEditForm(app);
  if (app.shipmentCount == 1) {
    errorBeep(con);
    con.setColor(8);
    con.printAt(9, 35, ".................");
    con.printAt(12, 35, "  File Is Empty  ");
    con.printAt(15, 35, "  File Is Empty  ");
  }
  for (;;) {
    zoomOpen(con, 138);
    con.printAt(24, 23, kEditPrompt);
    if (keys::is(con.waitKey(), keys::kEsc)) return {ShipmentsMenu};
    drawEditForm(app);
    enterShipment(app);
  }
}

}  // namespace tarvik
