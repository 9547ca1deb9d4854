/*
 * Turns profile bytes into a flat list of section, key and value entries in file order, and
 * answers lookups by scanning it. Trimming and unquoting happen once, while parsing. A lookup
 * converts its UTF-8 names to CP932, so names are compared in the file's own encoding.
 */
#include "common/profile_file.h"

#include "common/cp932.h"
#include "common/sjis_text.h"
#include "common/text_file.h"

namespace velmor {
namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII case-insensitive comparison; two-byte characters compare exactly
// (their second byte may fall in the ASCII letter range).
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folding a second byte would merge different characters: 0x83 0x41 and 0x83 0x61 differ only
    // there.
    if (IsSjisLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
      continue;
    }
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::string_view Unquote(std::string_view value) {
  // The length check keeps a lone quote from serving as both its opening and closing mark.
  if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') ||
                            (value.front() == '\'' && value.back() == '\''))) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

ProfileFile ProfileFile::Load(const std::filesystem::path& path) {
  const std::optional<std::string> contents = ReadFileBytes(path);
  return contents ? Parse(*contents) : ProfileFile{};
}

ProfileFile ProfileFile::Parse(std::string_view contents) {
  ProfileFile profile;
  std::string section;
  while (!contents.empty()) {
    std::size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    // Without a line feed `end` is npos, and npos + 1 would wrap to 0, remove nothing and loop
    // forever.
    contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
    line = TrimBlanks(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      std::size_t close = line.find(']');
      // For "[abc]" `close` is 4, so the name takes 3 bytes; without a ']' it takes the rest of
      // the line.
      section = std::string(TrimBlanks(
          line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
      continue;
    }
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    // Only the first '=' separates, so "a=b=c" stores the value "b=c". Entries before any header
    // get an empty section name.
    profile.entries_.push_back({section, std::string(TrimBlanks(line.substr(0, equals))),
                                std::string(Unquote(TrimBlanks(line.substr(equals + 1))))});
  }
  return profile;
}

std::string ProfileFile::GetString(std::string_view sectionUtf8, std::string_view keyUtf8,
                                   std::string_view defaultCp932, std::size_t bufferSize) const {
  // Zero must leave here, because bufferSize - 1 below would wrap to a huge width.
  if (bufferSize == 0) return {};
  const std::string section = Utf8ToCp932Lossy(sectionUtf8);
  const std::string key = Utf8ToCp932Lossy(keyUtf8);
  std::string_view value = TrimBlanks(defaultCp932);
  // The first occurrence wins, as with the Windows reader.
  for (const Entry& entry : entries_) {
    if (SameName(entry.section, section) && SameName(entry.key, key)) {
      value = entry.value;
      break;
    }
  }
  return std::string(CutToByteWidth(value, bufferSize - 1));
}

}  // namespace velmor
