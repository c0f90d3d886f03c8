#include "tarvik/program.h"

#include <iostream>
#include <new>

#include "console/conversions.h"
#include "open/title_screens.h"
#include "tarvik/panels.h"

namespace tarvik {

namespace {

std::int16_t countOf(Console& con, int file, int entrySize) {
  const std::int64_t count = con.files().length(file) / entrySize;
  if (count > 32767) throw SystemError{kOverflow, "record count"};
  return std::int16_t(count);
}

// Without the graphics mode the refusal goes to the text screen; the failure
// path follows.
int refuseWithoutVga(App& app) {
  Console& con = app.con;
  con.backend().textModeLine(numberText(float(kIllegalFunctionCall)));
  errorBeep(con);
  con.backend().textModeLine("Sorry, VGA Monitor Required for Tarvik");
  con.backend().textModeLine("Press Any Key Twice to Exit");
  showFailure(con, SystemError{kIllegalFunctionCall, "graphics mode"}, true);
  return 1;
}

// On the way out after a failure or an interruption: what was printed is
// sent on if the printer still takes it, and every file is closed.
void closeQuietly(Console& con) {
  try {
    con.printer().flush();
  } catch (const SystemError&) {
  }
  con.files().closeAll();
}

void closeDestinationList(Console& con) {
  con.files().close(kDestinationFile);
  if (fileExists(kDestinationFileName)) removeFile(kDestinationFileName);
}

}  // namespace

void startUp(App& app) {
  Console& con = app.con;
  con.setPalette(0, kWorkingBackground);
  con.setColor(1);
  con.files().open(kCarrierFileName, kCarrierFile, kRecordLength);
  con.files().open(kShipmentFileName, kShipmentFile, kRecordLength);
  con.files().open(kDestinationFileName, kDestinationFile, kRecordLength);
  app.carrierCount = countOf(con, kCarrierFile, 64);
  app.shipmentCount = countOf(con, kShipmentFile, 64);
  if (con.files().length(kDestinationFile) / 32 > 32767) {
    // A leftover list too long for its count holds nothing that is not
    // rebuilt from the carriers: it starts empty instead of stopping the run.
    con.files().close(kDestinationFile);
    con.files().openEmpty(kDestinationFileName, kDestinationFile, kRecordLength);
  }
  app.destinationCount = countOf(con, kDestinationFile, 32);
  try {
    app.carrierTable.assign(std::size_t(app.carrierCount) + 101, CarrierRecord{});
    app.shipmentTable.assign(std::size_t(app.shipmentCount) + 101, ShipmentRecord{});
    app.destinationTable.assign(std::size_t(app.destinationCount) + 101, DestinationEntry{});
  } catch (const std::bad_alloc&) {
    throw SystemError{kOutOfMemory, "tables"};
  }
}

void showFailure(Console& con, const SystemError& error, bool textMode) {
  const std::string message = errorMessage(error.number);
  std::cerr << "tarvik: " << message;
  if (!error.where.empty()) std::cerr << " (" << error.where << ")";
  std::cerr << '\n';
  if (textMode) {
    con.backend().textModeLine(message);
    con.backend().textModeLine("Hit any key to return to system");
  } else {
    Screen& screen = con.screen();
    if (screen.color() == 0 || screen.color() == 2) screen.setColor(15);
    if (screen.cursorColumn() != 1) screen.printText("", true);
    screen.printText(message, true);
    screen.printText("Hit any key to return to system", false);
  }
  try {
    con.backend().waitKey(con.screen());
  } catch (const ScriptExhausted&) {
  } catch (const WindowClosed&) {
  }
}

int runProgram(Console& con) {
  App app(con);
  if (!con.backend().openDisplay()) return refuseWithoutVga(app);
  try {
    startUp(app);
    Next next{TitleScreen};
    while (next.screen) {
      try {
        next = next.screen(app);
      } catch (const GoTo& go) {
        next = go.next;
      }
    }
    con.printer().flush();
    con.files().closeAll();
    return 0;
  } catch (const SystemError& error) {
    closeQuietly(con);
    showFailure(con, error, false);
    return 1;
  } catch (const ScriptExhausted&) {
    closeQuietly(con);
    return 3;
  } catch (const WindowClosed&) {
    // Closing the window ends the program as ESC at the main menu does,
    // without the closing screen.
    try {
      closeDestinationList(con);
    } catch (const SystemError&) {
    }
    closeQuietly(con);
    return 0;
  }
}

}  // namespace tarvik
