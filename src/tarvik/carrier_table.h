// The carrier table and the carrier file: loading the table, writing it back
// through the temporary file, removing a record, sorting for a report, and
// the printed carrier report.
#pragma once
#include "tarvik/app.h"

namespace tarvik {

// Reads records 1 to carrierCount into CarrierTable through `buffer`, which
// ends holding the last record.
void readCarrierTable(App& app, CarrierRecord& buffer);
// Clears the screen and reads records 1 to carrierCount into CarrierTable;
// currentCarrier ends holding the last record.
void loadCarrierTable(App& app);

// Replaces "Tarvik.DAT" by the table's records, each at its own record
// number. The new file is written whole into "tempfile.$_$" and renamed over
// the old one in one atomic step, so a crash leaves the old file or the new.
void rewriteCarrierFile(App& app);

// Removes table position k (1 to carrierCount): the last record takes its
// place and its number; nothing else moves.
void deleteCarrier(App& app, int k);

enum class CarrierSortKey { CarrierName, Destination };
// Reorders positions 1 to carrierCount by the key (whole stored width, by
// unsigned byte code), then rewrites the carrier file.
void sortCarrierTable(App& app, CarrierSortKey key);

// The printed carrier report in the table's present order; each line's data
// is read from the carrier file by the entry's record number.
void printCarrierReport(App& app);
void printCarrierPageHeader(App& app, int& page);

}  // namespace tarvik
