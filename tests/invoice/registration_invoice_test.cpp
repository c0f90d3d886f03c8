// The invoice form's refusals, run on a headless console: the message stays
// on row 24 through the pause, and the form is what comes next.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "console/headless/headless_backend.h"
#include "console/shot.h"
#include "invoice/registration_invoice.h"

namespace tarvik {
namespace {

// The cells of a screen text line (UTF-8, one to four bytes a cell).
std::string cells(const std::string& line, int column, int length) {
  std::string out;
  int cell = 1;
  for (std::size_t i = 0; i < line.size() && cell < column + length; ++cell) {
    const unsigned char c = line[i];
    const std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
    if (cell >= column) out += line.substr(i, n);
    i += n;
  }
  return out;
}

TEST(RegistrationInvoice, RefusalShowsItsMessageAndStartsTheFormAgain) {
  struct Case {
    const char* keys;
    const char* message;
  };
  const std::string printerPath =
      (std::filesystem::temp_directory_path() / ("tarvik-invoice-unit-" + std::to_string(::getpid()))).string();
  for (const Case& c : {Case{"<Enter><Enter>", " Error - No Customer Entered"},
                        Case{"<Enter> Jane<Enter>", " Error - No Customer Entered"},
                        Case{"<Enter>Jane<Enter><Enter>", "  Error - No Street Entered"},
                        Case{"<Enter>Jane<Enter>Elm<Enter> Rome<Enter>", "  Error - No City Entered"},
                        Case{"<Enter>Jane<Enter>Elm<Enter>Rome<Enter><Enter>", " Error - No State Entered"}}) {
    SCOPED_TRACE(c.keys);
    KeyScript script = parseKeyScript(c.keys);
    ASSERT_EQ(script.error, "");
    HeadlessSettings settings;
    settings.script = script.items;
    HeadlessBackend backend(settings);
    Console con(backend, printerPath);
    App app(con);
    const double start = backend.now();
    EXPECT_EQ(RegistrationInvoice(app).screen, &RegistrationInvoice);
    const ScreenText text = readScreenText(con.screen());
    EXPECT_EQ(cells(text.lines[23], 25, 28), std::string(c.message) + std::string(28 - std::strlen(c.message), ' '));
    EXPECT_GE(backend.now() - start, 1.0);  // the message stays for the pause
    EXPECT_FALSE(std::filesystem::exists(printerPath));
  }
}

}  // namespace
}  // namespace tarvik
