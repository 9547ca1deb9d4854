// The sample installation's 1:25,000 data folder of new-frame and
// old-frame sheets (region 5339), with its sheets placed and decoded as the
// seamless map places them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "common/map_kind.h"
#include "platform/scripted_prompter.h"
#include "tests/support/sample_copy.h"
#include "viewer/display/layer_colours.h"
#include "viewer/seamless/sheet_directory.h"
#include "viewer/seamless/sheet_image_cache.h"
#include "viewer/seamless/sheet_placement.h"

namespace velmor {

// Sets up paths, catalogues, directory and palette from the sample copy before a test body runs,
// then hands out placed and decoded sheets on request. Place looks a sheet up in the directory and
// Image decodes the file that the placed sheet names; both keep their results, so repeated calls
// in one test return the same object. The returned pointers belong to the fixture and must not
// outlive the test.
class SeamlessSampleTest : public ::testing::Test {
 protected:
  SeamlessSampleTest() {
    const std::filesystem::path& root = testing::SampleCopyRoot();
    // The folder strings carry a trailing slash because the next path is made by plain appending,
    // as in tbl/ below.
    paths_.programFolder = (root / "program").string() + "/";
    paths_.tableFolder = paths_.programFolder + "tbl/";
    paths_.dataFolders = {(root / "data25000_new").string() + "/",
                          (root / "data50000").string() + "/",
                          (root / "data200000").string() + "/"};
    paths_.mapKind = kMapKind25000;
    paths_.currentDataFolder = paths_.dataFolders[0];
    // The paths must be filled in before this point, since the catalogues and then the directory
    // are built from them.
    catalogues_.Discover(paths_);
    catalogues_.LoadDataFolderCatalogue(paths_);
    SelectionSession session = Session();
    directory_ = SheetDirectory::Build(session, kMapKind25000);
    LoadDefaultColours(paths_.tableFolder, colours_);
    palette_ = ToArgb32(BuildMapPalette(colours_, kMapKind25000, 0));
  }

  // A derived fixture may call this in a member initialiser, because this base constructor has
  // already finished by then.
  SelectionSession Session() { return {paths_, catalogues_, sheet_, memory_, prompter_}; }

  // The listed sheet of that file name, placed (nullptr when it is not listed).
  const PlacedSheet* Place(const std::string& fileName) {
    if (const auto it = placed_.find(fileName); it != placed_.end()) return it->second.get();
    for (std::size_t i = 0; i < directory_.size(); ++i) {
      if (directory_.entry(i).candidate.fileName != fileName) continue;
      SelectionSession session = Session();
      std::optional<PlacedSheet> p = PlaceSheet(session, kMapKind25000, directory_, i);
      // A failed placement is not remembered, so the next call for the name searches and tries
      // again.
      if (!p) return nullptr;
      return (placed_[fileName] = std::make_unique<PlacedSheet>(std::move(*p))).get();
    }
    return nullptr;
  }

  // The decoded image of a placed sheet (nullptr without one).
  const DecodedSheet* Image(const PlacedSheet& sheet) {
    if (const auto it = images_.find(sheet.key); it != images_.end()) return it->second.get();
    if (sheet.state.imagePath.empty()) return nullptr;
    std::optional<DecodedSheet> decoded = DecodeSheetImage(sheet.state.imagePath);
    if (!decoded) return nullptr;
    return (images_[sheet.key] = std::make_unique<DecodedSheet>(std::move(*decoded))).get();
  }

  AppPaths paths_;
  ViewerCatalogues catalogues_;
  SheetState sheet_;
  SelectionMemory memory_;
  ScriptedPrompter prompter_;
  SheetDirectory directory_;
  LayerColours colours_;
  Argb32Palette palette_{};
  // Held through unique_ptr and never erased here, so pointers handed out earlier survive later
  // insertions.
  std::map<std::string, std::unique_ptr<PlacedSheet>> placed_;
  std::map<SheetKey, std::unique_ptr<DecodedSheet>> images_;
};

}  // namespace velmor
