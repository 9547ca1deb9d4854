#include "common/text_lines.h"

#include <fstream>

#include "common/sjis_text.h"

namespace velmor {

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path,
                                                      std::size_t maxLineBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    std::string_view text = line;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    lines.emplace_back(CutToByteWidth(text, maxLineBytes));
  }
  return lines;
}

}  // namespace velmor
