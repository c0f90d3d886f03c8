// The whole program as a new user takes it: from an empty folder, carriers
// and shipments are entered, a rate is quoted, every report and an invoice
// printed, shipments and a carrier deleted; the program is left with ESC and
// started again on the same files, whose edit screens show what was stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "tarvik_run.h"

namespace tarvik::testing {
namespace {

const std::string kCrLf = "\r\n";

// Texts laid out on one printer line at rising columns (from 1).
std::string cols(std::initializer_list<std::pair<int, std::string>> items) {
  std::string line;
  for (const auto& [column, text] : items) {
    line.resize(std::size_t(column - 1), ' ');
    line += text;
  }
  return line;
}

// ---- Session 1, the script in phases; each phase starts and ends at the
// ---- main menu unless it says otherwise.

// Carriers: Swift with two weight bands for Oslo (Enter at the closing
// prompt) and one for Bergen (ESC at the prompt, then the new destination);
// a key other than Enter and ESC starts Polar, for Oslo and Narvik, and then
// Coast for Oslo. ESC at the last prompt asks for a destination; ESC there
// abandons that record, ESC at the add prompt and at the carriers menu leads
// home, rewriting the carrier file.
const std::string kAddCarriers =
    "21<Enter>"
    "Swift<Enter>Oslo<Enter>0<Enter>100<Enter>12.5<Enter><Enter>3<Enter>"  // record 1
    "<Enter>101<Enter>500<Enter>9.75<Enter>1.5<Enter><Enter>"              // 2: same carrier and destination
    "<Esc>Bergen<Enter><Enter>250<Enter>20<Enter><Enter>5<Enter>"          // 3: same carrier, Bergen
    "x<shot newCarrier>Polar<Enter>Oslo<Enter><Enter>200<Enter>10<Enter>1.2<Enter>2.5<Enter>"  // 4
    "<Esc>Narvik<Enter><Enter>999<Enter>30<Enter><Enter><Enter>"           // 5
    "xCoast<Enter>Oslo<Enter><Enter>1000<Enter>25<Enter><Enter>1.25<Enter>"  // 6
    "<Esc><Esc><Esc><Esc>";

// Shipments (main menu "1" builds the destination list Bergen, Narvik,
// Oslo): five shipments, each destination chosen by its first letters, XY-9
// for a weight no Bergen band holds. After the last, ESC at the prompt and
// Enter at the offer open the edit form, where "SH-1" finds SH-100 and its
// weight becomes 60. The phase ends at the shipments menu.
const std::string kEnterShipments =
    "11<Enter>"
    "SH-100<Enter>O<shot completion><Enter>50<Enter><Enter>fragile<Enter><Enter>"
    "SH-200<Enter>B<Enter>120<Enter>2<Enter>by air<Enter><Enter>"
    "sh-300<Enter>N<Enter>400<Enter><Enter>rush<Enter><Enter>"
    "SH-400<Enter>Os<Enter>750<Enter>1.5<Enter><Enter><Enter>"
    "XY-9<Enter>Ber<Enter>300<Enter><Enter>late<Enter>"
    "<Esc><Enter>"
    "<Enter>SH-1<Enter><Enter>60<Enter><Enter><Enter><Esc>";

// From the shipments menu, the quote (reports menu "2", Print To Screen):
// "O" completes to Oslo, weight 50, factor 1. ESC at the next prompt leads
// back to the shipments menu.
const std::string kQuote = "42<Enter>O<Enter>50<Enter><Enter><shot quote><Esc>";

// From the shipments menu, both shipment reports (reports menu "1"): by
// destination, then by reference. ESC twice leads back to the shipments menu.
const std::string kShipmentReports = "411<Enter>2<Enter><Esc><Esc>";

// From the shipments menu, deletion of the range SH-200 to sh-300, both
// bounds found by completion (the completion tells case apart, the range
// does not), confirmed with Enter; then ESC home.
const std::string kDeleteShipments = "3<Enter>SH-2<Enter>sh-3<Enter><shot range><Enter><Esc><Esc>";

// The carrier report by record number, printed; ESC back to the carriers
// menu. Then record 2 deleted (the last record, Coast, takes its place), a
// key after "Deleted"; ESC at the next prompt leaves through the rewrite,
// ESC at the carriers menu rewrites again and leads home.
const std::string kCarrierReportAndDeletion = "243<Enter><Esc>3<Enter>2<Enter><Enter>x<Esc><Esc>";

// The registration invoice, printed.
const std::string kInvoice = "3<Enter>A. Walker<Enter>7 Quay Road<Enter>Harbourton<Enter>ON<Enter>K1A 0B1<Enter>"
                             "PO-42<Enter><Enter>";

// ---- Session 2: the program started again on the same files.

// Carrier record 2 on the edit form, left with ESC in its name field (which
// writes back the record as read); shipment SH-100 on the edit form, every
// field left as it stands; a quote for Oslo at 300, which only Coast takes
// now that Swift's band up to 500 is deleted; then home and ESC.
const std::string kLookAgain =
    "22<Enter>2<Enter><shot carrierEdit><Esc><Esc><Esc>"
    "12<Enter>SH-1<Enter><Enter><shot shipmentWeight><Enter><Enter><shot shipmentComment><Enter><Esc>"
    "42<Enter>O<Enter>300<Enter><Enter><shot quoteAgain><Esc>"
    "<Esc><Esc>";

// ---- What the screens stored.

CarrierRecord swiftOslo() { return carrier(1, "Swift", "Oslo", 0, 100, 12.5f, 3, 1); }
CarrierRecord swiftBergen() { return carrier(3, "Swift", "Bergen", 0, 250, 20, 5, 1); }
CarrierRecord polarOslo() { return carrier(4, "Polar", "Oslo", 0, 200, 10, 2.5f, 1.2f); }
CarrierRecord polarNarvik() { return carrier(5, "Polar", "Narvik", 0, 999, 30, 0, 1); }
CarrierRecord coastOslo(int number) { return carrier(number, "Coast", "Oslo", 0, 1000, 25, 1.25f, 1); }

const ShipmentRecord kPlaceholder = shipment(1, "", "", 0, 0, "");

// ---- Printer lines.

// A shipment line, left open; a carrier line follows at column 32 of the
// next line after the open line is filled to column 80.
std::string shipmentLine(const std::string& reference, const std::string& destination, const std::string& weight,
                         const std::string& factor, const std::string& comment) {
  return cols({{1, padded(reference, 17)}, {18, padded(destination, 17)}, {42, weight}, {48, factor},
               {56, padded(comment, 12)}});
}
std::string carrierLine(const std::string& name, const std::string& rate, const std::string& extras,
                        const std::string& factor) {
  return cols({{32, padded(name, 21)}, {55, rate}, {64, extras}, {72, factor}});
}
std::string toEighty(std::string line) {
  line.resize(79, ' ');
  return line;
}
std::string block(const std::string& shipment, const std::vector<std::string>& carriers) {
  const std::string blockEnd = "\n" + kCrLf;
  if (carriers.empty()) return shipment + kCrLf + cols({{32, "-- No Match Found --"}}) + kCrLf + blockEnd;
  std::string out = toEighty(shipment) + kCrLf;
  for (std::size_t i = 0; i + 1 < carriers.size(); ++i) out += toEighty(carriers[i]) + kCrLf;
  return out + carriers.back() + blockEnd;
}

// A carrier report line, followed by its empty line.
std::string recordLine(int number, const std::string& destination, const std::string& name, const std::string& min,
                       const std::string& max, const std::string& rate, const std::string& extras,
                       const std::string& factor) {
  return cols({{1, " " + std::to_string(number) + " "}, {6, padded(destination, 17)}, {24, padded(name, 21)},
               {45, min}, {50, max}, {56, rate}, {65, extras}, {73, factor + "\n"}}) +
         kCrLf;
}

// Each of `parts` appears in `text`, in this order, none overlapping.
void expectInOrder(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t at = text.find(parts[i], from);
    ASSERT_NE(at, std::string::npos) << "part " << i << " missing after byte " << from << ":\n" << parts[i];
    from = at + parts[i].size();
  }
}

TEST(WholeProgramWalk, FromAnEmptyFolderThroughEveryScreenAndBackOnASecondStart) {
  TarvikRun run;
  const RunResult first = run.run(kAddCarriers + kEnterShipments + kQuote + kShipmentReports + kDeleteShipments +
                                  kCarrierReportAndDeletion + kInvoice + "<Esc>");
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  EXPECT_FALSE(run.exists("Destins.DAT"));
  EXPECT_FALSE(run.exists("tempfile.$_$"));

  // Carriers: the closing prompt's third key starts a new carrier at the
  // next record number; the completion offers Oslo for "O".
  EXPECT_EQ(run.shot("newCarrier").text(6, 31, 5), "4    ");
  const Shot completion = run.shot("completion");
  EXPECT_EQ(completion.text(12, 35, 17), "Oslo             ");
  EXPECT_EQ(completion.attr(12, 35, 4), "bbbb");

  // The quote: the three Oslo carriers whose band holds 50, cheapest
  // freight first (Polar 10 x 1.2 before Swift 12.5 x 1), whatever the file
  // order.
  const Shot quote = run.shot("quote");
  EXPECT_EQ(quote.text(12, 35, 4), "Oslo");
  EXPECT_EQ(quote.text(15, 35, 5), "50   ");
  EXPECT_EQ(quote.text(19, 11, 58), "Polar                $  12.00      $   2.50      0  -  200");
  EXPECT_EQ(quote.text(20, 11, 58), "Swift                $  12.50      $   3.00      0  -  100");
  EXPECT_EQ(quote.text(21, 11, 58), "Coast                $  25.00      $   1.25      0  - 1000");
  EXPECT_EQ(quote.attr(19, 11, 5), "88888");

  // The range as found by completion.
  const Shot range = run.shot("range");
  EXPECT_EQ(range.text(12, 35, 6), "SH-200");
  EXPECT_EQ(range.text(18, 35, 6), "sh-300");

  // The printouts, in the order printed: the shipment reports by
  // destination and by reference (before the deletions; SH-100 as edited),
  // the carrier report by record number, the invoice.
  const std::string swift = carrierLine("Swift", "  12.50", "   3.00", " 1.000");
  const std::string polar = carrierLine("Polar", "  10.00", "   2.50", " 1.200");
  const std::string coast = carrierLine("Coast", "  25.00", "   1.25", " 1.000");
  const std::string bergen = carrierLine("Swift", "  20.00", "   5.00", " 1.000");
  const std::string narvik = carrierLine("Polar", "  30.00", "   0.00", " 1.000");
  const std::string sh100 = block(shipmentLine("SH-100", "Oslo", " 60 ", " 1.000", "fragile"), {swift, polar, coast});
  const std::string sh200 = block(shipmentLine("SH-200", "Bergen", " 120 ", " 2.000", "by air"), {bergen});
  const std::string sh300 = block(shipmentLine("sh-300", "Narvik", " 400 ", " 1.000", "rush"), {narvik});
  const std::string sh400 = block(shipmentLine("SH-400", "Oslo", " 750 ", " 1.500", ""), {coast});
  const std::string xy9 = block(shipmentLine("XY-9", "Bergen", " 300 ", " 1.000", "late"), {});
  const std::string formFeed = "\f" + kCrLf;
  const std::string printed = run.printer();
  expectInOrder(printed, {
      "Shipments Report", sh200 + xy9 + sh300 + sh100 + sh400 + formFeed,
      "Shipments Report", sh100 + sh200 + sh300 + sh400 + xy9 + formFeed,
      "Carriers Report",
      recordLine(1, "Oslo", "Swift", "    0", "  100", "  12.50", "   3.00", " 1.000") +
          recordLine(2, "Oslo", "Swift", "  101", "  500", "   9.75", "   0.00", " 1.500") +
          recordLine(3, "Bergen", "Swift", "    0", "  250", "  20.00", "   5.00", " 1.000") +
          recordLine(4, "Oslo", "Polar", "    0", "  200", "  10.00", "   2.50", " 1.200") +
          recordLine(5, "Narvik", "Polar", "    0", "  999", "  30.00", "   0.00", " 1.000") +
          recordLine(6, "Oslo", "Coast", "    0", " 1000", "  25.00", "   1.25", " 1.000") + formFeed,
      cols({{10, "Purchase Order #"}, {28, padded("PO-42", 14, ' ')}, {50, "INVOICE NO."}, {62, "4122093"}}) + kCrLf,
      cols({{10, padded("A. Walker", 35, ' ')}}) + kCrLf + cols({{10, padded("7 Quay Road", 35, ' ')}}) + kCrLf +
          cols({{10, "Harbourton, ON  K1A 0B1   "}}) + kCrLf,
  });

  // A rewrite or a deletion ends with the done tone: leaving the carriers
  // menu, building the destination list, the shipment range, "3" on the
  // carrier report, the carrier deleted, leaving the delete screen and the
  // carriers menu. No click and no error beep: every key had its meaning.
  EXPECT_EQ(run.tones(), std::vector<std::string>(7, "950 0.5"));

  // The files: the carrier file with the former record 6 in the slot of the
  // deleted record 2; the shipment file without the range, renumbered.
  const std::string carriers =
      fileOf(std::vector{swiftOslo(), coastOslo(2), swiftBergen(), polarOslo(), polarNarvik()});
  const std::string shipments = fileOf(std::vector{kPlaceholder, shipment(2, "SH-100", "Oslo", 60, 1, "fragile"),
                                                   shipment(3, "SH-400", "Oslo", 750, 1.5f, ""),
                                                   shipment(4, "XY-9", "Bergen", 300, 1, "late")});
  EXPECT_EQ(run.readFile("Tarvik.DAT"), carriers);
  EXPECT_EQ(run.readFile("Ship0320.DAT"), shipments);

  // ---- Session 2.
  std::filesystem::remove(run.dir() / "tones.log");
  std::filesystem::remove(run.dir() / "printer.prn");
  const RunResult second = run.run(kLookAgain);
  ASSERT_EQ(second.exitStatus, 0) << second.err;

  // Carrier record 2 is Coast: its values through their masks, its name in
  // the field under edit (the cursor covers the first cell).
  const Shot carrierEdit = run.shot("carrierEdit");
  EXPECT_EQ(carrierEdit.text(9, 36, 4), "oast");
  EXPECT_EQ(carrierEdit.text(12, 35, 17), "Oslo             ");
  EXPECT_EQ(carrierEdit.attr(12, 35, 4), "8888");
  EXPECT_EQ(carrierEdit.text(15, 41, 5), "    0");
  EXPECT_EQ(carrierEdit.text(15, 52, 5), " 1000");
  EXPECT_EQ(carrierEdit.text(18, 35, 7), "  25.00");
  EXPECT_EQ(carrierEdit.text(18, 52, 6), " 1.000");
  EXPECT_EQ(carrierEdit.text(21, 36, 6), "  1.25");

  // SH-100 chosen by its reference (the preview row shows the find, the
  // field what was typed); its stored values come up field by field.
  const Shot weight = run.shot("shipmentWeight");
  EXPECT_EQ(weight.text(9, 35, 6), "SH-100");
  EXPECT_EQ(weight.text(12, 35, 6), "SH-1  ");
  EXPECT_EQ(weight.text(15, 35, 4), "Oslo");
  EXPECT_EQ(weight.attr(15, 35, 4), "8888");
  EXPECT_EQ(weight.text(18, 36, 4), "0   ");  // "60", the cursor on its first cell
  const Shot comment = run.shot("shipmentComment");
  EXPECT_EQ(comment.text(18, 35, 5), "60   ");
  EXPECT_EQ(comment.text(18, 52, 6), " 1.000");
  EXPECT_EQ(comment.text(21, 36, 6), "ragile");

  const Shot quoteAgain = run.shot("quoteAgain");
  EXPECT_EQ(quoteAgain.text(19, 11, 58), "Coast                $  25.00      $   1.25      0  - 1000");
  EXPECT_EQ(quoteAgain.text(20, 11, 58), std::string(58, ' '));

  // Nothing was changed: the files are byte for byte what the first
  // session stored; leaving the carriers menu and entering the shipments
  // rewrote and rebuilt, nothing else sounded.
  EXPECT_EQ(run.readFile("Tarvik.DAT"), carriers);
  EXPECT_EQ(run.readFile("Ship0320.DAT"), shipments);
  EXPECT_FALSE(run.exists("Destins.DAT"));
  EXPECT_EQ(run.tones(), std::vector<std::string>(2, "950 0.5"));
  EXPECT_EQ(run.printer(), "");
}

}  // namespace
}  // namespace tarvik::testing
