// The printed registration invoice: letterhead, date, invoice number made
// from the date, the customer block and the one product line.
#pragma once
#include <array>
#include <string>

#include "console/console.h"

namespace tarvik {

// The printer columns of the six letterhead lines; with the vendor texts they
// centre each line near column 40.
inline constexpr std::array<int, 6> invoiceLetterheadColumns = {30, 32, 27, 35, 20, 27};

// The form's values as the invoice prints them: name, street, zip and order
// number full width, city and state without trailing spaces.
struct InvoiceValues {
  std::string customerName;  // 35
  std::string street;        // 35
  std::string city;
  std::string state;
  std::string zip;           // 10
  std::string orderNumber;   // 14
};

// "4" followed by the month, the day and the last two digits of the year of
// an "mm-dd-yyyy" date.
std::string invoiceNumber(const std::string& date);

void printInvoice(Console& con, const InvoiceValues& values);

}  // namespace tarvik
