/*
 * Finds the image file of a candidate sheet by trying a fixed sequence of places and stopping at
 * the first openable file. SearchCandidateImage sets the sequence from the map kind, the
 * replacement mode and the record source, and the helpers look either directly in a folder or in
 * its four-digit region subfolders. Their lookups end in FindImageFile, which turns a CP932 name
 * into a path on disk. FindCandidateImage copies the outcome into a SheetState.
 */
#include "viewer/opening/image_search.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "catalogue/kanri_text.h"
#include "common/cp932.h"
#include "common/file_lookup.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Folder codes in the order they are tried: the region shown in the dialog,
// then the four corners' regions.
constexpr std::array<int, 5> kFolderCodeOrder{4, 0, 1, 2, 3};

// Opening the file as well as testing its type rules out an image that exists but cannot be read,
// so the search moves on to the next place.
bool IsOpenableFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in);
}

// Pads with zeros to the folder's name on disk: 533 becomes "0533". The buffer has room for any
// 32-bit value, sign included.
std::string FolderCodeText(std::int32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", static_cast<int>(code));
  return text;
}

struct Names {
  std::string name;  // CP932
  std::int16_t nameUsed;
};

// The order is the preference within one folder, and the number beside each name ends up in
// imageNameUsed.
std::vector<Names> NamesOf(const SheetCandidate& candidate) {
  return {{candidate.fileName, 1}, {candidate.altFileName, 2}};
}

std::optional<FoundImage> Found(const fs::path& path, std::string fileName, std::int16_t status,
                                std::int16_t nameUsed) {
  return FoundImage{path, std::move(fileName), status, nameUsed};
}

// Step through the folder codes in one base folder: "NNNN/name.tif".
std::optional<FoundImage> SearchRegionFolders(const fs::path& base, const SheetCandidate& candidate,
                                              std::int16_t status) {
  for (int i : kFolderCodeOrder) {
    const std::int32_t code = candidate.folderCodes[static_cast<std::size_t>(i)];
    // Codes outside this range cannot give a four-digit folder name and are skipped.
    if (code < 0 || code > 9999) continue;
    const std::string folder = FolderCodeText(code);
    const std::optional<fs::path> sub = FindFileNoCase(base, folder);
    if (!sub) continue;
    // Both names are tried before the next folder, so altFileName in an earlier folder wins over
    // fileName in a later one.
    for (const Names& n : NamesOf(candidate)) {
      if (std::optional<fs::path> path = FindImageFile(*sub, n.name)) {
        // The reported name is built from the code and the name searched for, so its letter case
        // may differ from the path on disk.
        return Found(*path, folder + "/" + n.name + ".tif", status, n.nameUsed);
      }
    }
  }
  return std::nullopt;
}

std::optional<FoundImage> SearchDirectly(const fs::path& base, const SheetCandidate& candidate,
                                         std::int16_t status) {
  for (const Names& n : NamesOf(candidate)) {
    if (std::optional<fs::path> path = FindImageFile(base, n.name)) {
      return Found(*path, n.name + ".tif", status, n.nameUsed);
    }
  }
  return std::nullopt;
}

std::optional<FoundImage> SearchDataFolder(const AppPaths& paths, int mapKind,
                                           const SheetCandidate& candidate) {
  if (paths.currentDataFolder.empty()) return std::nullopt;
  const fs::path data = paths.currentDataFolder;
  // Images of the 1:200,000 kind are looked for in the data folder itself, those of the other
  // kinds only in its region subfolders.
  if (mapKind == kMapKind200000) return SearchDirectly(data, candidate, 1);
  return SearchRegionFolders(data, candidate, 1);
}

}  // namespace

std::string MapKindText(int mapKind) {
  switch (mapKind) {
    case kMapKind50000:
      return "50000";
    case kMapKind200000:
      return "200000";
    default:
      return "25000";
  }
}

std::optional<fs::path> FindImageFile(const fs::path& folder, const std::string& fileNameCp932) {
  // This check must come before the name is joined to a folder, since it keeps a name with
  // separators or ".." from leading out of that folder.
  if (!IsPlainFileName(fileNameCp932) || folder.empty()) return std::nullopt;
  const std::optional<std::string> name = Cp932ToUtf8(fileNameCp932);
  if (!name) return std::nullopt;
  std::optional<fs::path> path = FindFileNoCase(folder, *name + ".tif");
  if (!path || !IsOpenableFile(*path)) return std::nullopt;
  return path;
}

std::optional<fs::path> FindReplacementImage25000(const AppPaths& paths,
                                                  const SheetCandidate& candidate) {
  const ReplacementPaths& r = paths.replacement[kMapKind25000 - 1];
  // The file serves only to give its parent folder; the old frame counts only when no new frame is
  // set.
  const fs::path file = r.newFrame.empty() ? r.oldFrame : r.newFrame;
  if (file.empty() || !IsPlainFileName(candidate.fileName) || candidate.fileName.size() < 4) {
    return std::nullopt;
  }
  // The first four bytes name the subfolder: fileName "53394511" is looked up as
  // "5339/53394511.tif" beside the frame file. A shorter name was turned away above, and a cut
  // that does not convert from CP932 ends the search.
  const std::optional<std::string> region = Cp932ToUtf8(candidate.fileName.substr(0, 4));
  if (!region || !IsPlainFileName(*region)) return std::nullopt;
  const std::optional<fs::path> folder = FindFileNoCase(file.parent_path(), *region);
  if (!folder) return std::nullopt;
  return FindImageFile(*folder, candidate.fileName);
}

std::optional<FoundImage> SearchCandidateImage(const AppPaths& paths, const CKanri2ktn& sheetNames,
                                               int mapKind, const SheetCandidate& candidate) {
  // Must stay ahead of the array accesses below, which use mapKind - 1 as index.
  if (!IsValidMapKind(mapKind)) return std::nullopt;
  const bool replacementMode = paths.replacementMode[static_cast<std::size_t>(mapKind - 1)];
  // This branch is final: when the replacement folder lacks the image, neither the copy folder nor
  // the data folder is tried.
  if (replacementMode && mapKind == kMapKind25000) {
    // Where the OK action takes the image from, so that a frame is crossed
    // exactly when OK will not find its image.
    const std::optional<fs::path> path = FindReplacementImage25000(paths, candidate);
    if (!path) return std::nullopt;
    return Found(*path, candidate.fileName + ".tif", 2, 1);
  }
  if (!replacementMode) {
    const int row =
        sheetNames.FindRow(candidate.altFileName, candidate.nameKey1, candidate.nameKey2);
    if (row >= 0) {
      const KANRI2KTN& entry = sheetNames.RowAt(static_cast<std::size_t>(row));
      // The list holds 1:25,000 rows; a row of another kind never names this sheet's image.
      const std::string kind = entry.mapKindText.empty() ? "25000" : entry.mapKindText;
      const std::optional<std::string> folder = Cp932ToUtf8(entry.recordedFolder);
      if (kind == MapKindText(mapKind) && folder && !folder->empty()) {
        // A miss here is not an answer yet; the search goes on to the copy and data folders.
        if (std::optional<fs::path> path = FindImageFile(*folder, candidate.fileName)) {
          return Found(*path, candidate.fileName + ".tif", 1, 1);
        }
      }
    }
  }
  // The copy folder takes precedence over the data folder for these records, first directly and
  // then through the region subfolders.
  if (candidate.recordSource == 2) {
    const std::string& copyFolder = paths.copyFolders[static_cast<std::size_t>(mapKind - 1)];
    if (!copyFolder.empty()) {
      if (auto found = SearchDirectly(copyFolder, candidate, 2)) return found;
      if (auto found = SearchRegionFolders(copyFolder, candidate, 2)) return found;
    }
  }
  return SearchDataFolder(paths, mapKind, candidate);
}

bool FindCandidateImage(const SelectionSession& session, int mapKind,
                        const SheetCandidate& candidate, SheetState* out) {
  const std::optional<FoundImage> found = SearchCandidateImage(
      session.paths, session.catalogues.program().sheetNames, mapKind, candidate);
  if (out != nullptr) {
    if (found) {
      out->imagePath = found->path.string();
      out->imageFileName = found->fileName;
      out->imageStatus = found->imageStatus;
      out->imageNameUsed = found->imageNameUsed;
    } else {
      // imageStatus and imageNameUsed keep their earlier values here, so they mean something only
      // while imagePath is not empty.
      out->imagePath.clear();
      out->imageFileName.clear();
    }
  }
  return found.has_value();
}

}  // namespace velmor
