// The console services every screen uses: the screen and its text grid, the
// keyboard, tones, pauses, date and time, the printer and the record files.
// They hold no application knowledge.
#pragma once
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/keys.h"
#include "console/printer.h"
#include "console/record_file.h"
#include "console/screen.h"

namespace tarvik {

class Console {
 public:
  Console(Backend& backend, std::string printerDestination)
      : backend_(backend), printer_(std::move(printerDestination)) {}

  Backend& backend() { return backend_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Printer& printer() { return printer_; }
  RecordFiles& files() { return files_; }

  // Screen and text.
  void clearScreen() { screen_.clearScreen(); }
  void setPalette(int attribute, long colour) { screen_.setPalette(attribute, colour); }
  void setColor(int attribute) { screen_.setColor(attribute); }
  void moveCursor(int row, int column) { screen_.moveCursor(row, column); }
  void printText(std::string_view text, bool endOfLine = false) { screen_.printText(text, endOfLine); }
  // The usual pair: move the cursor, then print there without end of line.
  void printAt(int row, int column, std::string_view text) {
    screen_.moveCursor(row, column);
    screen_.printText(text, false);
  }
  void tabTo(int column) { screen_.tabTo(column); }
  void drawLine(double x1, double y1, double x2, double y2, int a) { screen_.drawLine(x1, y1, x2, y2, a); }
  void drawBox(double x1, double y1, double x2, double y2, int a) { screen_.drawBox(x1, y1, x2, y2, a); }
  void fillBox(double x1, double y1, double x2, double y2, int a) { screen_.fillBox(x1, y1, x2, y2, a); }
  void paint(double x, double y, int a) { screen_.paint(x, y, a); }

  // Keyboard, sound and time.
  std::string pollKey();
  // Polls until a key arrives, sleeping in between.
  std::string waitKey();
  void tone(float frequencyHz, float durationTicks) { backend_.tone(frequencyHz, durationTicks); }
  void pause(int seconds);
  void animationStep() { backend_.animationStep(screen_); }
  std::string todayDate();
  // The status byte of the first printer: from the platform, or for a file
  // printer 0x90 (ready) when its file can be appended to, else an I/O error.
  std::uint8_t printerStatusByte();
  std::string timeOfDay();

 private:
  Backend& backend_;
  Screen screen_;
  Printer printer_;
  RecordFiles files_;
};

}  // namespace tarvik
