// Byte-level rules for Shift-JIS (CP932) texts held in std::string.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

// True for the first byte of a two-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsSjisLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// True for a byte that may follow a lead byte (0x40-0x7E, 0x80-0xFC).
constexpr bool IsSjisTrailByte(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Offset of the first byte at which `text` stops being CP932: a lead byte
// not followed by a trail byte (a line end or comma included), or a byte
// that CP932 does not define on its own (0x80, 0xA0, 0xFD-0xFF). nullopt
// when the whole text is well formed. Whether a two-byte code is assigned is
// not checked, so user-defined characters pass.
std::optional<std::size_t> FindMalformedCp932(std::string_view text);

// The longest prefix of `text` of at most `maxBytes` bytes that does not end
// in the middle of a two-byte character.
std::string_view CutToByteWidth(std::string_view text, std::size_t maxBytes);

// `text` without one trailing line end (LF or CR LF). Only a real line end is
// removed, so a last line without one keeps all its characters.
std::string_view StripLineEnd(std::string_view text);

// `text` without leading and trailing blanks (space, tab, CR, LF).
std::string_view TrimBlanks(std::string_view text);

}  // namespace velmor
