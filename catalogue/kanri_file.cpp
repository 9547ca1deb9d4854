#include "catalogue/kanri_file.h"

#include "common/text_file.h"

#include <fstream>
#include <system_error>

#include "catalogue/kanri_text.h"
#include "common/file_lookup.h"
#include "common/sjis_text.h"

namespace velmor {

std::optional<std::filesystem::path> ResolveNoCase(const std::filesystem::path& path) {
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return path;
  return FindFileNoCase(path.parent_path(), path.filename().string());
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  const std::optional<std::filesystem::path> resolved = ResolveNoCase(path);
  if (!resolved) return std::nullopt;
  return ReadFileBytes(*resolved);
}

std::optional<std::vector<std::string>> ReadFirstLines(const std::filesystem::path& path,
                                                       std::size_t count) {
  const std::optional<std::filesystem::path> resolved = ResolveNoCase(path);
  if (!resolved) return std::nullopt;
  std::error_code ec;
  if (std::filesystem::is_directory(*resolved, ec)) return std::nullopt;
  std::ifstream in(*resolved, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < count && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.emplace_back(CutToByteWidth(line, kMaxKanriLineBytes));
  }
  return lines;
}

bool FileOpens(const std::filesystem::path& path, bool nonEmpty) {
  const std::optional<std::filesystem::path> resolved = ResolveNoCase(path);
  if (!resolved) return false;
  std::error_code ec;
  if (std::filesystem::is_directory(*resolved, ec)) return false;
  std::ifstream in(*resolved, std::ios::binary);
  if (!in) return false;
  return !nonEmpty || in.peek() != std::ifstream::traits_type::eof();
}

}  // namespace velmor
