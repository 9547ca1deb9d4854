/*
 * Reads files through C streams in binary mode, so bytes arrive unchanged, and closes them on
 * every return path. A read error discards what was read so far.
 */
#include "common/text_file.h"

#include <cstdio>
#include <memory>

namespace velmor {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    bytes.append(buffer, got);
    // A short read means either the end of the file or an error; ferror below tells them apart.
    if (got < sizeof buffer) break;
  }
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::string>> ReadLeadingLines(const std::filesystem::path& path,
                                                         std::size_t count) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  // True while a line has been started but not ended. It keeps "a\n" at one line, yet lets "a\nb"
  // yield two.
  bool inLine = false;
  while (lines.size() < count) {
    const int c = std::fgetc(file.get());
    if (c == EOF) break;
    inLine = true;
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      // A moved-from string has no specified content, so it is emptied before reuse.
      line.clear();
      inLine = false;
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  if (std::ferror(file.get())) return std::nullopt;
  if (inLine && lines.size() < count) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace velmor
