// The comparison of an image file's date with the file-creation date of its
// management record.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prompter.h"

namespace velmor {

// The last-write time of `path` in local time, as an era date ("H20.8.16");
// nullopt when the file's time cannot be read.
std::optional<std::string> ImageFileEraDate(const std::filesystem::path& path);

// Shows the information that the image's date differs from
// `fileCreationDate` (an era date); true when it was shown. A record without
// a date has nothing to compare and shows nothing.
bool CheckImageDate(const std::filesystem::path& imagePath, std::string_view fileCreationDate,
                    Prompter& prompter);

}  // namespace velmor
