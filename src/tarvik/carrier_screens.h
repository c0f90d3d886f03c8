// The carrier rate table's screens and form steps: the carriers menu, adding,
// editing, deleting and the carrier report.
#pragma once
#include "tarvik/app.h"

namespace tarvik {

Next CarriersMenu(App& app);
Next AddCarriers(App& app);
Next EditCarriers(App& app);
Next DeleteCarriers(App& app);
Next PrintCarriers(App& app);

// The carrier form and its steps. Each step edits one part of
// currentCarrier and writes it to the carrier file as soon as its field is
// confirmed; ESC in a field hands control elsewhere (see the field editor).
void drawCarrierForm(App& app);
// Writes currentCarrier to the carrier file at the record its number names.
void writeCurrentCarrier(App& app);
// Offers carrierCount (1 when 0); on the edit and delete screens the typed
// number is taken, anything outside 1..carrierCount choosing the last record.
// Reads the chosen record into currentCarrier and returns its number.
int recordNumberField(App& app);
void carrierNameField(App& app);
// The destination step of the carrier form; ESC in a weight field while
// adding runs it again.
void destinationField(App& app);
// The five numbers and the closing prompt. While adding, Enter and ESC at the
// prompt go on with the next record of the same carrier here; any other key
// returns for a new carrier. While editing it returns after the prompt.
void carrierNumericFields(App& app);

// The way out of DeleteCarriers: the carrier file is rewritten from the table.
Next leaveDeleteCarriers(App& app);

}  // namespace tarvik
