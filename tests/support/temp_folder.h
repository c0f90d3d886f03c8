// A fresh folder for one test, removed with everything in it afterwards.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tarvik::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvik-unit-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;

  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path path_;
};

// Runs the test body inside the folder and goes back afterwards.
class InsideFolder {
 public:
  explicit InsideFolder(const TempFolder& folder) : back_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder.path());
  }
  ~InsideFolder() {
    std::error_code ec;
    std::filesystem::current_path(back_, ec);
  }

 private:
  std::filesystem::path back_;
};

// A fresh folder that the process works in while it lives.
class WorkFolder : public TempFolder {
 private:
  InsideFolder inside_{*this};
};

}  // namespace tarvik::testing
