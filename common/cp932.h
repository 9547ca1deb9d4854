// Conversion between Windows code page 932 (the Shift-JIS of the data discs)
// and UTF-8, through glibc iconv. Texts stay CP932 bytes in the core; widgets
// convert them only to show them or when a user types them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmor {

// Exact conversions: nullopt when the input holds a byte sequence that the
// source encoding does not define or the target cannot hold.
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// Conversions for display: an undecodable byte becomes U+FFFD (or '?' towards
// CP932) and the rest of the text is kept.
std::string Cp932ToUtf8Lossy(std::string_view cp932);
std::string Utf8ToCp932Lossy(std::string_view utf8);

}  // namespace velmor
