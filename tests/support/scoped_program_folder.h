// A fresh temporary folder that is the current directory while it lives.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmor {

class ScopedProgramFolder {
 public:
  // The initializer saves the current directory before the body changes it. That directory belongs
  // to the whole process, so nested objects must end in reverse order.
  explicit ScopedProgramFolder(const std::string& name)
      : previous_(std::filesystem::current_path()),
        folder_(std::filesystem::path(::testing::TempDir()) / name) {
    // The name is the caller's and not unique: files of an earlier run would otherwise still be
    // there.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "tbl");
    std::filesystem::current_path(folder_);
  }
  ~ScopedProgramFolder() { std::filesystem::current_path(previous_); }

  const std::filesystem::path& path() const { return folder_; }
  // Of the subfolders only tbl/ is made beforehand; a name in another one needs its folder first.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

}  // namespace velmor
