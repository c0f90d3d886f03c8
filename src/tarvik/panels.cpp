/*
 * Draws the frames of the working screens and makes the feedback sounds. The drawing routines
 * first lay a colour 8 outline and then paint two edges white (15): top and left look raised,
 * bottom and right look sunken. That order matters, because the outline would otherwise cover the
 * white.
 */
#include "tarvik/panels.h"

namespace tarvik {

void drawTitleBar(Console& con, int top) {
  con.drawBox(0, top, 639, 54, 8);
  con.drawLine(0, top, 638, top, 15);
  con.drawLine(0, top, 0, 53, 15);
  con.fillBox(3, 54, 639, 56, 8);
}

void drawTitlePlate(Console& con, int x1, int x2, PlateTopEdge top) {
  con.drawBox(x1, 28, x2, 48, 8);
  con.drawLine(x1, 28, top == PlateTopEdge::ToCorner ? x2 : x2 - 1, 28, 15);
  con.drawLine(x1, 28, x1, 47, 15);
}

// The lower white line starts at x1 + 1, so the bottom left corner keeps colour 8, while the top
// right corner turns white.
void drawSunkenBox(Console& con, int x1, int y1, int x2, int y2) {
  con.drawBox(x1, y1, x2, y2, 8);
  con.drawLine(x1 + 1, y2, x2, y2, 15);
  con.drawLine(x2, y1, x2, y2, 15);
}

void drawWorkingScreen(Console& con, int plateX1, int plateX2, PlateTopEdge top) {
  con.clearScreen();
  con.setColor(1);
  drawTitleBar(con, 20);
  drawTitlePlate(con, plateX1, plateX2, top);
}

// Each step widens the box by a pixel on both sides: 20 steps take x from 309-310 to 289-330.
void zoomOpen(Console& con, int steps) {
  int x1 = 309, x2 = 310;
  const int y1 = 366, y2 = 385;
  for (int i = 0; i < steps; ++i) {
    // Each step erases the outline before it, so the sweep leaves the inside clean.
    con.drawBox(x1, y1, x2, y2, 0);
    --x1;
    ++x2;
    con.drawBox(x1, y1, x2, y2, 8);
    con.animationStep();
  }
  con.drawLine(x1 + 1, y2, x2, y2, 15);
  con.drawLine(x2, y1, x2, y2, 15);
  con.setColor(1);
}

void showSortingNotice(Console& con) {
  con.setColor(1);
  con.moveCursor(24, 26);
  con.printText("  Sorting, please wait...   ", true);
}

void keyClick(Console& con) { con.tone(250, 0.5f); }
void doneTone(Console& con) { con.tone(950, 0.5f); }
void errorBeep(Console& con) {
  for (int i = 0; i < 3; ++i) {
    con.tone(950, 0.8f);
    con.tone(0, 0.8f);
  }
}

void clearCarrierPrompt(Console& con) { con.fillBox(184, 343, 435, 407, 0); }
void clearShipmentPrompt(Console& con) { con.fillBox(154, 343, 455, 407, 0); }

}  // namespace tarvik
