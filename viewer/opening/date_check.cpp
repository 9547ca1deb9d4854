/*
 * Turns an image file's last-write time into an era date and compares it as text with the date in
 * the management record, informing the user of a difference.
 */
#include "viewer/opening/date_check.h"

#include <sys/stat.h>

#include <ctime>

#include "catalogue/kanri_text.h"
#include "common/sjis_text.h"
#include "viewer/opening/opening_messages.h"

namespace velmor {

std::optional<std::string> ImageFileEraDate(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  std::tm local{};
  const std::time_t seconds = info.st_mtime;
  if (::localtime_r(&seconds, &local) == nullptr) return std::nullopt;
  // tm_year counts from 1900 and tm_mon from 0, so 16 August 2008 arrives as 108 and 7 and is
  // passed on as 2008 and 8.
  return FormatEraDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool CheckImageDate(const std::filesystem::path& imagePath, std::string_view fileCreationDate,
                    Prompter& prompter) {
  const std::string_view recorded = TrimBlanks(fileCreationDate);
  if (recorded.empty()) return false;
  const std::optional<std::string> imageDate = ImageFileEraDate(imagePath);
  // A file time that cannot be read is treated like a match: no message and false.
  if (!imageDate || *imageDate == recorded) return false;
  prompter.ShowMessage(opening_text::kDateMismatch, MessageIcon::kInformation);
  return true;
}

}  // namespace velmor
