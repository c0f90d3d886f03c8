// The rate quote and the printed shipment reports through the real program:
// main menu "1", shipments menu "4", then the reports menu.
#include <gtest/gtest.h>
#include <png.h>

#include <cctype>
#include <initializer_list>
#include <vector>

#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

const std::string kCrLf = "\r\n";

// The destination list as the shipments menu's way in builds it from the
// carriers: each distinct destination once, sorted by its first five
// characters lower-cased. Written beforehand so that the completion finds
// its entries however the list is built; the real build rewrites it with
// the same names.
std::string destinationListOf(const std::vector<std::string>& names) {
  std::string bytes;
  for (const std::string& name : names) bytes += padded(name, 64);
  return bytes;
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << c.r << "," << c.g << "," << c.b; }

class Picture {
 public:
  explicit Picture(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error("cannot read " + path);
    image.format = PNG_FORMAT_RGB;
    rgb_.resize(PNG_IMAGE_SIZE(image));
    width_ = int(image.width);
    if (!png_image_finish_read(&image, nullptr, rgb_.data(), 0, nullptr)) throw std::runtime_error("bad " + path);
  }
  Rgb at(int x, int y) const {
    const std::size_t i = (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
  }

 private:
  std::vector<std::uint8_t> rgb_;
  int width_ = 0;
};
const Rgb kWhite{255, 255, 255};
const Rgb kBackground{0, 170, 0};  // green 42 of 63

// Rates for Portland at 150: five carriers fit; the cheapest three are Ten
// (10 x 1.5), Twelve Half (12.5 x 1.2, just above 15) and Mid.
class QuoteRun : public ::testing::Test {
 protected:
  void SetUp() override {
    run.writeFile("Tarvik.DAT", fileOf(std::vector<CarrierRecord>{
                                    carrier(1, "Pricey", "Portland", 0, 500, 40, 9, 1),
                                    carrier(2, "Twelve Half", "Portland", 100, 200, 12.5f, 2.5f, 1.2f),
                                    carrier(3, "Light Only", "Portland", 0, 100, 1, 0, 1),
                                    carrier(4, "Ten", "Portland", 150, 150, 10, 4, 1.5f),
                                    carrier(5, "Port Spaces", "Port", 0, 500, 1, 0, 1, ' '),
                                    carrier(6, "Salem Cheap", "Salem", 0, 500, 1, 0, 1),
                                    carrier(7, "Mid", "Portland", 0, 1000, 22.5f, 0, 1),
                                    carrier(8, "East", "Portland East", 50, 150, 30, 1, 1),
                                }));
    run.writeFile("Ship0320.DAT", fileOf(std::vector<ShipmentRecord>{shipment(1, "", "", 0, 0, "")}));
    run.writeFile("Destins.DAT", destinationListOf({padded("Port", 17, ' '), "Portland", "Portland East", "Salem"}));
  }
  // Main menu, shipments menu, reports menu, Print To Screen, Enter.
  RunResult quote(const std::string& fields) { return run.run("142<Enter>" + fields); }
  TarvikRun run;
};

TEST_F(QuoteRun, FiveFittingCarriersShowTheThreeCheapestInOrder) {
  // Completion-dependent: "Portland" is completed from the destination list.
  const RunResult result = quote("Portland<Enter>150<Enter><Enter><shot result>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  const Shot shot = run.shot("result");
  EXPECT_EQ(shot.text(3, 31, 15), "Print To Screen");
  EXPECT_EQ(shot.text(12, 35, 8), "Portland");
  EXPECT_EQ(shot.text(15, 35, 5), "150  ");
  EXPECT_EQ(shot.text(15, 52, 6), " 1.000");
  EXPECT_EQ(shot.text(19, 11, 58), "Ten                  $  15.00      $   4.00    150  -  150");
  EXPECT_EQ(shot.text(20, 11, 58), "Twelve Half          $  15.00      $   2.50    100  -  200");
  EXPECT_EQ(shot.text(21, 11, 58), "Mid                  $  22.50      $   0.00      0  - 1000");
  EXPECT_EQ(shot.attr(21, 11, 3), "888");
  EXPECT_EQ(shot.text(22, 11, 58), std::string(58, ' '));
  EXPECT_EQ(shot.text(24, 23, 32), "ESC = Exit  Enter = Enter Dest'n");
  const Picture picture(run.dir().string() + "/shots/result.png");
  for (int x : {71, 300, 548}) EXPECT_EQ(picture.at(x, 339), kWhite) << x;
  EXPECT_EQ(picture.at(300, 340), kBackground);
  EXPECT_EQ(picture.at(548, 300), kWhite);
}

// On a first visit with no shipment file the shipments menu writes the
// placeholder; the carriers must still be loaded for the quote.
TEST(QuoteWithoutShipments, FindsTheCarriersOnTheFirstVisit) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", fileOf(std::vector<CarrierRecord>{
                                  carrier(1, "Only One", "Portland", 0, 500, 10, 1, 1),
                              }));
  const RunResult result = run.run("142<Enter>Portland<Enter>150<Enter><Enter><shot result>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  const Shot shot = run.shot("result");
  EXPECT_EQ(shot.text(19, 11, 58), "Only One             $  10.00      $   1.00      0  -  500");
  EXPECT_EQ(recordOf(run.readFile("Ship0320.DAT"), 1), fileOf(std::vector<ShipmentRecord>{shipment(1, "", "", 0, 0, "")}));
}

TEST_F(QuoteRun, NoFittingCarrierShowsTheNoMatchLineInAOneRowFrame) {
  const RunResult result = quote("Portland<Enter>5000<Enter><Enter><shot result>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  const Shot shot = run.shot("result");
  EXPECT_EQ(shot.text(19, 21, 38), "---------- No Match Found ------------");
  EXPECT_EQ(shot.attr(19, 21, 1), "8");
  EXPECT_EQ(shot.text(20, 11, 58), std::string(58, ' '));
  const Picture picture(run.dir().string() + "/shots/result.png");
  EXPECT_EQ(picture.at(300, 305), kWhite);
  EXPECT_EQ(picture.at(300, 306), kBackground);
  EXPECT_EQ(picture.at(300, 322), kBackground);
}

TEST_F(QuoteRun, EscInTheWeightFieldOpensTheReportsMenuWithoutAResult) {
  const RunResult result = quote("Portland<Enter>15<Esc><shot menu>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  const Shot shot = run.shot("menu");
  EXPECT_EQ(shot.text(3, 34, 7), "Reports");
  EXPECT_EQ(shot.text(12, 30, 19), "1. Print To Printer");
  EXPECT_EQ(shot.text(13, 30, 18), "2. Print To Screen");
  EXPECT_EQ(shot.text(18, 34, 11), "ESC to Exit");
  for (int row = 19; row <= 22; ++row) EXPECT_EQ(shot.row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(run.printer(), "");
}

TEST_F(QuoteRun, OtherKeysOnlyClearTheResultAndEscLeavesForTheShipmentsMenu) {
  // ESC at the prompt leads to the shipments menu, whose ESC leads home.
  const RunResult result = quote("Portland<Enter>150<Enter><Enter>x<shot cleared><Esc><Esc><shot home>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;
  const Shot cleared = run.shot("cleared");
  EXPECT_EQ(cleared.text(19, 11, 58), std::string(58, ' '));
  EXPECT_EQ(cleared.text(15, 35, 5), "     ");
  EXPECT_EQ(cleared.text(12, 35, 8), "Portland");  // the destination box keeps its text
  EXPECT_EQ(cleared.text(24, 23, 32), "ESC = Exit  Enter = Enter Dest'n");
  EXPECT_EQ(run.shot("home").text(3, 32, 11), "Tarvik 1.02");
}

// Lays texts out on one line at rising columns.
std::string cols(std::initializer_list<std::pair<int, std::string>> items) {
  std::string line;
  for (const auto& [column, text] : items) {
    if (line.size() > std::size_t(column - 1)) throw std::logic_error("columns must rise");
    line.resize(std::size_t(column - 1), ' ');
    line += text;
  }
  return line;
}
// A line left open, filled with spaces up to column 80 by the next carrier.
std::string toEighty(std::string line) {
  line.resize(79, ' ');
  return line;
}

std::string header(int page) {
  return cols({{35, "Tarvik"}, {70, "Page " + std::to_string(page) + " "}}) + kCrLf + kCrLf +
         cols({{31, "Shipments Report"}}) + kCrLf + kCrLf +
         cols({{1, "Reference #"}, {18, "Destination"}, {41, "Weight"}, {49, "Factor"}, {57, "Comment/"}}) + kCrLf +
         cols({{32, "Carrier"}, {57, "Rate"}, {65, "Extras"}, {72, "Factor"}}) + kCrLf + kCrLf;
}
// The time of day is that of the virtual clock, which the title screen's
// pauses have moved on by a few seconds; the seconds are not checked.
const std::string kDateLine = cols({{1, "12-20-1993"}, {12, "10:00:ss"}}) + kCrLf;
std::string printed(const TarvikRun& run) {
  std::string out = run.printer();
  const std::string stamp = "12-20-1993 10:00:";
  for (std::size_t at = out.find(stamp); at != std::string::npos; at = out.find(stamp, at + 1)) {
    const std::size_t seconds = at + stamp.size();
    if (out.size() >= seconds + 2 && std::isdigit(static_cast<unsigned char>(out[seconds])) &&
        std::isdigit(static_cast<unsigned char>(out[seconds + 1])))
      out.replace(seconds, 2, "ss");
  }
  return out;
}
const std::string kBlockEnd = "\n" + kCrLf;
const std::string kFormFeed = "\f" + kCrLf;

std::string shipmentLine(const std::string& reference, const std::string& destination, const std::string& weight,
                         const std::string& factor, const std::string& comment) {
  return cols({{1, padded(reference, 17)},
               {18, padded(destination, 17)},
               {42, weight},
               {48, factor},
               {56, padded(comment, 12)}});
}
std::string carrierLine(const std::string& name, const std::string& rate, const std::string& extras,
                        const std::string& factor) {
  return cols({{32, padded(name, 21)}, {55, rate}, {64, extras}, {72, factor}});
}
std::string block(const std::string& shipment, const std::vector<std::string>& carriers) {
  if (carriers.empty()) return shipment + kCrLf + cols({{32, "-- No Match Found --"}}) + kCrLf + kBlockEnd;
  std::string out = toEighty(shipment) + kCrLf;
  for (std::size_t i = 0; i + 1 < carriers.size(); ++i) out += toEighty(carriers[i]) + kCrLf;
  return out + carriers.back() + kBlockEnd;
}

// Main menu, shipments menu, reports menu, print shipments menu: by
// destination and confirm, then by reference number and confirm.
const std::string kBothReports = "1411<Enter>2<Enter>";

TEST(ShipmentReportRun, BothOrdersAsExactPrinterBytes) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", fileOf(std::vector<CarrierRecord>{
                                  carrier(1, "Northway", "Portland", 0, 100, 12.5f, 3, 1.2f),
                                  carrier(2, "Coastline", "PORTLAND", 50, 200, 8, 1.5f, 1),
                                  carrier(3, "Harbor", "Salem", 100, 500, 20, 0, 2),
                              }));
  run.writeFile("Ship0320.DAT", fileOf(std::vector<ShipmentRecord>{
                                    shipment(1, "", "", 0, 0, ""),
                                    shipment(2, "B-7", "portland", 20, 1, "fragile"),
                                    shipment(3, "a-2", "PORTLAND", 150, 1.5f, "urgent"),
                                    shipment(4, "C-1", "Portland", 75.5f, 2, ""),
                                    shipment(5, "d-9", "Salem", 10, 1, "no carrier"),
                                }));
  // The quote screen ranks the carriers by freight first (Coastline before
  // Northway); ESC in its destination field leads to the reports menu, and
  // the reports reload the carriers in file order.
  const RunResult result = run.run("142<Enter><Esc>11<Enter>2<Enter><shot menu>");
  ASSERT_EQ(result.exitStatus, 3) << result.err;

  const std::string northway = carrierLine("Northway", "  12.50", "   3.00", " 1.200");
  const std::string coastline = carrierLine("Coastline", "   8.00", "   1.50", " 1.000");
  const std::string b7 = block(shipmentLine("B-7", "portland", " 20 ", " 1.000", "fragile"), {northway});
  const std::string a2 = block(shipmentLine("a-2", "PORTLAND", " 150 ", " 1.500", "urgent"), {coastline});
  const std::string c1 = block(shipmentLine("C-1", "Portland", " 75.5 ", " 2.000", ""), {northway, coastline});
  const std::string d9 = block(shipmentLine("d-9", "Salem", " 10 ", " 1.000", "no carrier"), {});
  const std::string byDestination = kDateLine + header(1) + a2 + c1 + d9 + b7 + kFormFeed;
  const std::string byReference = kCrLf + kDateLine + header(1) + a2 + b7 + c1 + d9 + kFormFeed;
  EXPECT_EQ(printed(run), byDestination + byReference);

  const Shot menu = run.shot("menu");
  EXPECT_EQ(menu.text(3, 31, 15), "Print Shipments");
  EXPECT_EQ(menu.text(12, 28, 23), "1. Print by Destination");
  EXPECT_EQ(menu.text(13, 28, 28), "2. Print by Reference Number");
  EXPECT_EQ(menu.text(19, 32, 11), "ESC to Exit");
}

TEST(ShipmentReportRun, TwentyShipmentsBreakThePageAtFiftyByDestinationAndAt51ByReference) {
  TarvikRun run;
  run.writeFile("Tarvik.DAT", fileOf(std::vector<CarrierRecord>{carrier(1, "Fjord", "Oslo", 0, 100, 5, 1, 1)}));
  std::vector<ShipmentRecord> shipments{shipment(1, "", "", 0, 0, "")};
  std::vector<std::string> shipmentLines;
  for (int i = 1; i <= 20; ++i) {
    const std::string reference = (i < 10 ? "R0" : "R") + std::to_string(i);
    shipments.push_back(shipment(i + 1, reference, "Oslo", float(i), 1, ""));
    shipmentLines.push_back(
        toEighty(shipmentLine(reference, "Oslo", " " + std::to_string(i) + " ", " 1.000", "")) + kCrLf);
  }
  run.writeFile("Ship0320.DAT", fileOf(shipments));
  ASSERT_EQ(run.run(kBothReports).exitStatus, 3);

  const std::string fjord = carrierLine("Fjord", "   5.00", "   1.00", " 1.000");
  std::string byDestination = kDateLine + header(1), byReference = kCrLf + kDateLine + header(1);
  for (int i = 1; i <= 20; ++i) {
    const std::string& line = shipmentLines[std::size_t(i - 1)];
    // Line 50 is the seventeenth shipment's carrier line: check A breaks
    // there, before the block's end; check B waits for the block end at 51.
    byDestination += line + fjord + (i == 17 ? kFormFeed + header(2) : "") + kBlockEnd;
    byReference += line + fjord + kBlockEnd + (i == 17 ? kFormFeed + header(2) : "");
  }
  EXPECT_EQ(printed(run), byDestination + kFormFeed + byReference + kFormFeed);
}

TEST(ShipmentReportRun, EscAtThePrintPromptPrintsNothing) {
  TarvikRun run;
  run.writeFile("Ship0320.DAT", fileOf(std::vector<ShipmentRecord>{shipment(1, "", "", 0, 0, ""),
                                                                   shipment(2, "A", "Oslo", 1, 1, "")}));
  ASSERT_EQ(run.run("1411<Esc><shot menu>").exitStatus, 3);
  EXPECT_EQ(run.printer(), "");
  EXPECT_EQ(run.shot("menu").text(12, 28, 23), "1. Print by Destination");
}

TEST(PrintShipmentsMenuRun, KeysWithoutAMeaningClickAndOthersOfferThePrompt) {
  const struct {
    const char* key;
    bool prompt;  // else a click and the menu again
  } cases[] = {{"<Enter>", false}, {"<Space>", false}, {"5", false}, {"a", false}, {"<F1>", false},
               {"<code 7>", false}, {"0", true},      {"3", true},  {"4", true}, {"<code 28>", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    TarvikRun run;
    ASSERT_EQ(run.run(std::string("141") + c.key + "<shot after>").exitStatus, 3);
    const Shot after = run.shot("after");
    const std::vector<std::string> tones = run.tones();
    const bool clicked = !tones.empty() && tones.back() == "250 0.5";
    EXPECT_EQ(clicked, !c.prompt);
    EXPECT_EQ(after.text(24, 26, 26), c.prompt ? "ESC = Exit   Enter = Print" : std::string(26, ' '));
    EXPECT_EQ(after.text(12, 28, 23), "1. Print by Destination");
  }
}

TEST(PrintShipmentsMenuRun, APrinterNotReadyIsWarnedAboutAndStillPrints) {
  TarvikRun run;
  run.writeFile("Ship0320.DAT", fileOf(std::vector<ShipmentRecord>{shipment(1, "", "", 0, 0, "")}));
  ASSERT_EQ(run.run("141<shot warned>1<Enter>", {"--printer-status", "0x30"}).exitStatus, 3);
  EXPECT_EQ(run.shot("warned").text(17, 29, 20), "Printer is not ready");
  EXPECT_EQ(printed(run), kDateLine + header(1) + kFormFeed);
}

}  // namespace
}  // namespace tarvik::testing
