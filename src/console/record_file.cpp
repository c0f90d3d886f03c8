/*
 * Maps numbered slots onto POSIX file descriptors and turns a record number into a byte offset for
 * positioned reads and writes. A slot is free while its descriptor is -1: open fills it, close
 * resets it, and the calls in between reach it through file(), which throws for a slot that is not
 * open. Reads are served from one cached block per slot; writes go to the descriptor first and are
 * then copied into that block, so later reads see them. Failures leave as SystemError with a code
 * chosen for the failing step.
 */
#include "console/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

#include "console/errors.h"

namespace tarvik {

namespace {

int openError(int err) {
  switch (err) {
    case ENOENT: case ENOTDIR: return kPathNotFound;
    case EACCES: case EPERM: case EROFS: return kPathFileAccessError;
    case EMFILE: case ENFILE: return kTooManyFiles;
    case ENAMETOOLONG: case EINVAL: return kBadFileName;
    case ENOSPC: return kDiskFull;
    default: return kDiskNotReady;
  }
}

int writeError(int err) {
  switch (err) {
    case ENOSPC: case EFBIG: case EDQUOT: return kDiskFull;
    case EACCES: case EPERM: case EROFS: case EBADF: return kPermissionDenied;
    default: return kDiskNotReady;
  }
}

// c_str() ends at the first NUL, so a name with one inside would make the system call act on a
// different file.
void checkName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) throw SystemError{kBadFileName, name};
}

// "data/a.dat" gives "data", "/a.dat" gives "/" and a plain "a.dat" gives ".".
std::string directoryOf(const std::string& name) {
  auto slash = name.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : name.substr(0, slash));
}

// A rename is sure to survive a crash only once the directory holding the name is synced. Failure
// is ignored, as the rename has already taken place.
void syncDirectory(const std::string& name) {
  int dir = ::open(directoryOf(name).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace

RecordFiles::~RecordFiles() { closeAll(); }

RecordFiles::OpenFile& RecordFiles::file(int number) {
  if (number < 1 || number > kMaxFiles || files_[number].fd < 0)
    throw SystemError{kBadFileNameOrNumber, "file number"};
  return files_[number];
}

const RecordFiles::OpenFile& RecordFiles::file(int number) const {
  return const_cast<RecordFiles*>(this)->file(number);
}

bool RecordFiles::isOpen(int number) const {
  return number >= 1 && number <= kMaxFiles && files_[number].fd >= 0;
}

void RecordFiles::open(const std::string& name, int number, int recordLength) {
  checkName(name);
  if (number < 1 || number > kMaxFiles || recordLength < 1 || recordLength > 32767)
    throw SystemError{kIllegalFunctionCall, name};
  // Checked before the system call, so a refused open creates no file and the slot keeps its
  // descriptor.
  if (files_[number].fd >= 0) throw SystemError{kFileAlreadyOpen, name};
  int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw SystemError{openError(errno), name};
  struct stat st{};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw SystemError{kPathFileAccessError, name};
  }
  files_[number] = OpenFile{};
  files_[number].fd = fd;
  files_[number].name = name;
  files_[number].recordLength = recordLength;
}

void RecordFiles::openEmpty(const std::string& name, int number, int recordLength) {
  checkName(name);
  if (::unlink(name.c_str()) != 0 && errno != ENOENT) throw SystemError{kPathFileAccessError, name};
  open(name, number, recordLength);
}

void RecordFiles::close(int number) {
  if (!isOpen(number)) return;
  ::close(files_[number].fd);
  // Besides freeing the slot, this drops the cached block and the record position, which must not
  // carry over to the next file under this number.
  files_[number] = OpenFile{};
}

void RecordFiles::closeAll() {
  for (int i = 1; i <= kMaxFiles; ++i) close(i);
}

std::int64_t RecordFiles::length(int number) const {
  struct stat st{};
  if (::fstat(file(number).fd, &st) != 0) throw SystemError{kDiskNotReady, file(number).name};
  return st.st_size;
}

// Reads and writes both pass here, and the position moves once the checks pass, even if the
// transfer then fails. With record length 64, n = 3 gives offset 128; after opening, n = 0 means
// record 1.
std::int64_t RecordFiles::recordOffset(OpenFile& f, std::int64_t n, std::size_t size) {
  if (n == 0) n = f.lastRecord + 1;
  if (n < 1 || n > 2147483647) throw SystemError{kBadRecordNumber, f.name};
  if (size > std::size_t(f.recordLength)) throw SystemError{kIllegalFunctionCall, f.name};
  f.lastRecord = n;
  return (n - 1) * std::int64_t(f.recordLength);
}

namespace {
// Large enough to hold a whole data file of 32767 records of 64 bytes.
constexpr std::int64_t kBlockBytes = 4 * 1024 * 1024;
}  // namespace

// Loads the aligned block holding each part of the range, as a record may straddle two. Offset
// 4194300 with size 10 takes 4 bytes from the block at 0 and 6 from the block at 4194304.
void RecordFiles::readThrough(OpenFile& f, std::int64_t offset, std::uint8_t* out, std::size_t size) {
  while (size > 0) {
    const std::int64_t start = offset - offset % kBlockBytes;
    if (f.blockStart != start) {
      f.block.resize(std::size_t(kBlockBytes));
      std::size_t got = 0;
      while (got < f.block.size()) {
        ssize_t n = ::pread(f.fd, f.block.data() + got, f.block.size() - got, start + std::int64_t(got));
        if (n < 0) {
          if (errno == EINTR) continue;
          // The buffer may already be partly overwritten, so it must not pass for the block it
          // held before.
          f.blockStart = -1;
          throw SystemError{kDiskNotReady, f.name};
        }
        if (n == 0) break;
        got += std::size_t(n);
      }
      f.block.resize(got);  // bytes beyond the end of the file are not kept
      f.blockStart = start;
    }
    const std::size_t inBlock = std::size_t(offset - start);
    const std::size_t take = std::min<std::size_t>(size, std::size_t(kBlockBytes) - inBlock);
    // With 100 bytes in the block, a read of 64 at offset 64 copies 36 bytes and zeroes the other
    // 28.
    const std::size_t have = inBlock < f.block.size() ? std::min(take, f.block.size() - inBlock) : 0;
    if (have) std::memcpy(out, f.block.data() + inBlock, have);
    std::memset(out + have, 0, take - have);  // beyond the end of the file: zero
    out += take;
    offset += std::int64_t(take);
    size -= take;
  }
}

void RecordFiles::keepBlockInStep(OpenFile& f, std::int64_t offset, const std::uint8_t* in, std::size_t size) {
  if (f.blockStart < 0 || size == 0) return;
  const std::int64_t end = offset + std::int64_t(size);
  const std::int64_t blockEnd = f.blockStart + kBlockBytes;
  if (end <= f.blockStart || offset >= blockEnd) return;
  const std::int64_t from = std::max(offset, f.blockStart);
  const std::int64_t to = std::min(end, blockEnd);
  // A block shorter than its window ends where the file ended; what a write
  // puts beyond that (with zeros between) becomes part of it.
  const std::size_t needed = std::size_t(to - f.blockStart);
  // If the block holds 100 bytes, a write of 64 at offset 128 grows it to 192, with zeros in bytes
  // 100 to 127 just as the file's gap reads.
  if (f.block.size() < needed) f.block.resize(needed, 0);
  std::memcpy(f.block.data() + (from - f.blockStart), in + (from - offset), std::size_t(to - from));
}

void RecordFiles::read(int number, std::int64_t n, void* buffer, std::size_t size) {
  OpenFile& f = file(number);
  const std::int64_t offset = recordOffset(f, n, size);
  // Only a record wholly within the bytes held qualifies; one that runs past them goes to
  // readThrough, which loads more or adds zeros.
  if (f.blockStart >= 0 && offset >= f.blockStart &&
      offset + std::int64_t(size) <= f.blockStart + std::int64_t(f.block.size())) {
    std::memcpy(buffer, f.block.data() + (offset - f.blockStart), size);  // the usual case of a scan
    return;
  }
  readThrough(f, offset, static_cast<std::uint8_t*>(buffer), size);
}

void RecordFiles::write(int number, std::int64_t n, const void* buffer, std::size_t size) {
  OpenFile& f = file(number);
  const std::int64_t offset = recordOffset(f, n, size);
  const auto* in = static_cast<const std::uint8_t*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    ssize_t put = ::pwrite(f.fd, in + done, size - done, offset + std::int64_t(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      // Part of the record may have reached the file, so the block is dropped and the next read
      // fetches what is really there.
      f.blockStart = -1;
      throw SystemError{writeError(errno), f.name};
    }
    done += std::size_t(put);
  }
  keepBlockInStep(f, offset, in, size);
}

void RecordFiles::replaceWith(int tempNumber, int targetNumber) {
  OpenFile& temp = file(tempNumber);
  // A copy, because closing the target resets its slot while the name and record length are still
  // needed.
  const OpenFile target = file(targetNumber);
  // The data must be on disk before the rename, or a crash could leave the target name on
  // incomplete content.
  if (::fsync(temp.fd) != 0) throw SystemError{writeError(errno), temp.name};
  const std::string tempName = temp.name;
  close(tempNumber);
  if (beforeReplace) beforeReplace();
  close(targetNumber);
  if (::rename(tempName.c_str(), target.name.c_str()) != 0)
    throw SystemError{openError(errno), target.name};
  syncDirectory(target.name);
  // The old descriptor would still refer to the replaced file. Reopening also restarts the record
  // position at 0.
  open(target.name, targetNumber, target.recordLength);
}

void removeFile(const std::string& name) {
  checkName(name);
  if (::unlink(name.c_str()) != 0)
    throw SystemError{errno == ENOENT ? kFileNotFound : kPathFileAccessError, name};
}

void renameFile(const std::string& oldName, const std::string& newName) {
  checkName(oldName);
  checkName(newName);
  if (!fileExists(oldName)) throw SystemError{kFileNotFound, oldName};
  // rename() would silently replace an existing file, so a taken name is refused first.
  if (fileExists(newName)) throw SystemError{kFileAlreadyExists, newName};
  if (::rename(oldName.c_str(), newName.c_str()) != 0) throw SystemError{openError(errno), oldName};
}

bool fileExists(const std::string& name) {
  struct stat st{};
  return ::stat(name.c_str(), &st) == 0;
}

}  // namespace tarvik
