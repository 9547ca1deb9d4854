// Where a sheet's image lies below a data folder, and how a folder is
// written into a row of the sheet-name list (the import and the regional
// merge both record folders this way).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

// The image of a sheet below a data folder: folder / first four characters of
// the file name / file name + ".tif", names matched without regard to case.
// nullopt when it is not there, or when the file name (CP932, outside input)
// is not a plain file name, so that no other path can be made from it.
std::optional<std::filesystem::path> FindSheetImageBelow(const std::filesystem::path& folder,
                                                         std::string_view fileNameCp932);

// The folder as kanri2ktn.csv keeps it: CP932 with a trailing "/". nullopt
// when the file could not hold it (a comma or line break, a character
// outside CP932).
std::optional<std::string> RecordableFolderText(const std::filesystem::path& folder);

// A recorded folder (CP932) as a path; nullopt when it does not decode.
std::optional<std::filesystem::path> RecordedFolderPath(std::string_view folderCp932);

}  // namespace velmor
