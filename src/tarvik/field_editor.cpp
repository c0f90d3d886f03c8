/*
 * Runs the editing of one fixed-width text field for the carrier and shipment forms. editField
 * waits for a key, lets applyEditKey change the text and cursor without drawing, and repaints
 * according to the KeyEffect it gets back. ESC goes to a handler chosen by the editor variant,
 * which either throws GoTo to leave the form or returns so that editing continues. In the shipment
 * variant runCompletions then shows the first stored entry that agrees with the characters left of
 * the cursor.
 */
#include "tarvik/field_editor.h"

#include <algorithm>
#include <cstring>

#include "shipment/shipment_screens.h"
#include "tarvik/carrier_screens.h"
#include "tarvik/program.h"

namespace tarvik {

namespace {

constexpr int kOverwriteCursor = 4;
constexpr int kInsertCursor = 14;

// The blank added at the end keeps the text at its full width, which applyEditKey takes from the
// text's size. Callers check that q lies inside the text.
void deleteAt(std::string& text, std::size_t q) {  // q from 0
  text.erase(q, 1);
  text.push_back(' ');
}

void clampCursor(FieldCursor& f, const FieldBounds& b) {
  // std::clamp is undefined when the upper bound is below the lower one, hence the std::max. At
  // the last column the cursor stays put, so further typing replaces the last character.
  f.cursorCol = std::clamp(f.cursorCol, b.firstCol, std::max(b.firstCol, b.lastCol));
  f.cursorX = std::clamp(f.cursorX, b.firstX, std::max(b.firstX, b.lastX));
}

// The first k characters of a stored text and of the field's text, compared
// code by code where they lie.
bool agreeFor(std::string_view stored, const std::string& text, int k) {
  // With the cursor in the first column nothing has been typed to compare, so the first stored
  // entry matches.
  if (k <= 0) return true;
  if (std::size_t(k) > stored.size() || std::size_t(k) > text.size()) return false;
  return std::memcmp(stored.data(), text.data(), std::size_t(k)) == 0;
}

// ESC on the carrier form, the invoice and the main menu's forms.
void carrierEscape(App& app, int row) {
  switch (app.formMode) {
    case kNoForm:
      throw GoTo{{MainMenu}};
    case kAddForm:
      if (row == 9) {
        --app.carrierCount;
        throw GoTo{{AddCarriers}};
      }
      if (row == 12) {
        --app.carrierCount;
        eraseFieldCursor(app.con, 272, 192);
        throw GoTo{{AddCarriers}};
      }
      if (row == 15) {
        eraseFieldCursor(app.con, 320, 240);
        // This runs inside the weight field's own editField call; once the destination is
        // confirmed, editing of the weight goes on with its text as it stood.
        destinationField(app);
      }
      return;
    case kEditForm:
      // In row 6 the chosen record has not been read yet: currentCarrier already has the last
      // record's number but may hold the fields of the one edited before, and saving it would
      // overwrite the last record.
      if (row != 6) writeCurrentCarrier(app);
      throw GoTo{{EditCarriers}};
    default:
      return;
  }
}

void shipmentEscape(App& app) {
  switch (app.formMode) {
    case kAddForm:
      --app.shipmentCount;
      throw GoTo{{AddShipments}};
    case kEditForm:
      throw GoTo{{EditShipments}};
    case kDeleteForm:
      throw GoTo{{DeleteShipments}};
    case kQuoteForm:
      throw GoTo{{ReportsMenu}};
    default:
      return;
  }
}

}  // namespace

KeyEffect applyEditKey(FieldCursor& f, const FieldBounds& b, const std::string& key) {
  const int width = int(f.text.size());
  const int p = f.cursorCol - b.firstCol + 1;  // position from 1
  auto moveRight = [&] { f.cursorCol += 1; f.cursorX += 8; };
  auto moveLeft = [&] { f.cursorCol -= 1; f.cursorX -= 8; };
  KeyEffect effect = KeyEffect::Moved;

  if (key.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(key[0]);
    if (c == keys::kEnter || c == keys::kTab) return KeyEffect::Finish;
    if (c == keys::kEsc) return KeyEffect::Escape;
    if (c == keys::kBackspace) {
      if (p <= 1) {
        if (width > 0) deleteAt(f.text, 0);
      } else {
        // Takes out the character left of the cursor: at position 3 that is index 1. At position 1
        // there is none, so the branch above removes the one under the cursor.
        if (p - 2 < width) deleteAt(f.text, std::size_t(p - 2));
        moveLeft();
      }
      effect = KeyEffect::Reprint;
    } else if (c >= 32 && !f.insertMode) {
      if (c <= 122) {
        if (p >= 1 && p <= width) f.text[std::size_t(p - 1)] = char(c);
        moveRight();
        effect = KeyEffect::Overtyped;
      }
    } else if (c >= 32 && f.insertMode) {
      if (p >= 1 && p <= width) {
        // The last character drops off to keep the width: X inserted at position 2 of "ABC  "
        // gives "AXBC ".
        f.text.insert(std::size_t(p - 1), 1, char(c));
        f.text.pop_back();
      }
      moveRight();
      effect = KeyEffect::Inserted;
    }
  } else if (key.size() == 2 && key[0] == 0) {
    switch (static_cast<unsigned char>(key[1])) {
      case keys::kUp: case keys::kDown: return KeyEffect::Finish;
      case keys::kDel:
        if (p >= 1 && p <= width) deleteAt(f.text, std::size_t(p - 1));
        effect = KeyEffect::Reprint;
        break;
      case keys::kIns: f.insertMode = !f.insertMode; break;
      case keys::kLeft: moveLeft(); break;
      case keys::kRight: moveRight(); break;
      case keys::kHome: f.cursorCol = b.firstCol; f.cursorX = b.firstX; break;
      case keys::kEnd: f.cursorCol = b.lastCol; f.cursorX = b.lastX; break;
      default: break;
    }
  }
  clampCursor(f, b);
  return effect;
}

void eraseFieldCursor(Console& con, int x, int baseY) {
  con.fillBox(x, baseY, x + 7, baseY, 15);
  con.fillBox(x, baseY - 2, x + 7, baseY - 1, 0);
}

int editFieldFromStart(App& app, EditorVariant variant, const FieldPlace& f, std::string& text) {
  int cursorCol = f.firstCol, cursorX = f.firstX;
  editField(app, variant, f.row, text, cursorCol, cursorX, f.baseY, f.firstCol, f.lastCol, f.firstX, f.lastX);
  // Not reached when ESC throws GoTo, which is why carrierEscape erases the cursor itself in some
  // rows.
  eraseFieldCursor(app.con, cursorX, f.baseY);
  return cursorCol;
}

void runCompletions(App& app, int row, const std::string& fieldText, int cursorCol, int firstCol) {
  Console& con = app.con;
  const int k = cursorCol - firstCol;
  const bool destinationField = ((app.formMode == kAddForm || app.formMode == kEditForm) && row == 15) ||
                                (app.formMode == kQuoteForm && row == 12);
  if (destinationField) {
    con.setColor(11);
    for (int j = 1; j <= app.destinationCount; ++j) {
      con.files().read(kDestinationFile, j, app.destinationBuffer.bytes.data(), 32);
      if (agreeFor(app.destinationBuffer.destinationView(), fieldText, k)) {
        // The match appears above the field: from row 15 in row 9 when editing and row 12 when
        // adding, and from row 12 in row 9 on the quote form.
        con.printAt(row - (app.formMode == kEditForm ? 6 : 3), firstCol, app.destinationBuffer.destination());
        break;
      }
    }
    con.setColor(1);
  }
  if ((app.formMode == kEditForm && row == 12) || app.formMode == kDeleteForm) {
    con.setColor(1);
    con.printAt(row, firstCol, fieldText);
    con.setColor(11);
    for (int j = 1; j <= app.shipmentCount; ++j) {
      // The search reads through currentShipment, so its earlier contents are lost; it ends
      // holding the match or, without one, the last shipment read.
      con.files().read(kShipmentFile, j, app.currentShipment.bytes.data(), 64);
      if (agreeFor(app.currentShipment.referenceView(), fieldText, k)) {
        con.printAt(row - 3, firstCol, app.currentShipment.reference());
        break;
      }
    }
    con.setColor(1);
  }
}

void editField(App& app, EditorVariant variant, int row, std::string& fieldText, int& cursorCol, int& cursorX,
               int baseY, int firstCol, int lastCol, int firstX, int lastX) {
  Console& con = app.con;
  const FieldBounds bounds{firstCol, lastCol, firstX, lastX};
  FieldCursor field{fieldText, cursorCol, cursorX, false};
  con.setColor(1);
  con.printAt(row, firstCol, field.text);
  for (;;) {
    const int cursorAttribute = field.insertMode ? kInsertCursor : kOverwriteCursor;
    con.fillBox(field.cursorX, baseY - 1, field.cursorX + 6, baseY, cursorAttribute);
    const std::string key = con.waitKey();
    const int oldX = field.cursorX;
    const int oldCol = field.cursorCol;
    const KeyEffect effect = applyEditKey(field, bounds, key);
    // Hand the state back at once: an ESC step below may leave this call.
    fieldText = field.text;
    cursorCol = field.cursorCol;
    cursorX = field.cursorX;
    switch (effect) {
      case KeyEffect::Finish:
        return;
      case KeyEffect::Escape:
        if (variant == EditorVariant::Carrier) carrierEscape(app, row);
        else shipmentEscape(app);
        break;
      case KeyEffect::Overtyped:
        // The cursor has already moved on, so the character is printed at the column it was typed
        // in.
        con.printAt(row, oldCol, std::string(1, key[0]));
        break;
      case KeyEffect::Reprint:
        con.printAt(row, firstCol, field.text);
        break;
      case KeyEffect::Inserted:
        con.fillBox(firstX, baseY - 14, lastX + 7, baseY - 1, 2);
        con.printAt(row, firstCol, field.text);
        break;
      case KeyEffect::Moved:
        break;
    }
    const int newAttribute = field.insertMode ? kInsertCursor : kOverwriteCursor;
    // The old cursor is wiped before the new one is drawn; when the cursor has not moved both are
    // the same cell, and the reverse order would erase it.
    con.fillBox(oldX, baseY, oldX + 7, baseY, 15);
    con.fillBox(oldX, baseY - 2, oldX + 7, baseY - 1, 2);
    con.fillBox(field.cursorX, baseY - 1, field.cursorX + 7, baseY, newAttribute);
    if (variant == EditorVariant::Shipment) runCompletions(app, row, field.text, field.cursorCol, firstCol);
  }
}

}  // namespace tarvik
