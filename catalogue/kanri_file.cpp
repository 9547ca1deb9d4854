#include "catalogue/kanri_file.h"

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
  std::error_code ec;
  if (std::filesystem::is_directory(*resolved, ec)) return std::nullopt;
  std::ifstream in(*resolved, std::ios::binary);
  if (!in) return std::nullopt;
  std::string contents;
  const std::uintmax_t size = std::filesystem::file_size(*resolved, ec);
  if (!ec && size < contents.max_size()) {
    contents.resize(static_cast<std::size_t>(size));
    in.read(contents.data(), static_cast<std::streamsize>(size));
    contents.resize(static_cast<std::size_t>(in.gcount()));
    in.clear();
  }
  // Whatever follows (a file that grew, or one whose size is unknown).
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    contents.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return contents;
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
