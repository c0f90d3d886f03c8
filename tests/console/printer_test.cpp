// The printer's statements: text items, numbers, masks, tabs and CR LF line
// ends, as the bytes that reach the printer file.
#include "console/printer.h"

#include <gtest/gtest.h>

#include <functional>

#include "temp_folder.h"

namespace tarvik {
namespace {

using testing::TempFolder;

// One run on a printer file of its own: print issues the statements, and bytes is the whole
// content they must leave. bytes is a std::string so that it can hold zero bytes.
struct Case {
  const char* what;
  std::function<void(Printer&)> print;
  std::string bytes;
};

TEST(Printer, StatementsBecomeExactlyTheseBytes) {
  // Columns count from 1: after "ab" the column is 3, so tabTo(6) adds three spaces and "x" lands
  // in column 6. A masked number takes the width of its mask, so 7.6 in "#####" is rounded to 8
  // behind four spaces. The strings with zero bytes state their length, as they would otherwise
  // end at the first one.
  const Case cases[] = {
      {"text and end of line", [](Printer& p) { p.text("Carrier"); p.endLine(); }, "Carrier\r\n"},
      {"a line left open is continued by the next statement",
       [](Printer& p) { p.text("ab"); p.text("cd"); p.endLine(); }, "abcd\r\n"},
      {"zero bytes are printed as they are",
       [](Printer& p) { p.text(std::string("a\0b", 3)); p.endLine(); }, std::string("a\0b\r\n", 5)},
      {"numbers: numberText and one space",
       [](Printer& p) { p.number(3); p.number(-2.5f); p.number(0.25f); p.number(0); },
       " 3 -2.5  .25  0 "},
      {"masked numbers have no space added",
       [](Printer& p) { p.masked("####.##", 12.5f); p.masked("#####", 7.6f); p.masked("$####.##", 3); },
       "  12.50    8$   3.00"},
      {"tab forward pads with spaces",
       [](Printer& p) { p.text("ab"); p.tabTo(6); p.text("x"); }, "ab   x"},
      {"tab to the column it is at does nothing",
       [](Printer& p) { p.text("abcd"); p.tabTo(5); p.text("x"); }, "abcdx"},
      {"tab behind the column goes to the next line first",
       [](Printer& p) { p.text("abcdef"); p.tabTo(3); p.text("x"); }, "abcdef\r\n  x"},
      {"tab columns count numbers and masks too",
       [](Printer& p) { p.number(12); p.masked("##.###", 1.5f); p.tabTo(12); p.text("|"); }, " 12  1.500 |"},
      {"the column starts again after a line end",
       [](Printer& p) { p.text("abcdef"); p.endLine(); p.tabTo(3); p.text("x"); p.endLine(); },
       "abcdef\r\n  x\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each row, because a printer appends to a file that already exists.
    TempFolder dir;
    {
      Printer printer(dir / "lpt.prn");
      c.print(printer);
      printer.flush();
      // Read while the printer is still open: flush alone must bring the bytes to the file.
      EXPECT_EQ(dir.read("lpt.prn"), c.bytes);
    }
    // Read again after the destructor has run, which must not add anything or write the same bytes
    // twice.
    EXPECT_EQ(dir.read("lpt.prn"), c.bytes);
  }
}

TEST(Printer, AppendsToTheFileAndCreatesItOnlyWhenSomethingIsPrinted) {
  TempFolder dir;
  {
    // Neither flush, reachable nor the destructor may create the file, so the check for it waits
    // until this scope has closed.
    Printer idle(dir / "lpt.prn");
    idle.flush();
    EXPECT_TRUE(idle.reachable());
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "lpt.prn"));
  dir.write("lpt.prn", "earlier\r\n");
  {
    // There is no flush here: the end of the scope has to write the line out.
    Printer printer(dir / "lpt.prn");
    printer.text("more");
    printer.endLine();
  }
  EXPECT_EQ(dir.read("lpt.prn"), "earlier\r\nmore\r\n");
  // The folder does not exist, and reachable must tell so before anything is printed.
  Printer nowhere(dir / "no-such-folder/lpt.prn");
  EXPECT_FALSE(nowhere.reachable());
}

}  // namespace
}  // namespace tarvik
