// Atomic replacement of a file: the new contents go to a temporary file in the
// same folder, which is fsynced, closed and renamed over the old file; then
// the folder is fsynced. After any failure the old file is left untouched.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace velmor {

// Returns an empty error code on success.
std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace velmor
