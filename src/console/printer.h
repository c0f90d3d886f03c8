// The line printer: print statements of text items, tab items, numbers and
// masked numbers, with CR LF line ends. Every byte goes to the printer
// destination (a file, appended to) exactly as sent. A statement whose last
// item has no end of line leaves the line open for the next one.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace tarvik {

class Printer {
 public:
  explicit Printer(std::string destination) : destination_(std::move(destination)) {}
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer();

  void text(std::string_view bytes);
  void endLine();
  // A number item: its numberText and one space.
  void number(float value);
  void masked(std::string_view mask, float value);
  // To column n: on the next line first when the line is already beyond n.
  void tabTo(int column);
  int column() const { return column_; }

  // Sends what is buffered; the printer file then holds every byte sent.
  void flush();
  const std::string& destination() const { return destination_; }
  // Whether the destination can be opened for appending now.
  bool reachable() const;

 private:
  void send(std::string_view bytes);

  std::string destination_;
  std::FILE* out_ = nullptr;
  int column_ = 1;
};

}  // namespace tarvik
