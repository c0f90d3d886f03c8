// A record of fixed layout kept as its bytes, exactly as in its file. Numbers
// are IEEE single precision, little-endian, read and written through memcpy;
// texts are fixed-width code page 437 bytes.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tarvik {

template <std::size_t Size>
struct FixedRecord {
  std::array<std::uint8_t, Size> bytes{};

  float number(std::size_t offset) const {
    std::uint32_t bits = std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 |
                         std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
  }
  void setNumber(std::size_t offset, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    for (int i = 0; i < 4; ++i) bytes[offset + i] = std::uint8_t(bits >> (8 * i));
  }
  std::string text(std::size_t offset, std::size_t width) const { return std::string(textView(offset, width)); }
  // The text where it lies in the record, for scans that must not copy it.
  std::string_view textView(std::size_t offset, std::size_t width) const {
    return {reinterpret_cast<const char*>(bytes.data() + offset), width};
  }
  // Fixed-length assignment: padded with spaces on the right, or cut.
  void setText(std::size_t offset, std::size_t width, std::string_view value) {
    for (std::size_t i = 0; i < width; ++i)
      bytes[offset + i] = i < value.size() ? std::uint8_t(value[i]) : std::uint8_t(' ');
  }
  void clear() { bytes.fill(0); }
  bool operator==(const FixedRecord&) const = default;
};

}  // namespace tarvik
