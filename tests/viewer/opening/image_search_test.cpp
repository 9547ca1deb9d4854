/*
 * These tests fix the order in which the image search looks through folders and names, using small
 * trees of placeholder files. A candidate and a set of paths go in, and the first match comes back
 * with its real path, a name for the sheet, a status for where it was found and the number of the
 * name that matched. Several tests add files step by step and search again, so the order of the
 * steps carries the meaning. The last test covers FindCandidateImage, which writes the same result
 * into a SheetState.
 */
#include "viewer/opening/image_search.h"

#include <gtest/gtest.h>

#include "tests/viewer/opening/opening_sample.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using opening_test::FreshFolder;
using opening_test::WriteFile;

// recordSource defaults to 1, a record of the data folder; tests of replacement records pass 2.
SheetCandidate Entry(std::string fileName, std::string altFileName, std::int16_t recordSource = 1) {
  SheetCandidate c;
  c.fileName = std::move(fileName);
  c.altFileName = std::move(altFileName);
  c.recordSource = recordSource;
  c.folderCodes = {5339, 5340, 5439, 5440, 5338};  // four corners, then the region shown
  return c;
}

AppPaths PathsWith(const fs::path& data, const fs::path& copy = {}, int kind = kMapKind25000) {
  AppPaths paths;
  paths.mapKind = static_cast<std::int16_t>(kind);
  paths.currentDataFolder = data.string() + "/";
  // The copy folders are indexed by map kind minus one. An empty copy must stay an empty string,
  // because adding the slash to it would give "/", the root of the file system.
  paths.copyFolders[static_cast<std::size_t>(kind - 1)] = copy.empty() ? "" : copy.string() + "/";
  return paths;
}

// The codes from Entry are tried as 5338, 5339, 5340, 5439, 5440, and both names are tried in one
// folder before the next. With a.tif in 5338 and 533901a.tif in 5339, the first folder already
// matches on the second name, so the result is 5338/a.tif with nameUsed 2.
TEST(ImageSearch, FolderCodesRegionFirstThenCornersAndFileNameBeforeAltFileName) {
  struct Case {
    std::vector<const char*> files;  // under the data folder
    const char* expected;            // imageFileName; nullptr: not found
    int nameUsed;
  } cases[] = {
      {{"5339/533901a.tif", "5338/533901a.tif"}, "5338/533901a.tif", 1},  // region shown first
      {{"5440/533901a.tif", "5340/533901a.tif"}, "5340/533901a.tif", 1},  // then corners in order
      {{"5338/a.tif", "5339/533901a.tif"}, "5338/a.tif", 2},  // alt name in an earlier folder wins
      {{"5338/a.tif", "5338/533901a.tif"}, "5338/533901a.tif", 1},  // fileName first in a folder
      {{"5339/533901A.TIF"}, "5339/533901a.tif", 1},                // case ignored
      {{"533901a.tif", "9999/533901a.tif"}, nullptr, 0},  // not directly, not other regions
  };
  for (const Case& c : cases) {
    // The folder is set up anew for each case, since a file left from an earlier one could match
    // first.
    const fs::path data = FreshFolder("search-order");
    for (const char* f : c.files) WriteFile(data / f);
    const std::optional<FoundImage> found =
        SearchCandidateImage(PathsWith(data), CKanri2ktn{}, kMapKind25000, Entry("533901a", "a"));
    if (c.expected == nullptr) {
      EXPECT_FALSE(found) << c.files[0];
      continue;
    }
    ASSERT_TRUE(found) << c.expected;
    EXPECT_EQ(found->fileName, c.expected);
    EXPECT_EQ(found->imageStatus, 1);
    EXPECT_EQ(found->imageNameUsed, c.nameUsed);
    // The path has to use the spelling on disk: for 533901A.TIF the lower-case name would not
    // exist on a case-sensitive file system.
    EXPECT_TRUE(fs::exists(found->path));
  }
}

TEST(ImageSearch, Sheets200000LieDirectlyInTheDataFolder) {
  const fs::path data = FreshFolder("search-200000");
  // A copy in a region folder must not count for this scale; the search succeeds only after the
  // file below is added to the data folder itself.
  WriteFile(data / "5339" / "5339.tif");
  const AppPaths paths = PathsWith(data, {}, kMapKind200000);
  EXPECT_FALSE(SearchCandidateImage(paths, {}, kMapKind200000, Entry("5339", "5339")));
  WriteFile(data / "5339.tif");
  const std::optional<FoundImage> found =
      SearchCandidateImage(paths, {}, kMapKind200000, Entry("5339", "5339"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->fileName, "5339.tif");
}

TEST(ImageSearch, ReplacementRecordsLookInTheCopyFolderFirst) {
  const fs::path data = FreshFolder("search-replacement-data");
  const fs::path copy = FreshFolder("search-replacement-copy");
  const AppPaths paths = PathsWith(data, copy);
  const SheetCandidate replaced = Entry("533901", "533901", 2);
  // Files are added from the last place searched to the first and none is removed, so each new
  // result shows that its place comes before the earlier ones: the copy folder itself, then its
  // region folders, then the data folder.
  WriteFile(data / "5339" / "533901.tif");
  std::optional<FoundImage> found = SearchCandidateImage(paths, {}, kMapKind25000, replaced);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->imageStatus, 1);  // last: the data folder
  WriteFile(copy / "5340" / "533901.tif");
  found = SearchCandidateImage(paths, {}, kMapKind25000, replaced);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->fileName, "5340/533901.tif");
  EXPECT_EQ(found->imageStatus, 2);
  WriteFile(copy / "533901.tif");
  found = SearchCandidateImage(paths, {}, kMapKind25000, replaced);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->fileName, "533901.tif");
  EXPECT_EQ(found->imageStatus, 2);
  // A record of the data folder never looks in the copy folder.
  found = SearchCandidateImage(paths, {}, kMapKind25000, Entry("533901", "533901", 1));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->fileName, "5339/533901.tif");
}

TEST(ImageSearch, RecordedFolderOfTheSheetNameRowComesFirstOutsideReplacementMode) {
  const fs::path data = FreshFolder("search-recorded-data");
  const fs::path elsewhere = FreshFolder("search-recorded-elsewhere");
  // Both places hold the image, so the result shows which of them is tried first.
  WriteFile(data / "5339" / "533934.tif");
  WriteFile(elsewhere / "533934.tif");
  CKanri2ktn names;
  KANRI2KTN row;
  row.fileName = "533934";
  row.recordedFolder = elsewhere.string() + "/";
  // Ties the row to one scale. The 1:50,000 search below skips the row for this reason and falls
  // back to 5339 under the data folder.
  row.mapKindText = "25000";
  names.Append(row);
  AppPaths paths = PathsWith(data);
  std::optional<FoundImage> found =
      SearchCandidateImage(paths, names, kMapKind25000, Entry("533934", "533934"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path, elsewhere / "533934.tif");
  EXPECT_EQ(found->fileName, "533934.tif");
  // A 1:50,000 sheet of the same code does not take the 1:25,000 image.
  paths.mapKind = kMapKind50000;
  found = SearchCandidateImage(paths, names, kMapKind50000, Entry("533934", "533934"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->fileName, "5339/533934.tif");
  // In the replacement mode neither the recorded folder nor the data folder
  // holds the image OK takes: that lies beside the replacement file.
  paths.replacementMode[0] = true;
  // The candidate is still a record with source 1, so it is the mode that shuts out both folders
  // here, not the record's source.
  EXPECT_FALSE(SearchCandidateImage(paths, names, kMapKind25000, Entry("533934", "533934")));
  const fs::path replacement = FreshFolder("search-recorded-replacement");
  WriteFile(replacement / "kanri2kn.csv", "header\n");
  WriteFile(replacement / "5339" / "533934.tif");
  // The path names the CSV file, but the search starts from the folder that holds it and goes on
  // into the region folders.
  paths.replacement[0].oldFrame = replacement / "kanri2kn.csv";
  found = SearchCandidateImage(paths, names, kMapKind25000, Entry("533934", "533934"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path, replacement / "5339" / "533934.tif");
  EXPECT_EQ(found->imageStatus, 2);
}

TEST(ImageSearch, NamesThatAreNotPlainNeverBecomePaths) {
  const fs::path data = FreshFolder("search-unsafe");
  WriteFile(data / "5339" / "x.tif");
  WriteFile(data / "x.tif");
  WriteFile(data / "5339" / "sub" / "y.tif");
  // The first three names would lead to files created above: from data/5339, "../x" reaches
  // data/x.tif and "sub/y" reaches 5339/sub/y.tif. They fail because of how they are written and
  // not for lack of a file.
  for (const char* name : {"../x", "../5339/x", "sub/y", "sub\\y", "..", ""}) {
    EXPECT_FALSE(SearchCandidateImage(PathsWith(data), {}, kMapKind25000, Entry(name, name)))
        << name;
  }
  CKanri2ktn names;
  KANRI2KTN row;
  row.fileName = "../x";
  // From this folder "../x.tif" would again reach data/x.tif, which covers the recorded folder as
  // a second way from a name to a path.
  row.recordedFolder = (data / "5339").string() + "/";
  names.Append(row);
  EXPECT_FALSE(SearchCandidateImage(PathsWith(data), names, kMapKind25000, Entry("../x", "../x")));
}

TEST(ImageSearch, FindCandidateImageFillsOrEmptiesTheImageFields) {
  opening_test::Session s;
  ASSERT_FALSE(opening_test::SampleRoot().empty());
  s.UseDataFolder(kMapKind25000, opening_test::SampleRoot() / "data25000_upper");
  SheetState sheet;
  // Old values show that a failed search empties the fields, so the sheet cannot keep pointing at
  // an earlier image.
  sheet.imagePath = "old";
  sheet.imageFileName = "old";
  SheetCandidate missing = Entry("539999", "539999");
  EXPECT_FALSE(FindCandidateImage(s.view(), kMapKind25000, missing, &sheet));
  EXPECT_EQ(sheet.imagePath, "");
  EXPECT_EQ(sheet.imageFileName, "");
  SheetCandidate upper = Entry("534030", "534030");
  ASSERT_TRUE(FindCandidateImage(s.view(), kMapKind25000, upper, &sheet));
  // The path has the upper-case spelling on disk, whereas the name below is built from the
  // candidate and a lower-case extension.
  EXPECT_EQ(fs::path(sheet.imagePath).filename(), "534030.TIF");
  EXPECT_EQ(sheet.imageFileName, "5340/534030.tif");
  EXPECT_EQ(sheet.imageStatus, 1);
  EXPECT_EQ(sheet.imageNameUsed, 1);
  // The sheet pointer may be null; the caller then learns only whether an image exists.
  EXPECT_TRUE(FindCandidateImage(s.view(), kMapKind25000, upper, nullptr));
}

}  // namespace
}  // namespace velmor
