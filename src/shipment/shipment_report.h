// The printed shipment report: every shipment with, under it, each carrier
// that can take it (the quote's matching rule, carriers in file order), in
// destination or in reference order, with its page breaks; and the menu that
// prints it.
#pragma once
#include <cstdint>

#include "console/printer.h"
#include "tarvik/app.h"

namespace tarvik {

enum class ReportOrder { ByDestination, ByReference };

// The order's key: the destination as stored, all 17 characters, case
// distinguished; or the reference lower-cased with trailing spaces removed.
// Compared byte by byte, unsigned, a prefix being the smaller.
void sortShipments(App& app, ReportOrder order);

// Check A breaks when the line count is a multiple of 50; check B breaks
// once for each of 49, 50 and 51 that divides it. Returns the number of
// breaks the check makes.
enum class PageCheck { A, B };
int pageBreaks(PageCheck check, std::int64_t reportLineCount);

// Adds 1 to the page number and prints the seven header lines.
void printShipmentReportHeader(Printer& printer, std::int64_t& pageNumber);
// The printout, from the tables as they stand.
void writeShipmentReport(App& app, ReportOrder order);
// The whole report: reload and sort the tables, check the printer, ask, and
// print; then back to the menu.
Next printShipmentReport(App& app, ReportOrder order);

Next PrintShipmentsMenu(App& app);

}  // namespace tarvik
