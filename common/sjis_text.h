// Byte-level rules for Shift-JIS (CP932) texts held in std::string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// True for the first byte of a two-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsSjisLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The longest prefix of `text` of at most `maxBytes` bytes that does not end
// in the middle of a two-byte character.
std::string_view CutToByteWidth(std::string_view text, std::size_t maxBytes);

// `text` without one trailing line end (LF or CR LF). Only a real line end is
// removed, so a last line without one keeps all its characters.
std::string_view StripLineEnd(std::string_view text);

// `text` without leading and trailing blanks (space, tab, CR, LF).
std::string_view TrimBlanks(std::string_view text);

}  // namespace velmor
