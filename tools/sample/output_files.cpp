/*
 * Writes the sample's files and stamps their dates, reporting failure by exception. Texts pass
 * through ToCp932 into WriteBytes, which also creates the folders; a date is set afterwards, as
 * writing would replace it.
 */
#include "tools/sample/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <stdexcept>

#include "common/cp932.h"

namespace velmor::sample {

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Tested after close, which flushes, so a failed open, write or flush is caught alike.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ToCp932(std::string_view utf8) {
  std::optional<std::string> cp932 = Utf8ToCp932(utf8);
  if (!cp932)
    throw std::runtime_error("text without a CP932 form: " + std::string(utf8.substr(0, 80)));
  return *cp932;
}

void WriteCp932(const std::filesystem::path& path, std::string_view utf8) {
  WriteBytes(path, ToCp932(utf8));
}

std::time_t LocalNoon(const CivilDate& date) {
  std::tm tm{};
  tm.tm_year = date.year - 1900;
  tm.tm_mon = date.month - 1;
  tm.tm_mday = date.day;
  tm.tm_hour = 12;
  // Lets mktime itself decide whether summer time applied on that day.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

void SetModificationTime(const std::filesystem::path& path, std::time_t time) {
  // The first entry is the access time, the second the modification time.
  const timespec times[2] = {{time, 0}, {time, 0}};
  if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
    throw std::runtime_error("cannot set the date of " + path.string());
  }
}

void SetModificationDate(const std::filesystem::path& path, const CivilDate& date) {
  SetModificationTime(path, LocalNoon(date));
}

}  // namespace velmor::sample
