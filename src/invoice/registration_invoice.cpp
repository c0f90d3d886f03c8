/*
 * Runs the registration invoice as one screen: draw the form, edit six fields in turn, ask once
 * more, print. The table kFields drives the drawing, the editing and the checks, and its order is
 * also the order in which the values go into InvoiceValues. The returned Next names the screen
 * that follows, which is how ESC at a prompt leaves without printing and how a refused field
 * starts the form again.
 */
#include "invoice/registration_invoice.h"

#include <array>

#include "console/conversions.h"
#include "invoice/print_invoice.h"
#include "tarvik/field_editor.h"
#include "tarvik/panels.h"
#include "tarvik/program.h"

namespace tarvik {

namespace {

struct InvoiceField {
  const char* label;
  int labelRow, labelCol;
  FieldPlace place;
  int boxX1, boxY1, boxX2, boxY2;
  const char* refusal;  // nullptr: the field may stay empty
  bool trimmed;         // trailing spaces removed from the value
};

// The columns set the widths that InvoiceValues expects: 27 to 61 gives 35 for name and street, 27
// to 36 gives 10 for the zip, 48 to 61 gives 14 for the order number.
constexpr std::array<InvoiceField, 6> kFields = {{
    {"Customer Name", 9, 12, {9, 27, 61, 206, 482, 144}, 205, 127, 490, 144, " Error - No Customer Entered", false},
    {"Street", 12, 19, {12, 27, 61, 206, 482, 192}, 205, 175, 490, 192, "  Error - No Street Entered", false},
    {"City", 15, 21, {15, 27, 43, 206, 338, 240}, 205, 223, 347, 240, "  Error - No City Entered", true},
    {"State/Prov", 15, 46, {15, 58, 61, 454, 482, 240}, 453, 223, 490, 240, " Error - No State Entered", true},
    {"Zip/Postal Code", 18, 10, {18, 27, 36, 206, 281, 288}, 205, 271, 290, 288, nullptr, false},
    {"Order #", 18, 39, {18, 48, 61, 376, 482, 288}, 375, 271, 490, 288, nullptr, false},
}};

void drawInvoiceForm(Console& con) {
  con.setPalette(0, kWorkingBackground);
  drawWorkingScreen(con, 225, 400);
  con.printAt(3, 30, "Registration Invoice");
  for (const InvoiceField& f : kFields) {
    con.printAt(f.labelRow, f.labelCol, f.label);
    drawSunkenBox(con, f.boxX1, f.boxY1, f.boxX2, f.boxY2);
  }
}

}  // namespace

Next RegistrationInvoice(App& app) {
  Console& con = app.con;
  app.formMode = kNoForm;  // ESC inside a field then leads to MainMenu
  drawInvoiceForm(con);

  zoomOpen(con, 125);
  con.printAt(24, 25, "ESC = Exit   Enter = Continue");
  if (keys::is(con.waitKey(), keys::kEsc)) return {MainMenu};
  clearCarrierPrompt(con);

  std::array<std::string, kFields.size()> values;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const InvoiceField& f = kFields[i];
    std::string text(std::size_t(f.place.width()), ' ');
    editFieldFromStart(app, EditorVariant::Carrier, f.place, text);
    // Only the first character is tested, so a name typed after a leading space is refused like an
    // empty one.
    if (f.refusal && text[0] == ' ') {
      errorBeep(con);
      zoomOpen(con, 125);
      con.printAt(24, 25, f.refusal);
      con.pause(1);
      // The values are local to this call, so the new form starts with empty fields.
      return {RegistrationInvoice};
    }
    // Name and street must keep their padding, because printInvoice relies on them filling columns
    // 10 to 44.
    values[i] = f.trimmed ? trimRight(text) : text;
    con.setColor(8);
    con.printAt(f.place.row, f.place.firstCol, values[i]);
  }

  zoomOpen(con, 125);
  con.printAt(24, 25, "ESC=Exit  Enter=Print Invoice");
  if (keys::is(con.waitKey(), keys::kEsc)) return {MainMenu};
  clearCarrierPrompt(con);
  zoomOpen(con, 125);
  con.printAt(24, 27, "Printing -  Please Wait...");
  // Filled by position: reordering kFields or the members of InvoiceValues would print values in
  // the wrong places.
  printInvoice(con, InvoiceValues{values[0], values[1], values[2], values[3], values[4], values[5]});
  return {MainMenu};
}

}  // namespace tarvik
