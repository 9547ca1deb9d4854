/*
 * Walks a folder tree depth first and returns the folder that holds the first file with the wanted
 * name. Errors never leave the search: an unreadable entry is skipped and an unreadable folder
 * just ends its own listing.
 */
#include "viewer/opening/file_search.h"

#include <algorithm>
#include <system_error>

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Deeper than any real disc layout; a guard against bind-mount cycles.
constexpr int kMaxDepth = 64;

std::optional<fs::path> Search(const fs::path& folder, std::string_view name, int depth) {
  // The root has depth 0, so folders up to 64 levels below it are still listed.
  if (depth > kMaxDepth) return std::nullopt;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
    std::error_code statusError;
    // The status is that of the link itself, so a link to a folder is not a directory here and is
    // never entered.
    const fs::file_status status = it->symlink_status(statusError);
    if (statusError) continue;
    if (fs::is_directory(status)) {
      if (auto hit = Search(it->path(), name, depth + 1)) return hit;
    } else if (SameNameNoCase(it->path().filename().string(), name)) {
      return folder;
    }
  }
  return std::nullopt;
}

}  // namespace

bool SameNameNoCase(std::string_view a, std::string_view b) {
  // Only A to Z are folded: "MAP.TIF" equals "map.tif", while bytes of multi-byte characters must
  // match exactly.
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
         });
}

std::optional<fs::path> SearchFolderTree(const fs::path& root, std::string_view name) {
  if (root.empty()) return std::nullopt;
  return Search(root, name, 0);
}

}  // namespace velmor
