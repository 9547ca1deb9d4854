#include "viewer/shell/path_file.h"

#include <fstream>
#include <string>
#include <string_view>

#include "common/atomic_file.h"
#include "common/cp932.h"
#include "common/leading_number.h"
#include "common/sjis_text.h"

namespace velmor {
namespace {

constexpr std::size_t kFolderBytes = 299;  // 300-byte fields, zero-terminated
constexpr int kLineCount = 10;

// path.dat is CP932; folders are kept as native (UTF-8) paths. Bytes that are
// not CP932 are kept as they are, so such a folder still round-trips.
std::string FolderFromFile(std::string_view line) {
  const std::string_view cut = CutToByteWidth(StripLineEnd(line), kFolderBytes);
  return Cp932ToUtf8(cut).value_or(std::string(cut));
}

std::string FolderToFile(const std::string& folder) { return Utf8ToCp932(folder).value_or(folder); }

}  // namespace

int ReadPathFile(AppPaths& paths, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return -1;
  for (auto& folder : paths.dataFolders) folder.clear();
  for (auto& folder : paths.copyFolders) folder.clear();

  // Whole lines are read, each with its line end if it had one.
  std::string lines[kLineCount];
  int count = 0;
  for (std::string line; count < kLineCount && std::getline(in, line);) {
    if (!in.eof()) line.push_back('\n');
    lines[count++] = std::move(line);
  }
  if (count > 0) {
    if (auto kind = LeadingIntegerIfAny(lines[0])) paths.mapKind = static_cast<std::int16_t>(*kind);
  }
  for (int i = 0; i < kMapKindCount; ++i) {
    if (1 + i < count) paths.dataFolders[i] = FolderFromFile(lines[1 + i]);
    if (4 + i < count) paths.copyFolders[i] = FolderFromFile(lines[4 + i]);
    if (7 + i < count)
      paths.kindValues[i] = static_cast<std::int16_t>(LeadingInteger(lines[7 + i]));
  }
  paths.savedDataFolders = paths.dataFolders;
  paths.savedCopyFolders = paths.copyFolders;
  // A map kind outside 1..3 names no folder; start-up then forces kind 1.
  paths.currentDataFolder =
      IsValidMapKind(paths.mapKind) ? paths.dataFolders[paths.mapKind - 1] : std::string();
  return 0;
}

std::string FormatPathFile(const AppPaths& paths) {
  std::string text = std::to_string(paths.mapKind) + "\n";
  for (const auto& folder : paths.dataFolders) text += FolderToFile(folder) + "\n";
  for (const auto& folder : paths.copyFolders) text += FolderToFile(folder) + "\n";
  for (const auto value : paths.kindValues) text += std::to_string(value) + "\n";
  return text;
}

std::error_code WritePathFile(const AppPaths& paths) {
  return WriteFileAtomically(std::filesystem::path(paths.programFolder) / "path.dat",
                             FormatPathFile(paths));
}

}  // namespace velmor
