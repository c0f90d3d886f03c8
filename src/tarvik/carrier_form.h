// The carrier form's geometry and the texts and values of its numeric fields.
#pragma once
#include <string>

namespace tarvik {

struct CarrierField {
  int row, firstCol, lastCol, firstX, lastX, baseY;
  int width() const { return lastCol - firstCol + 1; }
};
inline constexpr CarrierField kRecordNumberField{6, 31, 35, 240, 272, 96};
inline constexpr CarrierField kCarrierNameField{9, 35, 55, 272, 432, 144};
inline constexpr CarrierField kDestinationField{12, 35, 51, 272, 400, 192};
inline constexpr CarrierField kMinWeightField{15, 41, 45, 320, 352, 240};
inline constexpr CarrierField kMaxWeightField{15, 52, 56, 407, 440, 240};
inline constexpr CarrierField kFreightRateField{18, 35, 41, 272, 320, 288};
inline constexpr CarrierField kFactorField{18, 52, 57, 408, 448, 288};
inline constexpr CarrierField kInterliningField{21, 35, 41, 272, 321, 336};

enum class NumericField { MinWeight, MaxWeight, FreightRate, Factor, Interlining };

// The text a numeric field starts with, from the stored value (not yet cut
// or padded to the field's width). A new record's freight rate shows "0".
std::string numericFieldText(NumericField field, float stored, bool adding);
// The value stored from the text typed into the field.
float numericFieldValue(NumericField field, const std::string& text);

}  // namespace tarvik

namespace tarvik {
struct App;
struct CarrierRecord;
// Prints a record's values into the form in attribute 8 (the record number
// only when asked), as the edit and delete screens show a chosen record.
void showCarrierValues(App& app, const CarrierRecord& record, bool withRecordNumber);
}  // namespace tarvik
