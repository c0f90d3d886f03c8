// Numbered fixed-record files: creation, lengths, reads and writes beyond the
// end, partial writes, the implicit next record, bad record numbers, the read
// cache, and file removal and renaming.
#include "console/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "console/errors.h"
#include "temp_folder.h"

namespace tarvik {
namespace {

using testing::TempFolder;

// Turns the outcome of an action into a number to compare: that of the SystemError it throws, or 0
// when it returns. Exceptions of other types pass through to the caller.
int errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SystemError& e) {
    return e.number;
  }
  return 0;
}

// The letters repeat every 26 bytes. Since 64 is not a multiple of 26, successive records of 64
// differ: from 'a', record 2 starts with letter 64 % 26 = 12, an 'm', so a read from the wrong
// record shows up.
std::string bytesOf(int n, char start) {
  std::string s;
  for (int i = 0; i < n; ++i) s += char(start + i % 26);
  return s;
}

TEST(RecordFiles, OpeningAMissingFileCreatesItEmpty) {
  TempFolder dir;
  RecordFiles files;
  // The 1 is the number by which later calls name this file, and 64 is its record length in bytes.
  files.open(dir / "new.DAT", 1, 64);
  EXPECT_TRUE(std::filesystem::exists(dir / "new.DAT"));
  EXPECT_EQ(files.length(1), 0);
  dir.write("old.DAT", std::string(130, 'x'));
  files.open(dir / "old.DAT", 2, 64);
  EXPECT_EQ(files.length(2), 130);  // opening leaves an existing file as it is
  EXPECT_EQ(dir.read("old.DAT"), std::string(130, 'x'));
}

TEST(RecordFiles, ReadsFillTheBufferWithZerosBeyondTheEnd) {
  struct Case {
    const char* what;
    std::int64_t record;
    std::size_t size;
    std::string want;
  };
  const std::string content = bytesOf(100, 'a');  // records of 64: one whole, one of 36 bytes
  // Record n starts at byte (n - 1) * 64. Record 2 starts at 64 and finds 36 bytes, so 28 zeros
  // follow; record 7 starts at 384, past all 100 bytes, and is zeros throughout without being an
  // error.
  const Case cases[] = {
      {"a whole record", 1, 64, content.substr(0, 64)},
      {"a record partly beyond the end", 2, 64, content.substr(64) + std::string(28, '\0')},
      {"a record wholly beyond the end", 7, 64, std::string(64, '\0')},
      {"a buffer shorter than the record", 2, 10, content.substr(64, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    dir.write("f.DAT", content);
    RecordFiles files;
    files.open(dir / "f.DAT", 3, 64);
    // 0xAA is neither one of the letters nor the zero padding, so a byte that read left untouched
    // shows up.
    std::string buffer(c.size, '\xAA');
    files.read(3, c.record, buffer.data(), buffer.size());
    EXPECT_EQ(buffer, c.want);
    EXPECT_EQ(files.length(3), 100);  // reading never extends the file
  }
}

TEST(RecordFiles, WritesPutExactlyTheirBytesAndExtendOnlyToTheirEnd) {
  struct Case {
    const char* what;
    std::string before;
    std::int64_t record;
    std::string data;
    std::string after;
  };
  const std::string a64(64, 'A'), b64(64, 'B');
  // Record 3 starts at byte 128, so writing "xyz" after 64 bytes leaves 64 zeros between and a
  // file of 131 bytes, not one rounded up to 192.
  const Case cases[] = {
      {"a whole record in place", a64 + a64, 2, b64, a64 + b64},
      {"a short buffer leaves the rest of the record", a64 + a64, 1, "xyz", "xyz" + a64.substr(3) + a64},
      {"a short buffer on the last record", a64 + a64, 2, "xyz", a64 + "xyz" + a64.substr(3)},
      {"beyond the end: zeros up to the record, then only the bytes written", a64, 3, "xyz",
       a64 + std::string(64, '\0') + "xyz"},
      {"on an empty file", "", 1, "q", "q"},
      {"a partial last record is overwritten, not rounded up", a64 + "12345", 2, "xy", a64 + "xy345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    dir.write("f.DAT", c.before);
    RecordFiles files;
    files.open(dir / "f.DAT", 1, 64);
    files.write(1, c.record, c.data.data(), c.data.size());
    // Every write goes to the file at once.
    EXPECT_EQ(dir.read("f.DAT"), c.after);
    // The reported length must agree with the file on disk, also when the write made it grow.
    EXPECT_EQ(files.length(1), std::int64_t(c.after.size()));
  }
}

TEST(RecordFiles, RecordZeroMeansTheOneAfterTheLastReadOrWritten) {
  TempFolder dir;
  RecordFiles files;
  files.open(dir / "f.DAT", 1, 4);
  files.write(1, 0, "aaaa", 4);  // nothing used yet: record 1
  files.write(1, 3, "cccc", 4);
  files.write(1, 0, "dddd", 4);  // record 4
  char buffer[4];
  // Going back to record 1 moves the position too, so the write that follows fills the gap at
  // record 2 instead of going on to record 5.
  files.read(1, 1, buffer, 4);
  files.write(1, 0, "bbbb", 4);  // after a read: record 2
  EXPECT_EQ(dir.read("f.DAT"), "aaaabbbbccccdddd");
  // After this explicit number, two reads of record 0 step on through 3 and 4.
  files.read(1, 2, buffer, 4);
  files.read(1, 0, buffer, 4);
  EXPECT_EQ(std::string(buffer, 4), "cccc");
  files.read(1, 0, buffer, 4);
  EXPECT_EQ(std::string(buffer, 4), "dddd");
  // Each file keeps its own position.
  files.open(dir / "g.DAT", 2, 4);
  files.write(2, 0, "gggg", 4);
  // Record 5 starts at byte 16, just where file 1 ends, so the read gives zeros. Had the write to
  // file 2 moved this position, other bytes would come back.
  files.read(1, 0, buffer, 4);
  EXPECT_EQ(std::string(buffer, 4), std::string(4, '\0'));  // record 5 of file 1
  EXPECT_EQ(dir.read("g.DAT"), "gggg");
}

TEST(RecordFiles, RecordNumbersBelowOneAreBadRecordNumbers) {
  TempFolder dir;
  dir.write("f.DAT", "abcdefgh");
  RecordFiles files;
  files.open(dir / "f.DAT", 1, 4);
  char buffer[4];
  // 0 is left out because it means the next record. The smallest 64-bit value is there because n -
  // 1 would overflow on it, so the check has to come before any such arithmetic.
  for (std::int64_t n : {std::int64_t(-1), std::int64_t(-64), std::numeric_limits<std::int64_t>::min()}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(errorOf([&] { files.read(1, n, buffer, 4); }), kBadRecordNumber);
    EXPECT_EQ(errorOf([&] { files.write(1, n, "zzzz", 4); }), kBadRecordNumber);
  }
  // A refused write must not have touched the file.
  EXPECT_EQ(dir.read("f.DAT"), "abcdefgh");
}

TEST(RecordFiles, TheReadCacheFollowsEveryWrite) {
  // Records at the start, in the middle and at the end of a file, before and
  // after writes that change and grow it.
  TempFolder dir;
  const int length = 100;
  std::string content;
  // 100 and 251 share no factor, so the same record content comes back only after 251 records, and
  // a read from a neighbouring record cannot match by chance.
  for (int i = 0; i < 1000 * length; ++i) content += char(i % 251);
  dir.write("f.DAT", content);
  RecordFiles files;
  files.open(dir / "f.DAT", 1, length);
  // A plain copy of what the file should hold; the write helper below changes it together with the
  // file.
  std::string expected = content;
  auto readBack = [&](std::int64_t n) {
    std::string buffer(length, '\xAA');
    files.read(1, n, buffer.data(), buffer.size());
    return buffer;
  };
  auto write = [&](std::int64_t n, const std::string& data) {
    files.write(1, n, data.data(), data.size());
    const std::size_t at = std::size_t(n - 1) * length;
    // Growing first puts zeros in the gap, and it is needed because replace throws when its start
    // lies past the end. Writing record 1002 starts at byte 100100 of a 100000-byte file, so bytes
    // 100000 to 100099 become zeros.
    if (expected.size() < at + data.size()) expected.resize(at + data.size(), '\0');
    expected.replace(at, data.size(), data);
  };
  auto want = [&](std::int64_t n) {
    // substr throws when its start lies past the end, hence the test first. Record 1002 ends up as
    // "beyond" and 94 zeros; record 1003 starts past the end and is all zeros.
    std::string r = expected.size() > std::size_t(n - 1) * length ? expected.substr(std::size_t(n - 1) * length, length)
                                                                 : std::string();
    r.resize(length, '\0');
    return r;
  };
  // Offset 65536, which is 64 KiB, falls inside this record.
  const std::int64_t straddling = 656;  // bytes 65500 to 65599
  // Reading before the writes gives the cache a chance to hold the old bytes; if a write did not
  // reach it, the second round of reads would return them.
  for (std::int64_t n : {std::int64_t(1), std::int64_t(2), straddling, std::int64_t(1000)})
    ASSERT_EQ(readBack(n), want(n)) << n;
  write(2, std::string(length, 'W'));
  write(straddling, "partial");
  write(1002, "beyond");  // grows the file past the cached last block
  // The records beside the straddling one show that its write did not spill over, and 1001 is the
  // gap left by the write to 1002.
  for (std::int64_t n : {std::int64_t(1), std::int64_t(2), straddling - 1, straddling, straddling + 1,
                         std::int64_t(1000), std::int64_t(1001), std::int64_t(1002), std::int64_t(1003)})
    EXPECT_EQ(readBack(n), want(n)) << n;
  EXPECT_EQ(dir.read("f.DAT"), expected);
}

TEST(RecordFiles, ReadsAndWritesInAnyOrderAgreeWithTheFile) {
  // Reads and writes of whole and partial records at random places, some
  // beyond the end and some across the 4 MiB read block's edge, checked
  // against a plain copy of what the file must hold.
  TempFolder dir;
  const int length = 64;
  // 4 MiB hold 65536 records of 64 bytes. The file starts 10 records short of that, so it grows
  // across the block's edge while the steps run.
  const std::int64_t blockRecords = 4 * 1024 * 1024 / length;
  std::string expected(std::size_t(blockRecords - 10) * length, '\0');
  // 7 and 253 share no factor, so the bytes repeat only every 253 and successive records differ.
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = char(i * 7 % 253);
  dir.write("f.DAT", expected);
  RecordFiles files;
  files.open(dir / "f.DAT", 1, length);
  // A fixed seed repeats the same steps on each run of a build, so the step number in a failure
  // can be found again.
  std::uint32_t seed = 12345;
  auto next = [&](std::uint32_t bound) {
    // Unsigned arithmetic wraps around at 32 bits by definition. The low bits of such a generator
    // repeat after short periods, so the lowest eight are dropped.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % bound;
  };
  for (int step = 0; step < 3000; ++step) {
    // Records 65496 to 65575 lie around the block's edge; about one step in four goes back by up
    // to 4999 more. The lowest possible is 60497, so n can never become 0, which would mean the
    // next record.
    const std::int64_t n = blockRecords - 40 + std::int64_t(next(80)) - (next(4) == 0 ? next(5000) : 0);
    // From 1 to 64 bytes, so an access never runs into the following record.
    const std::size_t size = 1 + next(length);
    const std::size_t at = std::size_t(n - 1) * length;
    if (next(2) == 0) {
      std::string data(size, char('A' + step % 26));
      files.write(1, n, data.data(), size);
      if (expected.size() < at + size) expected.resize(at + size, '\0');
      expected.replace(at, size, data);
    } else {
      std::string buffer(size, '\xAA');
      files.read(1, n, buffer.data(), size);
      // The copy may end inside the record or before it; resize fills up with the zeros that read
      // must give there.
      std::string want = at < expected.size() ? expected.substr(at, size) : std::string();
      want.resize(size, '\0');
      ASSERT_EQ(buffer, want) << "step " << step << ", record " << n << ", " << size << " bytes";
    }
  }
  // The reads could all have been answered from memory, so the file itself is compared too.
  EXPECT_EQ(dir.read("f.DAT"), expected);
}

TEST(RecordFiles, ReplaceWithPutsTheNewFileInPlaceAndReopensIt) {
  TempFolder dir;
  dir.write("data.DAT", "old!");
  dir.write("temp.$$$", "left over from before");
  RecordFiles files;
  files.open(dir / "data.DAT", 1, 4);
  // Unlike open, openEmpty discards what the file held: the leftover text must be gone.
  files.openEmpty(dir / "temp.$$$", 2, 4);
  EXPECT_EQ(files.length(2), 0);
  files.write(2, 1, "new1", 4);
  files.write(2, 2, "new2", 4);
  std::string seenBeforeRename;
  // The callback runs inside replaceWith, and at that moment the old content must still be in
  // place.
  files.beforeReplace = [&] { seenBeforeRename = dir.read("data.DAT"); };
  // The new file's number comes first, then that of the file it replaces. Afterwards number 1
  // stays open on the new content, while number 2 is closed and its name is gone.
  files.replaceWith(2, 1);
  EXPECT_EQ(seenBeforeRename, "old!");
  EXPECT_EQ(dir.read("data.DAT"), "new1new2");
  EXPECT_FALSE(std::filesystem::exists(dir / "temp.$$$"));
  EXPECT_FALSE(files.isOpen(2));
  char buffer[4];
  // The old file had only one record of 4 bytes, so "new2" can only come from the new one.
  files.read(1, 2, buffer, 4);
  EXPECT_EQ(std::string(buffer, 4), "new2");
}

TEST(FileOperations, RemoveAndRenameFailWithTheirErrors) {
  TempFolder dir;
  dir.write("a", "1");
  dir.write("b", "2");
  EXPECT_EQ(errorOf([&] { removeFile(dir / "missing"); }), kFileNotFound);
  EXPECT_EQ(errorOf([&] { renameFile(dir / "missing", dir / "c"); }), kFileNotFound);
  // An existing target is refused, whereas std::filesystem::rename would replace it. Both files
  // must keep their contents.
  EXPECT_EQ(errorOf([&] { renameFile(dir / "a", dir / "b"); }), kFileAlreadyExists);
  EXPECT_EQ(dir.read("a"), "1");
  EXPECT_EQ(dir.read("b"), "2");
  renameFile(dir / "a", dir / "c");
  EXPECT_FALSE(std::filesystem::exists(dir / "a"));
  EXPECT_EQ(dir.read("c"), "1");
  removeFile(dir / "c");
  EXPECT_FALSE(std::filesystem::exists(dir / "c"));
}

}  // namespace
}  // namespace tarvik
