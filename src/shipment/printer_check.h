// Before printing: is the first printer ready? A printer that is not gets a
// warning box and three beeps; the caller goes on either way.
#pragma once
#include <cstdint>

#include "tarvik/app.h"

namespace tarvik {

// The ready rule on a printer status byte: selected, paper present, no I/O
// error, no time-out; busy and acknowledge ignored.
constexpr bool printerReady(std::uint8_t status) { return ((status | 0x80) & 0xBF) == 0x90; }

// True when printer p is ready. Only port 1 exists.
bool printerStatus(App& app, int port);
void waitForPrinter(App& app);

// The print prompt of the reports: the readiness check, "ESC = Exit   Enter
// = Print", then "Printing -  Please Wait...". False when ESC was pressed.
bool askToPrint(App& app, int zoomSteps);

}  // namespace tarvik
