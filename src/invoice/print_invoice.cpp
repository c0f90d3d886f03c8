/*
 * Prints the registration invoice from top to bottom on the console's printer. The order of the
 * calls is the layout: at moves to a column and writes there, endLine closes a row, and further
 * endLine calls leave the gaps between blocks. The date is read once, so the date line and the
 * invoice number agree.
 */
#include "invoice/print_invoice.h"

#include "open/vendor_texts.h"

namespace tarvik {

namespace {

// Printed from column 2, the rule ends in column 77.
const std::string kRule(76, '_');

void emptyLines(Printer& p, int n) {
  for (int i = 0; i < n; ++i) p.endLine();
}

void at(Printer& p, int column, const std::string& text) {
  p.tabTo(column);
  p.text(text);
}

}  // namespace

// "03-17-2026" gives "4031726". Invoices of the same day share a number, and a date shorter than
// eight characters makes substr throw.
std::string invoiceNumber(const std::string& date) {
  return "4" + date.substr(0, 2) + date.substr(3, 2) + date.substr(8, 2);
}

void printInvoice(Console& con, const InvoiceValues& v) {
  Printer& p = con.printer();
  const std::string date = con.todayDate();

  p.endLine();
  at(p, 58, "Date");
  at(p, 63, date);
  p.endLine();
  p.text("\n");
  p.endLine();
  for (int i = 0; i < 4; ++i) {
    at(p, invoiceLetterheadColumns[i], invoiceLetterhead[i]);
    p.endLine();
  }
  // The last two letterhead lines each get an empty row above them.
  for (int i = 4; i < 6; ++i) {
    p.endLine();
    at(p, invoiceLetterheadColumns[i], invoiceLetterhead[i]);
    p.endLine();
  }
  p.endLine();
  at(p, 2, kRule);
  p.endLine();
  p.endLine();

  at(p, 10, "Purchase Order #");
  at(p, 28, v.orderNumber);
  at(p, 50, "INVOICE NO.");
  at(p, 62, invoiceNumber(date));
  p.endLine();
  at(p, 2, kRule);
  p.endLine();
  emptyLines(p, 2);

  at(p, 10, "SOLD TO:");
  p.endLine();
  p.endLine();
  // The name and the street fill columns 10 to 44, so each move back to
  // column 10 starts a new line.
  at(p, 10, v.customerName);
  at(p, 10, v.street);
  at(p, 10, v.city + ", " + v.state + "  " + v.zip);
  p.endLine();
  p.endLine();
  at(p, 2, kRule);
  p.endLine();
  emptyLines(p, 3);

  at(p, 17, "Product");
  at(p, 28, "Quantity");
  at(p, 40, "Price");
  at(p, 52, "Total");
  p.endLine();
  p.endLine();
  at(p, 15, "Tarvik 1.02");
  at(p, 28, "________");
  at(p, 40, "$49.00");
  // Quantity and total are printed as blanks, since InvoiceValues carries neither.
  at(p, 50, "________  (U.S. Funds)");
  p.endLine();
  emptyLines(p, 3);
  at(p, 27, "(Delivery in 3 - 4 weeks.)");
  p.endLine();
  emptyLines(p, 5);
  at(p, 27, "THANK YOU FOR YOUR ORDER!");
  p.endLine();
  p.text("\n");
  p.endLine();
  // The form feed ejects the finished page.
  p.text("\f");
  p.endLine();
  // A printer fault shows here rather than at the end of the run.
  p.flush();
}

}  // namespace tarvik
