// The carrier form's geometry and the texts and values of its numeric fields.
#pragma once
#include <string>

#include "tarvik/field_editor.h"

namespace tarvik {

inline constexpr FieldPlace kRecordNumberField{6, 31, 35, 240, 272, 96};
inline constexpr FieldPlace kCarrierNameField{9, 35, 55, 272, 432, 144};
inline constexpr FieldPlace kDestinationField{12, 35, 51, 272, 400, 192};
inline constexpr FieldPlace kMinWeightField{15, 41, 45, 320, 352, 240};
inline constexpr FieldPlace kMaxWeightField{15, 52, 56, 407, 440, 240};
inline constexpr FieldPlace kFreightRateField{18, 35, 41, 272, 320, 288};
inline constexpr FieldPlace kFactorField{18, 52, 57, 408, 448, 288};
inline constexpr FieldPlace kInterliningField{21, 35, 41, 272, 321, 336};

enum class NumericField { MinWeight, MaxWeight, FreightRate, Factor, Interlining };

// The text a numeric field starts with, from the stored value (not yet cut
// or padded to the field's width). A new record's freight rate shows "0".
std::string numericFieldText(NumericField field, float stored, bool adding);
// The value stored from the text typed into the field.
float numericFieldValue(NumericField field, const std::string& text);

// Prints a record's values into the form in attribute 8 (the record number
// only when asked), as the edit and delete screens show a chosen record.
void showCarrierValues(App& app, const CarrierRecord& record, bool withRecordNumber);

}  // namespace tarvik
