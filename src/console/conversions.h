// Number and text conversions used by the forms and reports: the decimal text
// of a number, reading a number from typed text, formatting through a mask,
// and the text operations on fixed-width byte strings (code page 437).
#pragma once
#include <string>
#include <string_view>

namespace tarvik {

// Decimal text of a single-precision number with one leading sign position:
// " 3", "-2.5", " .25", " 1E+07", at most 7 significant digits.
std::string numberText(float x);

// The number at the start of the text; spaces, tabs and line feeds are ignored
// anywhere in it; "&H" / "&O" read hexadecimal / octal whole numbers. Text
// that is empty, not a number, or outside the single-precision range gives 0.
float parseNumber(std::string_view text);

// Formats one number through a mask of '#', '.' and literal characters
// ("#####", "####.##", "$####.##", ...). A number too wide for the mask is
// written in full behind a '%'.
std::string printUsing(std::string_view mask, float value);

// Text operations. Letter-case functions touch only the letters A to Z.
std::string trimLeft(std::string_view text);    // spaces only
std::string trimRight(std::string_view text);   // spaces only; zero bytes stay
std::string lowerAZ(std::string_view text);
std::string upperAZ(std::string_view text);
// Byte by byte by unsigned code; a prefix is the smaller. Below, equal to or
// above zero.
int compareText(std::string_view a, std::string_view b);
// Fixed-width assignment: pads with spaces on the right or cuts to `width`.
std::string fixedText(std::string_view text, std::size_t width);

}  // namespace tarvik
