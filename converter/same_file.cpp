/*
 * Compares paths by file identity when both exist and by resolved location when neither does.
 */
#include "converter/same_file.h"

#include <system_error>

namespace velmor {

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a == b) return true;
  std::error_code error;
  const bool aExists = std::filesystem::exists(a, error);
  const bool bExists = std::filesystem::exists(b, error);
  if (aExists && bExists) {
    const bool same = std::filesystem::equivalent(a, b, error);
    return !error && same;
  }
  if (aExists != bExists) return false;
  // With neither file present, equivalent has nothing to compare. weakly_canonical resolves the
  // leading part that exists and normalises the rest, so "out/../a.txt" matches "a.txt" in the
  // same folder.
  const std::filesystem::path canonicalA = std::filesystem::weakly_canonical(a, error);
  if (error) return false;
  const std::filesystem::path canonicalB = std::filesystem::weakly_canonical(b, error);
  return !error && canonicalA == canonicalB;
}

bool PathIsTaken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace velmor
