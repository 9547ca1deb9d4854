/*
 * Looks up the settings file by name in the table folder and loads it, treating an absent file
 * like an empty one.
 */
#include "common/velmor_ini.h"

#include "common/file_lookup.h"

namespace velmor {

std::optional<std::filesystem::path> FindVelmorIni(const std::filesystem::path& tableFolder) {
  return FindFileNoCase(tableFolder, "velmor.ini");
}

ProfileFile LoadVelmorIni(const std::filesystem::path& tableFolder) {
  const std::optional<std::filesystem::path> ini = FindVelmorIni(tableFolder);
  return ini ? ProfileFile::Load(*ini) : ProfileFile{};
}

}  // namespace velmor
