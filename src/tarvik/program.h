// The program from start to end: start-up, the screen loop, the failure path
// and shutdown. Returns the exit status of the run.
#pragma once
#include "console/console.h"
#include "tarvik/app.h"

namespace tarvik {

int runProgram(Console& con);

// Opens the data files, takes the counts from their lengths and sizes the
// tables (the graphics mode is already set).
void startUp(App& app);
// The failure path: message, "Hit any key to return to system", a key.
void showFailure(Console& con, const SystemError& error, bool textMode);

Next MainMenu(App& app);

}  // namespace tarvik
