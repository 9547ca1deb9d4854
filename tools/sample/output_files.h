// Writing the sample's files: raw bytes, UTF-8 texts stored as CP932, and
// the modification dates the viewer compares with the catalogues.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/sample/sheet_catalogue.h"

namespace velmor::sample {

// Throws std::runtime_error with the path when the file cannot be written.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// Converts the UTF-8 text to CP932; throws when a character has no CP932 form.
std::string ToCp932(std::string_view utf8);
void WriteCp932(const std::filesystem::path& path, std::string_view utf8);

// Noon (local time) of the date, so that the date read back in any time
// zone near Japan's is the same day. Not for worker threads: mktime sets up
// the time zone.
std::time_t LocalNoon(const CivilDate& date);
// Sets the last-write time of the file.
void SetModificationTime(const std::filesystem::path& path, std::time_t time);
void SetModificationDate(const std::filesystem::path& path, const CivilDate& date);

}  // namespace velmor::sample
