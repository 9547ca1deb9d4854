/*
 * Scans and trims Shift-JIS text without copying it: the returned views point into the caller's
 * bytes, which must outlive them. Character scans start at the front, because a byte's role
 * depends on the one before it.
 */
#include "common/sjis_text.h"

#include <algorithm>

namespace velmor {

std::string_view CutToByteWidth(std::string_view text, std::size_t maxBytes) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t width = IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    // A lead byte without its second byte at the very end counts as one byte.
    width = std::min(width, text.size() - i);
    // With maxBytes 3, two two-byte characters give 2 bytes, as the second would end at 4.
    if (i + width > maxBytes) break;
    i += width;
  }
  return text.substr(0, i);
}

std::optional<std::size_t> FindMalformedCp932(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (IsSjisLeadByte(byte)) {
      if (i + 1 >= text.size() || !IsSjisTrailByte(static_cast<unsigned char>(text[i + 1]))) {
        return i;
      }
      // Skips the trail byte, which could otherwise be taken for a lead byte itself.
      ++i;
    } else if (byte == 0x80 || byte == 0xA0 || byte >= 0xFD) {
      return i;
    }
  }
  return std::nullopt;
}

std::string_view StripLineEnd(std::string_view text) {
  if (!text.empty() && text.back() == '\n') {
    text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  }
  return text;
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // All-blank text leaves here, since substr throws when it starts at npos.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace velmor
