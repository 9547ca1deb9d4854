// What the file-level fuzz targets share: one temporary folder per process
// (on /dev/shm when there is one, so a write per input stays cheap), the
// files of the sample installation the build wrote, and the split of one
// input into the contents of several files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace velmor::fuzzing {

// Between the parts of an input that stand for several files; the seed
// writer joins sample files with it.
inline constexpr std::string_view kPartSeparator = "\x1e\x1e";

// A folder created at the first call and removed when the process ends.
const std::filesystem::path& FuzzFolder();

// Replaces `path` with `bytes`.
void WriteFuzzFile(const std::filesystem::path& path, std::string_view bytes);

// Copies the file `relative` of the sample installation to `to` (once per
// process is the intent: callers do it when they make their folder).
void CopySampleFile(std::string_view relative, const std::filesystem::path& to);

// The input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input cut at the separators into exactly `count` parts: missing parts
// are empty, the last part keeps any further separators.
std::vector<std::string_view> SplitParts(std::string_view input, std::size_t count);

}  // namespace velmor::fuzzing
