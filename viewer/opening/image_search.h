// Where the image file of a sheet offered in a selection dialog lies: the
// folder recorded for the sheet, the data folder and its region subfolders,
// or, for sheets of a replacement management file, the image copy folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "catalogue/sheet_name_list.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/candidate_list.h"
#include "viewer/model/selection_session.h"
#include "viewer/model/sheet_state.h"

namespace velmor {

struct FoundImage {
  std::filesystem::path path;      // as it exists on disk
  std::string fileName;            // CP932: "name.tif" or "NNNN/name.tif", as searched
  std::int16_t imageStatus = 0;    // 1 data or recorded folder, 2 copy folder
  std::int16_t imageNameUsed = 0;  // 1 fileName, 2 altFileName
};

// The image of `candidate` (map kind 1, 2 or 3). A file name that is not a
// plain name (empty, holding "/", "\" or "..") is never made into a path.
// Names are matched without regard to case. In the replacement mode of the
// 1:25,000 kind this is FindReplacementImage25000 (imageStatus 2).
std::optional<FoundImage> SearchCandidateImage(const AppPaths& paths, const CKanri2ktn& sheetNames,
                                               int mapKind, const SheetCandidate& candidate);

// The image of a 1:25,000 sheet in the replacement mode: in the folder of
// the replacement new-frame file (else the old-frame file), in the subfolder
// named by the first four characters of fileName.
std::optional<std::filesystem::path> FindReplacementImage25000(const AppPaths& paths,
                                                               const SheetCandidate& candidate);

// The same search writing its outcome into `out`: imagePath, imageFileName,
// imageStatus and imageNameUsed when found; imagePath and imageFileName
// emptied when not. `out` may be null (only the answer is wanted).
bool FindCandidateImage(const SelectionSession& session, int mapKind,
                        const SheetCandidate& candidate, SheetState* out);

// "name.tif" in `folder` when it is a regular file there (case ignored).
std::optional<std::filesystem::path> FindImageFile(const std::filesystem::path& folder,
                                                   const std::string& fileNameCp932);

// The kind's text in the sheet-name list: "25000", "50000" or "200000".
std::string MapKindText(int mapKind);

}  // namespace velmor
