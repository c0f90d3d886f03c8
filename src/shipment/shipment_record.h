// One shipment of "Ship0320.DAT", 64 bytes, and one destination-list entry of
// 32 bytes (only its first 17 carry the name).
#pragma once
#include "console/fixed_record.h"

namespace tarvik {

// Maps shipment and destination records onto fixed byte positions, so the same bytes serve in
// memory and in the file. A shipment holds its number at 0, reference at 4, destination at 21,
// weight at 38, factor at 42 and comment at 46, which ends at byte 57; loadTables zeroes the six
// bytes after it in the table. Moving an offset would misread existing files.
struct ShipmentRecord : FixedRecord<64> {
  static constexpr std::size_t kReferenceOffset = 4, kReferenceWidth = 17;
  static constexpr std::size_t kDestinationWidth = 17;
  static constexpr std::size_t kCommentWidth = 12;

  float recordNumber() const { return number(0); }
  std::string reference() const { return text(kReferenceOffset, kReferenceWidth); }
  std::string_view referenceView() const { return textView(kReferenceOffset, kReferenceWidth); }
  std::string destination() const { return text(21, kDestinationWidth); }
  float weight() const { return number(38); }
  float factor() const { return number(42); }
  std::string comment() const { return text(46, kCommentWidth); }

  void setRecordNumber(float v) { setNumber(0, v); }
  void setReference(std::string_view v) { setText(kReferenceOffset, kReferenceWidth, v); }
  void setDestination(std::string_view v) { setText(21, kDestinationWidth, v); }
  void setWeight(float v) { setNumber(38, v); }
  void setFactor(float v) { setNumber(42, v); }
  void setComment(std::string_view v) { setText(46, kCommentWidth, v); }
};
// Records are read and written as 64 bytes at numbered positions, so a data member added here
// would break that size.
static_assert(sizeof(ShipmentRecord) == 64);

struct DestinationEntry : FixedRecord<32> {
  static constexpr std::size_t kNameWidth = 17;
  std::string destination() const { return text(0, kNameWidth); }
  std::string_view destinationView() const { return textView(0, kNameWidth); }
  void setDestination(std::string_view v) { setText(0, kNameWidth, v); }
};
static_assert(sizeof(DestinationEntry) == 32);

}  // namespace tarvik
