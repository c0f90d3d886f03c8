// One carrier rate line: carrier, destination, weight band, freight rate,
// interlining charge and factor; 64 bytes, the same in "Tarvik.DAT" and in
// memory. Note the record keeps the interlining charge before the factor.
#pragma once
#include "console/fixed_record.h"

namespace tarvik {

struct CarrierRecord : FixedRecord<64> {
  static constexpr std::size_t kNameOffset = 4, kNameWidth = 21;
  static constexpr std::size_t kDestinationOffset = 25, kDestinationWidth = 17;

  float recordNumber() const { return number(0); }
  std::string carrierName() const { return text(kNameOffset, kNameWidth); }
  std::string destination() const { return text(kDestinationOffset, kDestinationWidth); }
  std::string_view carrierNameView() const { return textView(kNameOffset, kNameWidth); }
  std::string_view destinationView() const { return textView(kDestinationOffset, kDestinationWidth); }
  float minWeight() const { return number(42); }
  float maxWeight() const { return number(46); }
  float freightRate() const { return number(50); }
  float interlining() const { return number(54); }
  float factor() const { return number(58); }

  void setRecordNumber(float v) { setNumber(0, v); }
  void setCarrierName(std::string_view v) { setText(kNameOffset, kNameWidth, v); }
  void setDestination(std::string_view v) { setText(kDestinationOffset, kDestinationWidth, v); }
  void setMinWeight(float v) { setNumber(42, v); }
  void setMaxWeight(float v) { setNumber(46, v); }
  void setFreightRate(float v) { setNumber(50, v); }
  void setInterlining(float v) { setNumber(54, v); }
  void setFactor(float v) { setNumber(58, v); }
};
static_assert(sizeof(CarrierRecord) == 64);

}  // namespace tarvik
