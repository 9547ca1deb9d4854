// Finding files whose names differ only in ASCII case (data discs carry
// KANRI2K.CSV as well as kanri2k.csv).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace velmor {

// The entry of `folder` named `name` without regard to ASCII case; an exact
// match is preferred. nullopt when there is none or the folder is unreadable.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name);

// Resolves a relative path one component at a time without regard to case
// ("0001/A.TIF" finds "0001/a.tif"); nullopt when a component is missing.
std::optional<std::filesystem::path> FindPathNoCase(const std::filesystem::path& base,
                                                    const std::filesystem::path& relative);

}  // namespace velmor
