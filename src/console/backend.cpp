/*
 * Writes text lines to standard output, flushing each.
 */
#include "console/backend.h"

#include <cstdio>

namespace tarvik {

void Backend::textModeLine(const std::string& line) {
  // Written by length, so zero bytes pass.
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace tarvik
