/*
 * Reads the whole file again for one line and returns a copy of it, since the split lines only
 * view the local contents.
 */
#include "viewer/opening/record_line.h"

#include "catalogue/kanri_text.h"
#include "common/text_file.h"

namespace velmor {

RecordLine ReadRecordLine(const std::filesystem::path& file, std::size_t lineIndex) {
  std::error_code error;
  if (file.empty() || std::filesystem::is_directory(file, error)) return {};
  const std::optional<std::string> contents = ReadFileBytes(file);
  if (!contents) return {};
  const std::vector<std::string_view> lines = SplitFileLines(*contents);
  // Index 0 is lines[1], after the header; a file of three lines has indexes 0 and 1.
  if (lineIndex + 1 >= lines.size()) return {RecordLineStatus::kNoSuchLine, {}};
  return {RecordLineStatus::kFound, std::string(lines[lineIndex + 1])};
}

}  // namespace velmor
