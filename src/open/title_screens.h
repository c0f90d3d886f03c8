// The title screen that opens every run and the closing screen that ends
// it: the block-letter banner and an expanding notice box.
#pragma once
#include "tarvik/app.h"

namespace tarvik {

Next TitleScreen(App& app);
Next ClosingScreen(App& app);

// Fills app.bannerFont with the built-in 8x8 glyphs.
void loadBannerFont(App& app);
void drawBanner(App& app);
// Expanding box from the start corners by the increments, `steps` times.
void openNoticeBox(Console& con, float x1, float y1, float x2, float y2, float dx1, float dy1, float dx2,
                   float dy2, int steps);

}  // namespace tarvik
