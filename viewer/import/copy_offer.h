// The offers to copy newly imported map images into the image copy folder:
// for all of them once the import has ended, and for one sheet when it is
// opened. Both run on the user-interface thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/sheet_name_list.h"
#include "platform/prompter.h"
#include "viewer/import/copy_drives.h"
#include "viewer/import/image_copy.h"
#include "viewer/model/app_paths.h"

namespace velmor {

struct ImageCopySession {
  AppPaths& paths;  // the 1:25,000 copy folder; SetUp may change it
  CKanri2ktn& sheetNames;
  CopyDrives& drives;
  Prompter& prompter;
  std::function<void()> openEnvironment;  // the environment dialog SetUp
  FileCopier copier = CopyFileNoOverwrite;

  // A copy into the current copy folder.
  CopyJob Job();
};

struct NewImages {
  std::string names;  // CP932: the sheet names, each followed by "\n"
  std::vector<std::size_t> rows;
};

// The imported rows shown (display flag 1) whose image lies below the import
// folder (folder / first four characters / file name + ".tif"); each records
// that image's folder. Every row's mark is cleared: the question that
// follows stands for all of them.
NewImages FindNewImages(CKanri2ktn& sheetNames, const std::filesystem::path& importFolder);

// After an import: finds the new images and asks whether to copy them (with
// SetUp when there is no copy folder yet). The rows to copy; empty when
// nothing is to be copied.
std::vector<std::size_t> ChooseImagesToCopy(ImageCopySession& session,
                                            const std::filesystem::path& importFolder);

// The offer when the sheet of row `row` is opened. True when the opening may
// go on; false when the user went to SetUp to choose a copy folder (the row
// stays marked, so the offer comes again at the next attempt).
bool OfferImageCopy(ImageCopySession& session, std::size_t row);

}  // namespace velmor
