#include "console/conversions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace tarvik {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Spaces, tabs and line feeds vanish from typed numbers wherever they are.
bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Reads a text one significant character at a time, skipping ignored ones.
class NumberCursor {
 public:
  explicit NumberCursor(std::string_view text) : text_(text) { skip(); }
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  bool peekIs(char c) const { return !atEnd() && text_[pos_] == c; }
  void next() {
    ++pos_;
    skip();
  }

 private:
  void skip() {
    while (pos_ < text_.size() && isIgnored(text_[pos_])) ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 99;
}

// "&H..." / "&O..." / "&<octal digits>": the cursor stands just after '&'.
float parseRadixNumber(NumberCursor& cur) {
  unsigned radix = 8;
  if (cur.peekIs('H') || cur.peekIs('h')) {
    radix = 16;
    cur.next();
  } else if (cur.peekIs('O') || cur.peekIs('o')) {
    cur.next();
  }
  std::uint64_t value = 0;
  bool tooLarge = false;
  for (int d; !cur.atEnd() && (d = digitValue(cur.peek())) < static_cast<int>(radix); cur.next()) {
    value = value * radix + static_cast<unsigned>(d);
    if (value > 0xFFFFFFFFu) {
      tooLarge = true;
      value = 0xFFFFFFFFu;  // keeps the arithmetic bounded while the digits are read
    }
  }
  if (tooLarge) return 0.0f;
  if (value <= 0xFFFFu) return static_cast<float>(static_cast<std::int16_t>(value));
  return static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Enough significant digits to decide the rounding of any single-precision
// value; anything beyond only matters through whether it is zero.
constexpr std::size_t kKeptDigits = 200;
constexpr long long kExponentLimit = 1000000;

long long clampExponent(long long e) {
  return e > kExponentLimit ? kExponentLimit : (e < -kExponentLimit ? -kExponentLimit : e);
}

float parseDecimal(NumberCursor& cur) {
  bool negative = false;
  if (cur.peekIs('+') || cur.peekIs('-')) {
    negative = cur.peek() == '-';
    cur.next();
  }
  // value = digits * 10^scale
  char digits[kKeptDigits + 1];
  std::size_t kept = 0;
  bool sticky = false;
  bool anyDigit = false;
  bool afterPoint = false;
  long long scale = 0;
  for (;; cur.next()) {
    char c = cur.peek();
    if (c == '.' && !afterPoint && !cur.atEnd()) {
      afterPoint = true;
      continue;
    }
    if (cur.atEnd() || !isDigit(c)) break;
    anyDigit = true;
    if (kept == 0 && c == '0') {
      if (afterPoint) scale = clampExponent(scale - 1);
    } else if (kept < kKeptDigits) {
      digits[kept++] = c;
      if (afterPoint) scale = clampExponent(scale - 1);
    } else {
      if (c != '0') sticky = true;
      if (!afterPoint) scale = clampExponent(scale + 1);
    }
  }
  if (!anyDigit) return 0.0f;

  long long exponent = 0;
  char e = cur.peek();
  if (!cur.atEnd() && (e == 'E' || e == 'e' || e == 'D' || e == 'd')) {
    cur.next();
    bool expNegative = false;
    if (cur.peekIs('+') || cur.peekIs('-')) {
      expNegative = cur.peek() == '-';
      cur.next();
    }
    for (; !cur.atEnd() && isDigit(cur.peek()); cur.next())
      exponent = clampExponent(exponent * 10 + (cur.peek() - '0'));
    if (expNegative) exponent = -exponent;
  }
  if (kept == 0) return 0.0f;
  if (sticky) {
    digits[kept++] = '1';
    scale = clampExponent(scale - 1);
  }

  char buf[kKeptDigits + 32];
  std::memcpy(buf, digits, kept);
  std::size_t len = kept;
  buf[len++] = 'e';
  auto [end, ec] = std::to_chars(buf + len, buf + sizeof buf, clampExponent(scale + exponent));
  float value = 0.0f;
  if (ec != std::errc{}) return 0.0f;
  auto result = std::from_chars(buf, end, value);
  if (result.ec != std::errc{} || !std::isfinite(value)) return 0.0f;
  return negative ? -value : value;
}

// The exact decimal expansion of a float, rounded half away from zero to
// `decimals` places: the integer digits without leading zeros (none when the
// rounded value is below 1) and the fraction digits; places beyond the exact
// expansion are zeros the caller adds.
struct RoundedDigits {
  char buf[64 + 160];
  std::size_t intBegin = 0, intEnd = 0;  // integer digits in buf
  std::size_t fracBegin = 0, fracAvailable = 0;
  bool allZero = true;
};

constexpr int kMaxExactFraction = 150;  // a float never has more fraction digits

void roundDigits(double magnitude, std::size_t decimals, RoundedDigits& r) {
  int binaryExponent = 0;
  std::frexp(magnitude, &binaryExponent);
  int exactFraction = 24 - binaryExponent;
  if (exactFraction < 0) exactFraction = 0;
  if (exactFraction > kMaxExactFraction) exactFraction = kMaxExactFraction;

  char text[64 + 160];
  int n = std::snprintf(text, sizeof text, "%.*f", exactFraction, magnitude);
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof text) n = 0;
  // buf[0] is kept free for a carry into a new leading digit.
  std::size_t i = 0, out = 1;
  while (i < static_cast<std::size_t>(n) && isDigit(text[i])) r.buf[out++] = text[i++];
  std::size_t intDigits = out - 1;
  if (i < static_cast<std::size_t>(n)) ++i;  // the point, whatever the locale calls it
  while (i < static_cast<std::size_t>(n) && isDigit(text[i])) r.buf[out++] = text[i++];
  std::size_t fracDigits = out - 1 - intDigits;

  std::size_t keep = decimals < fracDigits ? decimals : fracDigits;
  std::size_t last = 1 + intDigits + keep;  // first dropped digit
  r.intBegin = 1;
  // The expansion is exact, so a dropped 5 or more is at least half-way.
  if (keep < fracDigits && r.buf[last] >= '5') {
    std::size_t k = last;
    while (k > 1 && r.buf[k - 1] == '9') r.buf[--k] = '0';
    if (k > 1) {
      ++r.buf[k - 1];
    } else {
      r.buf[0] = '1';
      r.intBegin = 0;
    }
  }
  r.intEnd = 1 + intDigits;
  r.fracBegin = r.intEnd;
  r.fracAvailable = keep;
  while (r.intBegin < r.intEnd && r.buf[r.intBegin] == '0') ++r.intBegin;
  for (std::size_t k = r.intBegin; k < r.fracBegin + keep; ++k)
    if (r.buf[k] != '0') r.allZero = false;
}

}  // namespace

std::string numberText(float x) {
  if (std::isnan(x)) return " NaN";
  if (std::isinf(x)) return x < 0 ? "-Inf" : " Inf";
  std::string out;
  out.reserve(16);
  out += x < 0 ? '-' : ' ';
  if (x == 0.0f) {
    out += '0';
    return out;
  }

  char text[32];
  int n = std::snprintf(text, sizeof text, "%.6e", std::fabs(static_cast<double>(x)));
  // text is d<point>dddddde<sign>dd; read it without trusting the point's shape.
  char digits[7];
  int count = 0, i = 0;
  for (; i < n && text[i] != 'e'; ++i)
    if (isDigit(text[i]) && count < 7) digits[count++] = text[i];
  int exponent = 0;
  bool expNegative = false;
  for (++i; i < n; ++i) {
    if (text[i] == '-') expNegative = true;
    else if (isDigit(text[i])) exponent = exponent * 10 + (text[i] - '0');
  }
  if (expNegative) exponent = -exponent;
  while (count > 1 && digits[count - 1] == '0') --count;

  // value = d.ddd * 10^exponent; fixed form needs exponent+1 places before the
  // point, or -exponent-1 leading zeros plus the digits after it.
  bool fixed = exponent >= 0 ? exponent < 7 : (-exponent - 1) + count <= 7;
  if (fixed) {
    if (exponent >= 0) {
      int before = exponent + 1;
      for (int k = 0; k < before; ++k) out += k < count ? digits[k] : '0';
      if (count > before) {
        out += '.';
        out.append(digits + before, static_cast<std::size_t>(count - before));
      }
    } else {
      out += '.';
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out.append(digits, static_cast<std::size_t>(count));
    }
    return out;
  }
  out += digits[0];
  if (count > 1) {
    out += '.';
    out.append(digits + 1, static_cast<std::size_t>(count - 1));
  }
  out += 'E';
  out += expNegative ? '-' : '+';
  int magnitude = expNegative ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  char expText[8];
  auto [end, ec] = std::to_chars(expText, expText + sizeof expText, magnitude);
  if (ec == std::errc{}) out.append(expText, end);
  return out;
}

float parseNumber(std::string_view text) {
  NumberCursor cur(text);
  if (cur.peekIs('&')) {
    cur.next();
    return parseRadixNumber(cur);
  }
  return parseDecimal(cur);
}

std::string printUsing(std::string_view mask, float value) {
  // The field: from the first '#' (or a '.' right before one) over '#'s and
  // at most one point. Everything else in the mask is printed as it stands.
  std::size_t fieldBegin = mask.size();
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == '#' || (mask[i] == '.' && i + 1 < mask.size() && mask[i + 1] == '#')) {
      fieldBegin = i;
      break;
    }
  }
  std::size_t fieldEnd = fieldBegin;
  std::size_t before = 0, decimals = 0;
  bool point = false;
  for (; fieldEnd < mask.size(); ++fieldEnd) {
    char c = mask[fieldEnd];
    if (c == '#') {
      ++(point ? decimals : before);
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }

  std::string out;
  out.reserve(mask.size() + 16);
  out.append(mask.substr(0, fieldBegin));

  if (!std::isfinite(value)) {
    out += '%';
    out += std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    out.append(mask.substr(fieldEnd));
    return out;
  }

  RoundedDigits r;
  roundDigits(std::fabs(static_cast<double>(value)), decimals, r);
  // A value that rounds to nothing prints without a sign.
  bool negative = value < 0 && !r.allZero;
  std::size_t intLen = r.intEnd - r.intBegin;
  std::size_t needed = intLen + (negative ? 1 : 0);

  auto writeFraction = [&] {
    if (!point) return;
    out += '.';
    out.append(r.buf + r.fracBegin, r.fracAvailable);
    out.append(decimals - r.fracAvailable, '0');
  };

  if (needed > before) {
    out += '%';
    if (negative) out += '-';
    if (intLen == 0) out += '0';
    out.append(r.buf + r.intBegin, intLen);
  } else {
    bool leadingZero = intLen == 0 && needed < before;
    if (leadingZero) ++needed;
    out.append(before - needed, ' ');
    if (negative) out += '-';
    if (leadingZero) out += '0';
    out.append(r.buf + r.intBegin, intLen);
  }
  writeFraction();
  out.append(mask.substr(fieldEnd));
  return out;
}

std::string trimLeft(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(text.substr(i));
}

std::string trimRight(std::string_view text) {
  std::size_t i = text.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(text.substr(0, i + 1));
}

std::string lowerAZ(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string upperAZ(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

int compareText(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);  // memcmp compares unsigned bytes
  if (c != 0) return c < 0 ? -1 : 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string fixedText(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace tarvik
