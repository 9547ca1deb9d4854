/*
 * Reads the whole file, splits it into lines and cuts each one.
 */
#include "common/text_lines.h"

#include "common/sjis_text.h"
#include "common/text_file.h"

namespace velmor {

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path,
                                                      std::size_t maxLineBytes) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines;
  ForEachLine(*bytes, [&](std::string_view line) {
    // Stores a copy, because the view points into `bytes`, which ends with this function.
    lines.emplace_back(CutToByteWidth(line, maxLineBytes));
  });
  return lines;
}

}  // namespace velmor
