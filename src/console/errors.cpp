/*
 * Maps error numbers to message texts and narrows doubles to integers. The three conversions share
 * one helper that rounds and tests the range; each throws SystemError with its own number when the
 * helper refuses, so the cast after it sees only a value that fits.
 */
#include "console/errors.h"

#include <cmath>

namespace tarvik {

const char* errorMessage(int number) {
  switch (number) {
    case kIllegalFunctionCall: return "Illegal function call";
    case kOverflow: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kDeviceTimeout: return "Device timeout";
    case kDeviceFault: return "Device fault";
    case kOutOfPaper: return "Out of paper";
    case kBadFileNameOrNumber: return "Bad file name or number";
    case kFileNotFound: return "File not found";
    case kFileAlreadyOpen: return "File already open";
    case kFileAlreadyExists: return "File already exists";
    case kDiskFull: return "Disk full";
    case kBadRecordNumber: return "Bad record number";
    case kBadFileName: return "Bad file name";
    case kTooManyFiles: return "Too many files";
    case kPermissionDenied: return "Permission denied";
    case kDiskNotReady: return "Disk not ready";
    case kPathFileAccessError: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    default: return "Unprintable error";
  }
}

namespace {
// The bounds are tested after rounding: for 16 bits 32767.4 passes as 32767, while 32767.5 becomes
// 32768 and is refused. `rounded` stays unset for a value that is not finite, so callers read it
// only after true.
bool roundedInRange(double value, double lo, double hi, double& rounded) {
  if (!std::isfinite(value)) return false;
  rounded = std::nearbyint(value);
  return rounded >= lo && rounded <= hi;
}
}  // namespace

std::int16_t toInt16(double value) {
  double r;
  if (!roundedInRange(value, -32768.0, 32767.0, r)) throw SystemError{kOverflow, ""};
  return static_cast<std::int16_t>(r);
}

std::int32_t toInt32(double value) {
  double r;
  if (!roundedInRange(value, -2147483648.0, 2147483647.0, r)) throw SystemError{kOverflow, ""};
  return static_cast<std::int32_t>(r);
}

std::int32_t toRecordNumber(double value) {
  double r;
  // 0.5 rounds to 0 and fails, while 0.6 rounds to 1 and passes.
  if (!roundedInRange(value, 1.0, 2147483647.0, r)) throw SystemError{kBadRecordNumber, ""};
  return static_cast<std::int32_t>(r);
}

}  // namespace tarvik
