// Reader of Windows-style profile files ("[section]" / "key=value") stored in
// Shift-JIS, with the lookup rules programs expect of GetPrivateProfileString:
// section and key names match without regard to ASCII case, values are
// trimmed and lose one pair of enclosing quotes, a missing file, section or
// key gives the default, and the result is cut to the caller's buffer width.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

class ProfileFile {
 public:
  // An unreadable or missing file gives an empty profile.
  static ProfileFile Load(const std::filesystem::path& path);
  static ProfileFile Parse(std::string_view cp932Contents);

  // Section and key are UTF-8 (as written in our sources); the default and
  // the result are CP932 bytes. At most bufferSize - 1 bytes are returned,
  // never half of a two-byte character.
  std::string GetString(std::string_view sectionUtf8, std::string_view keyUtf8,
                        std::string_view defaultCp932, std::size_t bufferSize) const;

 private:
  struct Entry {
    std::string section;  // CP932
    std::string key;      // CP932
    std::string value;    // CP932, trimmed and unquoted
  };
  std::vector<Entry> entries_;
};

}  // namespace velmor
