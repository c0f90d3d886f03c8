// The system's one failure path: a service that fails throws SystemError with
// its error number; the screen loop shows the message and ends the program.
#pragma once
#include <cstdint>
#include <string>

namespace tarvik {

enum ErrorNumber : int {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kBadFileNameOrNumber = 52,
  kFileNotFound = 53,
  kFileAlreadyOpen = 55,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kBadRecordNumber = 63,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
};

struct SystemError {
  int number;
  std::string where;  // what failed, shown beside the message
};

// The message of an error number ("Overflow", "Bad record number", ...).
const char* errorMessage(int number);

// Conversions of stored or computed numbers to integers: the range is checked
// first, so a NaN, an infinity or a huge value takes the failure path.
// Rounding is to the nearest whole number, halves to the even neighbour.
std::int16_t toInt16(double value);            // "Overflow" outside -32768..32767
std::int32_t toInt32(double value);            // "Overflow" outside the 32-bit range
std::int32_t toRecordNumber(double value);     // "Bad record number" below 1 or too large

}  // namespace tarvik
