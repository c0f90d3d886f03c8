// Numbered files of fixed-length records, as the data files are kept: record
// n of a file with record length L is bytes (n-1)*L to n*L-1. Every write goes
// to the file at once. Failures take the failure path with the fitting error.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvik {

class RecordFiles {
 public:
  static constexpr int kMaxFiles = 15;
  RecordFiles() = default;
  RecordFiles(const RecordFiles&) = delete;
  RecordFiles& operator=(const RecordFiles&) = delete;
  ~RecordFiles();

  // Opens for random access, creating an empty file when none exists.
  void open(const std::string& name, int number, int recordLength);
  // Opens after removing any earlier file of that name: the file starts empty.
  void openEmpty(const std::string& name, int number, int recordLength);
  void close(int number);
  void closeAll();
  bool isOpen(int number) const;

  std::int64_t length(int number) const;
  // Reads record n into the buffer (up to the record length); bytes beyond
  // the end of the file read as zero. n = 0 means the record after the last
  // one read or written; below that, "Bad record number".
  void read(int number, std::int64_t n, void* buffer, std::size_t size);
  // Writes exactly `size` bytes (at most the record length) at the start of
  // record n; the rest of the record stays as it was.
  void write(int number, std::int64_t n, const void* buffer, std::size_t size);

  // Puts the completely written file `tempNumber` in place of file
  // `targetNumber`: the temporary file is flushed to disk, closed and renamed
  // over the target in one atomic step, and the target number is opened again
  // on the new file. At every instant the target name holds the old or the
  // new file, whole.
  void replaceWith(int tempNumber, int targetNumber);
  // Called between flushing the temporary file and the rename; tests use it
  // to stand for a crash at the worst moment.
  std::function<void()> beforeReplace;

 private:
  // Reads go through a block of the file kept in memory, so that scanning a
  // file record by record costs few system calls; writes keep it in step.
  struct OpenFile {
    int fd = -1;
    std::string name;
    int recordLength = 0;
    std::int64_t lastRecord = 0;
    std::vector<std::uint8_t> block;
    std::int64_t blockStart = -1;
  };
  void readThrough(OpenFile& f, std::int64_t offset, std::uint8_t* out, std::size_t size);
  void keepBlockInStep(OpenFile& f, std::int64_t offset, const std::uint8_t* in, std::size_t size);
  OpenFile& file(int number);
  const OpenFile& file(int number) const;
  std::int64_t recordOffset(OpenFile& f, std::int64_t n, std::size_t size);

  std::array<OpenFile, kMaxFiles + 1> files_{};
};

void removeFile(const std::string& name);
// Renames; "File already exists" when the new name is taken.
void renameFile(const std::string& oldName, const std::string& newName);
bool fileExists(const std::string& name);

}  // namespace tarvik
