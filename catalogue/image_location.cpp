#include "catalogue/image_location.h"

#include <system_error>

#include "catalogue/kanri_text.h"
#include "common/cp932.h"
#include "common/file_lookup.h"

namespace velmor {

namespace fs = std::filesystem;

std::optional<fs::path> FindSheetImageBelow(const fs::path& folder,
                                            std::string_view fileNameCp932) {
  if (folder.empty() || fileNameCp932.size() < 4 || !IsPlainFileName(fileNameCp932)) {
    return std::nullopt;
  }
  const std::optional<std::string> name = Cp932ToUtf8(fileNameCp932);
  const std::optional<std::string> region = Cp932ToUtf8(fileNameCp932.substr(0, 4));
  if (!name || !region || !IsPlainFileName(*region)) return std::nullopt;
  const std::optional<fs::path> found =
      FindPathNoCase(folder, fs::path(*region) / (*name + ".tif"));
  std::error_code error;
  if (!found || !fs::is_regular_file(*found, error)) return std::nullopt;
  return found;
}

std::optional<std::string> RecordableFolderText(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty()) return std::nullopt;
  if (text.back() != '/') text.push_back('/');
  if (text.find_first_of(",\r\n") != std::string::npos) return std::nullopt;
  return Utf8ToCp932(text);
}

std::optional<fs::path> RecordedFolderPath(std::string_view folderCp932) {
  const std::optional<std::string> text = Cp932ToUtf8(folderCp932);
  if (!text) return std::nullopt;
  return fs::path(*text);
}

}  // namespace velmor
