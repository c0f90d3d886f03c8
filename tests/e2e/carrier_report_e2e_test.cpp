// The carrier report screen and the printed carrier report.
#include <gtest/gtest.h>

#include <cctype>


#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

// A printer line built from texts placed at their columns (from 1).
std::string line(std::initializer_list<std::pair<int, std::string>> items) {
  std::string out;
  for (const auto& [column, text] : items) {
    out.resize(std::size_t(column - 1), ' ');
    out += text;
  }
  return out + "\r\n";
}

std::string header(int page) {
  return line({{35, "Tarvik"}, {70, "Page " + std::to_string(page) + " "}}) + "\r\n" +
         line({{31, "Carriers Report"}}) + "\r\n" + line({{1, "Rec"}, {47, " Weight"}}) +
         line({{1, " #"}, {6, "Destination"}, {24, "Carrier"}, {48, "Range"}, {58, "Rate"}, {66, "Extras"},
               {73, "Factor"}}) +
         "\r\n";
}

CarrierRecord numbered(int i) {
  return carrier(i, "Carrier " + std::to_string(i), "Dest " + std::to_string(i), float(10 * i), float(100 * i),
                 12.5f, 3.25f, 1.5f);
}

// The line of a numbered() record with a record number below 1000.
std::string recordLine(int i) {
  std::string number = " " + std::to_string(i) + " ";
  return line({{1, number},
               {6, padded("Dest " + std::to_string(i), 17)},
               {24, padded("Carrier " + std::to_string(i), 21)},
               {45, std::string(5 - std::to_string(10 * i).size(), ' ') + std::to_string(10 * i)},
               {50, std::string(5 - std::to_string(100 * i).size(), ' ') + std::to_string(100 * i)},
               {56, "  12.50"},
               {65, "   3.25"},
               {73, " 1.500\n"}});
}

TEST(CarrierReportRun, TwentySevenRecordsBreakBeforeTheLast) {
  TarvikRun run;
  std::vector<CarrierRecord> records;
  for (int i = 1; i <= 27; ++i) records.push_back(numbered(i));
  run.writeFile("Tarvik.DAT", fileOf(records));
  RunResult result = run.run("24<shot menu>3<Enter><shot after>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  const std::string printed = run.printer();
  ASSERT_GE(printed.size(), 21u);
  const std::string time = printed.substr(11, 8);
  // The title screen's pauses move the virtual clock on by a few seconds.
  EXPECT_TRUE(time.compare(0, 6, "10:00:") == 0 && time[6] >= '0' && time[6] <= '5' && std::isdigit(time[7]))
      << time;
  std::string want = line({{1, "12-20-1993"}, {12, time}}) + header(1);
  for (int i = 1; i <= 26; ++i) want += recordLine(i);
  want += "\f\r\n" + header(2) + recordLine(27) + "\f\r\n";
  EXPECT_EQ(printed, want);

  Shot menu = run.shot("menu");
  EXPECT_EQ(menu.text(3, 32, 14), "Print Carriers");
  EXPECT_EQ(menu.text(12, 28, 19), "1. Print by Carrier");
  EXPECT_EQ(menu.text(13, 28, 23), "2. Print by Destination");
  EXPECT_EQ(menu.text(14, 28, 25), "3. Print by Record Number");
  EXPECT_EQ(menu.text(19, 32, 11), "ESC to Exit");
  EXPECT_EQ(menu.text(17, 29, 20), std::string(20, ' '));
  EXPECT_EQ(run.shot("after").text(3, 32, 14), "Print Carriers");
  // "3" plays the tone a sort would end with; nothing was rewritten.
  EXPECT_EQ(run.tones(), (std::vector<std::string>{"950 0.5"}));
  EXPECT_EQ(run.readFile("Tarvik.DAT"), fileOf(records));
}

// Numbers of four digits fill columns 1 to 6, so the rest of the line goes
// one line down.
TEST(CarrierReportRun, RecordNumberOfFourDigitsMovesTheRestDown) {
  TarvikRun run;
  std::vector<CarrierRecord> records;
  for (int i = 1; i <= 1000; ++i) records.push_back(carrier(i, "C", "D", 1, 2, 3, 4, 5));
  run.writeFile("Tarvik.DAT", fileOf(records));
  ASSERT_EQ(run.run("243<Enter>").exitStatus, 3);
  const std::string printed = run.printer();
  const std::string rest = padded("D", 17) + " " + padded("C", 21) + "    1    2    3.00     4.00  5.000\n\r\n";
  EXPECT_NE(printed.find("\r\n 999 " + rest), std::string::npos);
  EXPECT_NE(printed.find("\r\n 1000 \r\n     " + rest), std::string::npos);
}

// Sorting for the report reorders the table, not the file; the table keeps
// that order until the carriers menu reloads it, so "3" then prints by name.
TEST(CarrierReportRun, ByCarrierThenByRecordNumberWithoutReload) {
  TarvikRun run;
  const std::vector<CarrierRecord> records = {carrier(1, "beta", "Oslo", 1, 2, 3, 4, 5),
                                              carrier(2, "Zulu", "Bergen", 1, 2, 3, 4, 5),
                                              carrier(3, "Alpha", "Narvik", 1, 2, 3, 4, 5)};
  run.writeFile("Tarvik.DAT", fileOf(records));
  ASSERT_EQ(run.run("241<Enter>3<Enter>").exitStatus, 3);
  const std::string printed = run.printer();
  std::vector<std::string> order;
  // A record line starts a line with its number's sign space, digit and space.
  for (std::size_t at = printed.find("\r\n "); at != std::string::npos; at = printed.find("\r\n ", at + 1))
    if (at + 4 < printed.size() && std::isdigit(static_cast<unsigned char>(printed[at + 3])) && printed[at + 4] == ' ')
      order.push_back(printed.substr(at + 3, 1));
  EXPECT_EQ(order, (std::vector<std::string>{"3", "2", "1", "3", "2", "1"}));
  EXPECT_EQ(run.readFile("Tarvik.DAT"), fileOf(records));
}

TEST(CarrierReportRun, EmptyTablePrintsOnePage) {
  TarvikRun run;
  ASSERT_EQ(run.run("243<Enter>").exitStatus, 3);
  const std::string printed = run.printer();
  ASSERT_GE(printed.size(), 21u);
  EXPECT_EQ(printed, line({{1, "12-20-1993"}, {12, printed.substr(11, 8)}}) + header(1) + "\f\r\n");
}

TEST(CarrierReportRun, EscAtThePrintPromptPrintsNothing) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", fileOf(std::vector<CarrierRecord>{numbered(1)}));
  ASSERT_EQ(run.run("243<Esc><shot menu>").exitStatus, 3);
  EXPECT_EQ(run.printer(), "");
  EXPECT_EQ(run.shot("menu").text(3, 33, 8), "Carriers");
}

TEST(CarrierReportRun, PrinterReadiness) {
  const struct {
    const char* status;
    bool warned;
  } cases[] = {{"0x30", true}, {"0x10", false}, {"0x90", false}, {"0xD0", false}, {"0x01", true}, {"0x18", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    TarvikRun run;
    ASSERT_EQ(run.run("24<shot check>", {"--printer-status", c.status}).exitStatus, 3);
    Shot check = run.shot("check");
    EXPECT_EQ(check.text(17, 29, 20), c.warned ? "Printer is not ready" : std::string(20, ' '));
    if (c.warned) {
      EXPECT_EQ(check.attr(17, 29, 7), "8888888");
    }
    const std::vector<std::string> beeps = {"950 0.8", "0 0.8", "950 0.8", "0 0.8", "950 0.8", "0 0.8"};
    EXPECT_EQ(run.tones(), c.warned ? beeps : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tarvik::testing
