/*
 * Appends printed bytes to the destination file and tracks the print column. Output passes through
 * send, which opens the file at the first write, so a run that prints nothing creates none.
 */
#include "console/printer.h"

#include <unistd.h>

#include "console/conversions.h"
#include "console/errors.h"

namespace tarvik {

Printer::~Printer() {
  if (out_) std::fclose(out_);
}

void Printer::send(std::string_view bytes) {
  if (!out_) {
    out_ = std::fopen(destination_.c_str(), "ab");
    if (!out_) throw SystemError{kDeviceFault, destination_};
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size())
    throw SystemError{kDeviceFault, destination_};
}

void Printer::text(std::string_view bytes) {
  send(bytes);
  // Each byte counts as one column, so line ends must go through endLine to reset the count.
  column_ += int(bytes.size());
}

void Printer::endLine() {
  send("\r\n");
  column_ = 1;
}

void Printer::number(float value) { text(numberText(value) + " "); }

void Printer::masked(std::string_view mask, float value) { text(printUsing(mask, value)); }

void Printer::tabTo(int column) {
  if (column < 1 || column > 255) throw SystemError{kIllegalFunctionCall, "printer tab"};
  // From column 12, tabTo(10) ends the line and writes 9 spaces; from column 5 it writes 5, and at
  // column 10 nothing.
  if (column_ > column) endLine();
  if (column_ < column) text(std::string(std::size_t(column - column_), ' '));
}

void Printer::flush() {
  if (out_ && std::fflush(out_) != 0) throw SystemError{kDeviceFault, destination_};
}

bool Printer::reachable() const {
  if (out_) return true;
  // Asked without creating the file: an existing file must be writable, a
  // new one needs a writable folder.
  if (::access(destination_.c_str(), F_OK) == 0) return ::access(destination_.c_str(), W_OK) == 0;
  auto slash = destination_.rfind('/');
  // The slash is kept so that "/a.prn" gives the folder "/" rather than an empty path.
  std::string folder = slash == std::string::npos ? "." : destination_.substr(0, slash + 1);
  return ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace tarvik
