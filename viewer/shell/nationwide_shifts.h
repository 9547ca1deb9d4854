// The nationwide conversion values of velmor.ini (section 全国変換値): one
// latitude and one longitude shift per map kind, in seconds of arc.
#pragma once

#include <array>
#include <filesystem>

#include "common/profile_file.h"
#include "viewer/shell/app_paths.h"

namespace velmor {

std::array<NationwideShift, kMapKindCount> ReadNationwideShifts(const ProfileFile& velmorIni);

}  // namespace velmor
