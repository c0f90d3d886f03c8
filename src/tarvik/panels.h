// The shared look of the working screens (raised title bar and plate, sunken
// field boxes, the prompt box that opens sideways from the centre, the
// sorting notice) and the feedback sounds.
#pragma once
#include "console/console.h"

namespace tarvik {

// The colour of attribute 0 behind the menus and forms: green at 42 of 63.
inline constexpr long kWorkingBackground = 42L * 256;

void drawTitleBar(Console& con, int top);
// A plate's white top edge stops a pixel short of its right corner; on the
// shipment print menu and the preview window it runs to the corner.
enum class PlateTopEdge { ShortOfCorner, ToCorner };
void drawTitlePlate(Console& con, int x1, int x2, PlateTopEdge top = PlateTopEdge::ShortOfCorner);
void drawSunkenBox(Console& con, int x1, int y1, int x2, int y2);
// A working screen's start: the screen cleared, attribute 1, the title bar
// from y = 20 and the title plate from x1 to x2.
void drawWorkingScreen(Console& con, int plateX1, int plateX2, PlateTopEdge top = PlateTopEdge::ShortOfCorner);
// Opens the prompt box at the foot of the screen; leaves attribute 1 set.
void zoomOpen(Console& con, int steps);
void showSortingNotice(Console& con);

void keyClick(Console& con);
void doneTone(Console& con);
void errorBeep(Console& con);

// The prompt areas that a prompt and its box are removed with.
void clearCarrierPrompt(Console& con);   // (184,343)-(435,407)
void clearShipmentPrompt(Console& con);  // (154,343)-(455,407)

}  // namespace tarvik
