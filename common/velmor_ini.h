// Where velmor.ini is: the settings file of the table folder, its name
// matched without regard to case (a copied table folder may hold VELMOR.INI).
// Every reader of velmor.ini goes through here.
#pragma once

#include <filesystem>
#include <optional>

#include "common/profile_file.h"

namespace velmor {

// The velmor.ini entry of `tableFolder`; nullopt when it has none.
std::optional<std::filesystem::path> FindVelmorIni(const std::filesystem::path& tableFolder);

// The velmor.ini of `tableFolder`; an empty profile (every key gives its
// default) when there is none or it cannot be read.
ProfileFile LoadVelmorIni(const std::filesystem::path& tableFolder);

}  // namespace velmor
