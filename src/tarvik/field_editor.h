// The one-line field editor every entry field is typed with: overwrite and
// insert modes, cursor keys, Backspace and Delete, finished by Enter, Tab, Up
// or Down. ESC never finishes a field: it hands control to another screen
// chosen by formMode (and, on the carrier form, by the field's row). The
// shipment variant also completes destinations and references as you type.
#pragma once
#include <string>

#include "tarvik/app.h"

namespace tarvik {

enum class EditorVariant { Carrier, Shipment };

// The editing rules of one key, without drawing: what the key table does to
// the text, the cursor and the mode.
struct FieldCursor {
  std::string text;  // exactly the field's width
  int cursorCol;
  int cursorX;
  bool insertMode = false;
};
struct FieldBounds {
  int firstCol, lastCol, firstX, lastX;
};
enum class KeyEffect {
  Finish,     // Enter, Tab, Up, Down
  Escape,     // ESC: the variant's ESC table decides
  Moved,      // cursor or mode changed, text unchanged
  Overtyped,  // a character typed over the text at the old cursor
  Reprint,    // the text changed: reprint it
  Inserted,   // insert mode: clear the field's area and reprint
};
KeyEffect applyEditKey(FieldCursor& field, const FieldBounds& bounds, const std::string& key);

// The field editor. fieldText, cursorCol and cursorX are updated in place.
void editField(App& app, EditorVariant variant, int row, std::string& fieldText, int& cursorCol, int& cursorX,
               int baseY, int firstCol, int lastCol, int firstX, int lastX);

// Where a form's field lies: its text row and columns, the pixel x of its
// first and last cells, and the y of its box's lower edge, where the cursor
// bar stands.
struct FieldPlace {
  int row, firstCol, lastCol, firstX, lastX, baseY;
  int width() const { return lastCol - firstCol + 1; }
};
// The way every form edits a field: the cursor starts in the first column
// and is removed when the field is finished. Returns the column the cursor
// was left in.
int editFieldFromStart(App& app, EditorVariant variant, const FieldPlace& place, std::string& text);
// Removes the cursor bar at pixel x, restoring the box's white edge.
void eraseFieldCursor(Console& con, int x, int baseY);

// The completions of the shipment variant, run after every key that did not
// finish the field (exposed for tests).
void runCompletions(App& app, int row, const std::string& fieldText, int cursorCol, int firstCol);

}  // namespace tarvik
