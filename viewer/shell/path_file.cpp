#include "viewer/shell/path_file.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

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

int ReadPathFile(AppPaths& paths, const std::filesystem::path& file, PathFileState* state) {
  PathFileState ignored = PathFileState::kMissing;
  PathFileState& found = state != nullptr ? *state : ignored;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) {
    found = PathFileState::kMissing;
    return -1;
  }
  // A folder opens as a stream too, but yields no line.
  found = PathFileState::kNotAFile;
  if (!std::filesystem::is_regular_file(status)) return -1;
  std::ifstream in(file, std::ios::binary);
  if (!in) return -1;
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return -1;
  for (auto& folder : paths.dataFolders) folder.clear();
  for (auto& folder : paths.copyFolders) folder.clear();

  // Whole lines are read, each with its line end if it had one.
  std::string lines[kLineCount];
  int count = 0;
  bool garbage = bytes.find('\0') != std::string::npos;
  for (std::size_t begin = 0; begin < bytes.size();) {
    std::size_t end = bytes.find('\n', begin);
    end = end == std::string::npos ? bytes.size() : end + 1;
    if (count == kLineCount) {
      garbage = true;  // lines the viewer would not write back
      break;
    }
    lines[count++] = bytes.substr(begin, end - begin);
    begin = end;
  }
  if (count == 0 || !LeadingIntegerIfAny(lines[0])) garbage = true;
  for (int i = 1; i < count && i < 7; ++i) {
    // A folder ending in a CR would lose it when written back ("%s\n" reads
    // as a CR LF line end), so such a file is not the viewer's.
    const std::string_view folder = StripLineEnd(lines[i]);
    if (folder.size() > kFolderBytes || folder.ends_with('\r')) garbage = true;
  }
  found = garbage ? PathFileState::kGarbage : PathFileState::kRead;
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

bool PathFileMayBeWritten(const PathFileStart& start, const AppPaths& paths) {
  switch (start.state) {
    case PathFileState::kMissing:
    case PathFileState::kRead:
      return true;
    case PathFileState::kNotAFile:
    case PathFileState::kGarbage:
      break;
  }
  return FormatPathFile(paths) != start.settingsAtStart;
}

GroupedFile PathFileWrite(const AppPaths& paths) {
  return {std::filesystem::path(paths.programFolder) / "path.dat", FormatPathFile(paths),
          "パスの設定ファイル(path.dat)を更新できませんでした。"};
}

}  // namespace velmor
