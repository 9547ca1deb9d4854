#include "common/file_lookup.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace velmor {
namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name) {
  std::error_code ec;
  const std::filesystem::path exact = folder / std::string(name);
  if (std::filesystem::exists(exact, ec)) return exact;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec) return std::nullopt;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return std::nullopt;
    const std::string entryName = it->path().filename().string();
    if (EqualsNoCase(entryName, name)) return folder / entryName;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> FindPathNoCase(const std::filesystem::path& base,
                                                    const std::filesystem::path& relative) {
  std::filesystem::path current = base;
  for (const std::filesystem::path& part : relative) {
    if (part.empty() || part == ".") continue;
    std::optional<std::filesystem::path> next = FindFileNoCase(current, part.string());
    if (!next) return std::nullopt;
    current = *next;
  }
  return current;
}

}  // namespace velmor
