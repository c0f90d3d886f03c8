// The registration invoice from the main menu: the form, its refusals, its
// ways out and the printed invoice.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "invoice/print_invoice.h"
#include "open/vendor_texts.h"
#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

// A printer line built from texts that start at the given columns (from 1).
std::string line(const std::vector<std::pair<int, std::string>>& items) {
  std::string out;
  for (const auto& [column, text] : items) {
    // Padding is added only while the line is still short of the column. A text that already
    // reaches past the next column is neither cut nor overwritten, and the next text follows
    // straight on. No line ending is added, because printerLines() strips them from the printout
    // being compared.
    if (out.size() < std::size_t(column - 1)) out.resize(std::size_t(column - 1), ' ');
    out += text;
  }
  return out;
}

std::vector<std::string> printerLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only the pair "\r\n" ends a line, so a lone line feed or a form feed stays in the text as an
  // element of its own: the bytes "\n\r\n" give the element "\n".
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  // After the last "\r\n", start is one past it and so equals the size. Any leftover bytes would
  // otherwise be dropped from the result unnoticed.
  EXPECT_EQ(start, bytes.size()) << "the printout ends inside a line";
  return lines;
}

// From the main menu through the form: the six values, each ended by Enter.
std::string filledForm(const std::vector<std::string>& values) {
  // "3" picks the invoice in the main menu and the first Enter answers the form's opening prompt.
  // An empty value adds a bare Enter, which leaves that field blank. The keys stop at the closing
  // prompt, so a caller that wants a printout adds one more Enter.
  std::string keys = "3<Enter>";
  for (const auto& v : values) keys += v + "<Enter>";
  return keys;
}

const std::string kRule = line({{2, std::string(76, '_')}});

TEST(InvoiceRun, PrintsTheInvoiceLineByLine) {
  TarvikRun run;
  RunResult result =
      run.run(filledForm({"Jane Q. Sample", "12 Elm Street", "Springfield", "IL", "62704", ""}) + "<Enter>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;

  // Text and columns come from the program's own tables, so this checks where the lines land on
  // the page, not their wording. The list below uses entries 0 to 5.
  std::vector<std::string> letterhead;
  for (std::size_t i = 0; i < invoiceLetterhead.size(); ++i)
    letterhead.push_back(line({{invoiceLetterheadColumns[i], invoiceLetterhead[i]}}));
  // Fields print at full width even when short or empty: the blank order number is 14 spaces, and
  // the zip code 62704 is followed by five spaces to make ten.
  const std::vector<std::string> expected = {
      "",
      line({{58, "Date"}, {63, "12-20-1993"}}),
      "\n",
      letterhead[0], letterhead[1], letterhead[2], letterhead[3],
      "", letterhead[4],
      "", letterhead[5],
      "", kRule,
      "",
      line({{10, "Purchase Order #"}, {28, std::string(14, ' ')}, {50, "INVOICE NO."}, {62, "4122093"}}),
      kRule,
      "", "",
      line({{10, "SOLD TO:"}}),
      "",
      line({{10, padded("Jane Q. Sample", 35, ' ')}}),
      line({{10, padded("12 Elm Street", 35, ' ')}}),
      line({{10, "Springfield, IL  62704     "}}),
      "", kRule,
      "", "", "",
      line({{17, "Product"}, {28, "Quantity"}, {40, "Price"}, {52, "Total"}}),
      "",
      line({{15, "Tarvik 1.02"}, {28, "________"}, {40, "$49.00"}, {50, "________  (U.S. Funds)"}}),
      "", "", "",
      line({{27, "(Delivery in 3 - 4 weeks.)"}}),
      "", "", "", "", "",
      line({{27, "THANK YOU FOR YOUR ORDER!"}}),
      "\n",
      "\f",
  };
  EXPECT_EQ(printerLines(run.printer()), expected);
  EXPECT_TRUE(run.tones().empty());
  EXPECT_EQ(run.shot("final").text(14, 31, 29), "3. Print Registration Invoice");

  // The letterhead columns centre the vendor's lines near the middle of the page.
  for (std::size_t i = 0; i < invoiceLetterhead.size(); ++i) {
    // The middle column of the text: 21 characters from column 30 end at column 50, giving 40.
    // Dividing by 2.0 keeps the half for even lengths, so 20 characters there give 39.5.
    const double middle = invoiceLetterheadColumns[i] + (std::string(invoiceLetterhead[i]).size() - 1) / 2.0;
    EXPECT_NEAR(middle, 40, 3) << invoiceLetterhead[i];
  }
}

TEST(InvoiceRun, InvoiceNumberAndOrderNumberFollowTheDateAndTheForm) {
  struct Case {
    const char* clock;
    const char* order;
    const char* date;
    const char* number;
  };
  // The invoice number is a 4 followed by month, day and two-digit year: 03-07-2005 gives 4 03 07
  // 05. The year 2000 checks that its 00 is kept, and the second order number fills all 14 places.
  for (const Case& c : {Case{"1993-12-20 10:00:00", "PO-778", "12-20-1993", "4122093"},
                        Case{"2005-03-07 12:00:00", "12345678901234", "03-07-2005", "4030705"},
                        Case{"2000-01-01 00:00:00", "", "01-01-2000", "4010100"}}) {
    SCOPED_TRACE(c.clock);
    TarvikRun run;
    RunResult result = run.run(filledForm({"A", "B", "C", "D", "", c.order}) + "<Enter>", {"--clock", c.clock});
    ASSERT_EQ(result.exitStatus, 3) << result.err;
    const std::vector<std::string> lines = printerLines(run.printer());
    // Index 22, the city line, is the highest one read below, so a shorter printout has to stop
    // the test here.
    ASSERT_GT(lines.size(), 22u);
    EXPECT_EQ(lines[1], line({{58, "Date"}, {63, c.date}}));
    EXPECT_EQ(lines[14], line({{10, "Purchase Order #"}, {28, padded(c.order, 14, ' ')}, {50, "INVOICE NO."},
                               {62, c.number}}));
    // An empty zip code prints as its ten spaces.
    EXPECT_EQ(lines[22], line({{10, "C, D  " + std::string(10, ' ')}}));
  }
}

TEST(InvoiceRun, ShowsTheFilledFormBeforePrinting) {
  TarvikRun run;
  // There is no Enter after the form, so the shot catches the closing prompt and the printer must
  // still be empty.
  RunResult result = run.run(
      filledForm({"Jane Q. Sample", "12 Elm Street", "Springfield", "IL", "62704", "PO-778"}) + "<shot filled>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  Shot s = run.shot("filled");
  EXPECT_EQ(s.text(3, 30, 20), "Registration Invoice");
  struct Label {
    int row, column;
    std::string text;
  };
  for (const Label& l : {Label{9, 12, "Customer Name"}, Label{12, 19, "Street"}, Label{15, 21, "City"},
                         Label{15, 46, "State/Prov"}, Label{18, 10, "Zip/Postal Code"}, Label{18, 39, "Order #"}}) {
    EXPECT_EQ(s.text(l.row, l.column, int(l.text.size())), l.text);
    EXPECT_EQ(s.attr(l.row, l.column, 1), "1") << l.text;
  }
  // Confirmed values in dark grey, each at its field's first column.
  for (const Label& v : {Label{9, 27, "Jane Q. Sample"}, Label{12, 27, "12 Elm Street"},
                         Label{15, 27, "Springfield"}, Label{15, 58, "IL"}, Label{18, 27, "62704"},
                         Label{18, 48, "PO-778"}}) {
    EXPECT_EQ(s.text(v.row, v.column, int(v.text.size())), v.text);
    EXPECT_EQ(s.attr(v.row, v.column, 1), "8") << v.text;
  }
  EXPECT_EQ(s.text(24, 25, 29), "ESC=Exit  Enter=Print Invoice");
  EXPECT_EQ(run.printer(), "");
}

TEST(InvoiceRun, RefusesAnEmptyRequiredFieldAndStartsAgainEmpty) {
  const std::vector<std::string> beeps = {"950 0.8", "0 0.8", "950 0.8", "0 0.8", "950 0.8", "0 0.8"};
  // Each entry stops at the Enter that should be refused: an empty name, a name starting with a
  // space, an empty street, a city starting with a space and an empty state. Zip code and order
  // number are not here, since the test above prints with both left empty.
  for (const std::string keys : {"3<Enter><Enter>", "3<Enter> Jane<Enter>", "3<Enter>Jane<Enter><Enter>",
                                 "3<Enter>Jane<Enter>Elm<Enter> Springfield<Enter>",
                                 "3<Enter>Jane<Enter>Elm<Enter>Springfield<Enter><Enter>"}) {
    SCOPED_TRACE(keys);
    TarvikRun run;
    RunResult result = run.run(keys + "<shot again>");
    ASSERT_EQ(result.exitStatus, 3) << result.err;
    EXPECT_EQ(run.tones(), beeps);
    EXPECT_EQ(run.printer(), "");
    Shot again = run.shot("again");
    // The opening prompt is back, so a refusal restarts the whole form and does not return to the
    // field at fault.
    EXPECT_EQ(again.text(24, 25, 29), "ESC = Exit   Enter = Continue");
    struct Field {
      int row, column, width;
    };
    // The full width of each field is compared, so leftovers of values accepted before the
    // refusal, such as "Jane", would show.
    for (const Field& f : {Field{9, 27, 35}, Field{12, 27, 35}, Field{15, 27, 17}, Field{15, 58, 4},
                           Field{18, 27, 10}, Field{18, 48, 14}})
      EXPECT_EQ(again.text(f.row, f.column, f.width), std::string(std::size_t(f.width), ' ')) << f.row;
  }
}

TEST(InvoiceRun, EscLeavesForTheMainMenuWithoutPrinting) {
  // Esc is tried at the opening prompt, in the middle of the first field, in the last field and at
  // the closing prompt with everything filled in.
  for (const std::string keys : {"3<Esc>", "3<Enter>Ja<Esc>",
                                 "3<Enter>Jane<Enter>Elm<Enter>Springfield<Enter>IL<Enter>62704<Enter>12<Esc>",
                                 "3<Enter>Jane<Enter>Elm<Enter>Springfield<Enter>IL<Enter>62704<Enter>12<Enter><Esc>"}) {
    SCOPED_TRACE(keys);
    TarvikRun run;
    RunResult result = run.run(keys);
    ASSERT_EQ(result.exitStatus, 3) << result.err;
    EXPECT_EQ(run.printer(), "");
    // Stricter than an empty printout: the printer file must not even have been created.
    EXPECT_FALSE(run.exists("printer.prn"));
    EXPECT_EQ(run.shot("final").text(14, 31, 29), "3. Print Registration Invoice");
  }
}

}  // namespace
}  // namespace tarvik::testing
