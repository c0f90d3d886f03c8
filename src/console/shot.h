// Reading the screen back: the text each cell shows (a cell shows character
// c when it holds attribute 0 and exactly one other attribute whose pixels are
// exactly c's glyph), its attribute, and the screen as a PNG picture.
#pragma once
#include <string>
#include <vector>

#include "console/screen.h"

namespace tarvik {

struct ScreenText {
  std::vector<std::string> lines;       // 30 lines of 80 cells, UTF-8
  std::vector<std::string> attributes;  // 30 lines of 80: hex digit or '.'
};

ScreenText readScreenText(const Screen& screen);
// Writes NAME.png, NAME.txt and NAME.attr into the folder (created when
// missing). Returns false with a reason when a file cannot be written.
bool writeShot(const Screen& screen, const std::string& folder, const std::string& name,
               std::string& error);
bool writePng(const Screen& screen, const std::string& path, std::string& error);

}  // namespace tarvik
