/*
 * Runs the program as a separate process through the shell and turns the files it leaves into
 * values a test can compare. The key script goes in as a file, and the output, tones and shots
 * come back from the same folder, so they are read after run() returns. The free functions build
 * fixture records and cut records out of file bytes.
 */
#include "tarvik_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace tarvik::testing {

namespace {
std::vector<std::string> utf8Cells(const std::string& line) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char c = line[i];
    // The lead byte tells how many bytes the cell takes: 0xE2 masked with 0xF0 is 0xE0, so three.
    const std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
    cells.push_back(line.substr(i, n));
    i += n;
  }
  return cells;
}

std::string quote(const std::string& s) {
  std::string out = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
  // quote and opens it again.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}
}  // namespace

std::string Shot::text(int row, int column, int length) const {
  std::string out;
  // Cells past column 80 are left out, so the text may be shorter than asked; at() throws on a row
  // that is not there.
  for (int c = column; c < column + length && c <= 80; ++c) out += cells.at(row - 1).at(c - 1);
  return out;
}

std::string Shot::attr(int row, int column, int length) const {
  return attributes.at(row - 1).substr(column - 1, length);
}

void TarvikRun::writeFile(const std::string& name, const std::string& bytes) const { folder_.write(name, bytes); }

std::string TarvikRun::readFile(const std::string& name) const { return folder_.read(name); }

bool TarvikRun::exists(const std::string& name) const { return std::filesystem::exists(dir() / name); }

RunResult TarvikRun::run(const std::string& keyScript, const std::vector<std::string>& args) const {
  writeFile("keys.txt", keyScript);
  std::string command = "cd " + quote(dir().string()) + " && " + quote(TARVIK_BINARY) + " --headless";
  // Looks for the option as a whole argument, so that a default is added only where the caller
  // gave none.
  auto has = [&](const std::string& option) {
    for (const auto& a : args)
      if (a == option) return true;
    return false;
  };
  if (!has("--keys")) command += " --keys keys.txt";
  if (!has("--shots")) command += " --shots shots";
  if (!has("--tones")) command += " --tones tones.log";
  if (!has("--printer")) command += " --printer printer.prn";
  if (!has("--clock")) command += " --clock '1993-12-20 10:00:00'";
  for (const auto& a : args) command += " " + quote(a);
  // The redirections take effect after the cd, so both files land in the run's folder; empty input
  // keeps the program from waiting on a terminal.
  command += " >run.out 2>run.err </dev/null";
  const int status = std::system(command.c_str());
  RunResult result;
  // Only a normal exit has a status to take out; anything else becomes -1.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = readFile("run.out");
  result.err = readFile("run.err");
  return result;
}

std::vector<std::string> TarvikRun::tones() const {
  std::vector<std::string> lines;
  std::istringstream in(exists("tones.log") ? readFile("tones.log") : "");
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Shot TarvikRun::shot(const std::string& name) const {
  Shot shot;
  std::istringstream text(readFile("shots/" + name + ".txt")), attr(readFile("shots/" + name + ".attr"));
  for (std::string line; std::getline(text, line);) shot.cells.push_back(utf8Cells(line));
  for (std::string line; std::getline(attr, line);) shot.attributes.push_back(line);
  // A missing file reads as empty text, gives no lines and so ends here too.
  if (shot.cells.size() != 30 || shot.attributes.size() != 30)
    throw std::runtime_error("shot " + name + " is missing or not 30 lines");
  return shot;
}

std::string padded(const std::string& text, std::size_t width, char pad) {
  // Cuts before filling: at width 5, "Lake" gains one pad byte and "Bergen" becomes "Berge".
  std::string out = text.substr(0, width);
  out.resize(width, pad);
  return out;
}

CarrierRecord carrier(int number, const std::string& name, const std::string& destination, float minWeight,
                      float maxWeight, float freightRate, float interlining, float factor, char pad) {
  CarrierRecord r;
  r.setRecordNumber(float(number));
  r.setCarrierName(padded(name, 21, pad));
  r.setDestination(padded(destination, 17, pad));
  r.setMinWeight(minWeight);
  r.setMaxWeight(maxWeight);
  r.setFreightRate(freightRate);
  r.setInterlining(interlining);
  r.setFactor(factor);
  return r;
}

ShipmentRecord shipment(int number, const std::string& reference, const std::string& destination, float weight,
                        float factor, const std::string& comment, char pad) {
  ShipmentRecord r;
  r.setRecordNumber(float(number));
  r.setReference(padded(reference, 17, pad));
  r.setDestination(padded(destination, 17, pad));
  r.setWeight(weight);
  r.setFactor(factor);
  r.setComment(padded(comment, 12, pad));
  return r;
}

std::string recordOf(const std::string& fileBytes, int n, int length) {
  // Record 2 at length 64 starts at byte 64; a start beyond the end throws, and a cut-off last
  // record comes back short.
  return fileBytes.substr(std::size_t(n - 1) * length, length);
}

}  // namespace tarvik::testing
