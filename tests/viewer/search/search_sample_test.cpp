// The search over the sample installation's three data folders, and opening
// what it finds through the selection dialogs' OK flow.
#include <gtest/gtest.h>

#include "common/cp932.h"
#include "common/map_kind.h"
#include "platform/scripted_prompter.h"
#include "tests/support/sample_copy.h"
#include "viewer/search/search_open.h"
#include "viewer/search/sheet_search.h"

namespace velmor {
namespace {

// Stands in for the dialogs that ask the user to locate a file or a disc. Both methods note the
// target and return a default LocateAnswer, which the code under test takes as a cancel, so a test
// can check which dialogs were requested and how a refusal is handled.
class CancellingLocate : public LocateDialogs {
 public:
  LocateAnswer AskForFile(const std::string& target) override {
    asked.push_back(target);
    return {};
  }
  LocateAnswer AskForDisc(const std::string& target, const std::string&) override {
    asked.push_back(target);
    return {};
  }
  std::vector<std::string> asked;
};

// Reports each path as an ordinary drive without a volume label, so the results do not depend on
// the drives of the machine that runs the tests.
class LocalDrives : public DriveQueries {
 public:
  bool IsCdRom(const std::filesystem::path&) override { return false; }
  std::string VolumeLabel(const std::filesystem::path&) override { return {}; }
};

class SearchSampleTest : public ::testing::Test {
 protected:
  // Fills paths_ before the catalogues are loaded, because both catalogue calls take their folders
  // from it. A reordering would have them work on empty paths.
  SearchSampleTest() {
    const std::filesystem::path& root = testing::SampleCopyRoot();
    paths_.programFolder = (root / "program").string() + "/";
    paths_.tableFolder = paths_.programFolder + "tbl/";
    // The order follows the map kinds: the folder of a kind sits at index kind - 1, which the open
    // test relies on when it checks currentDataFolder. Folder strings end in a slash because names
    // are appended to them directly, as with "tbl/" above.
    paths_.dataFolders = {(root / "data25000_new").string() + "/",
                          (root / "data50000").string() + "/",
                          (root / "data200000").string() + "/"};
    paths_.mapKind = kMapKind25000;
    paths_.currentDataFolder = paths_.dataFolders[0];
    catalogues_.Discover(paths_);
    catalogues_.LoadDataFolderCatalogue(paths_);
  }

  // The session works on the fixture's own members, so a confirmed sheet shows up in paths_,
  // sheet_ and memory_, where the tests look for it afterwards.
  SelectionSession Session() { return {paths_, catalogues_, sheet_, memory_, prompter_}; }

  // The first match of a query.
  const SearchEntry* First(const SearchIndex& index, const char* query) {
    // The returned pointer refers into index.entries, so the index has to outlive it and must not
    // grow meanwhile. A query without matches gives null, which callers rule out before they use
    // the entry.
    const SearchResult result = FindSheets(index, ParseSearchQuery(query));
    return result.matches.empty() ? nullptr : &index.entries[result.matches.front().entry];
  }

  AppPaths paths_;
  ViewerCatalogues catalogues_;
  SheetState sheet_;
  SelectionMemory memory_;
  ScriptedPrompter prompter_;
};

TEST_F(SearchSampleTest, FindsSheetsOfEveryKind) {
  SelectionSession session = Session();
  const SearchIndex index = BuildSearchIndex(session);
  // The streamed front() is evaluated only when the expectation fails, that is when notes has at
  // least one element, so it is not reached on an empty list.
  EXPECT_TRUE(index.notes.empty()) << index.notes.front();
  EXPECT_TRUE(prompter_.records().empty());  // building shows nothing
  struct Case {
    const char* query;
    int kind;
    const char* fileName;
  };
  // One query per way of finding a sheet: part of a name, then codes from each of the three
  // scales. The four digits "5338" also fit as a prefix of longer codes, and the case expects the
  // 1:200,000 sheet to come first.
  const Case cases[] = {
      {"西部", kMapKind25000, "533945"},
      {"533926", kMapKind25000, "533926"},
      {"523966", kMapKind50000, "523966"},
      {"5338", kMapKind200000, "5338"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const SearchEntry* e = First(index, c.query);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->mapKind, c.kind);
    EXPECT_EQ(e->candidate.fileName, c.fileName);
  }
  EXPECT_EQ(paths_.mapKind, kMapKind25000);  // nothing of the viewer changed
}

TEST_F(SearchSampleTest, OpensThroughTheSelectionFlow) {
  // All cases share one session, so each starts from the state the one before left behind. The
  // checks after the loop describe the last case, so 533945 has to stay at the end of the table.
  SelectionSession session = Session();
  const SearchIndex index = BuildSearchIndex(session);
  CancellingLocate locate;
  LocalDrives drives;
  struct Case {
    const char* query;
    ConfirmOutcome outcome;
    std::vector<std::string> messages;
    std::vector<std::string> asked;  // locate dialogs shown
    int kindAfter;
  };
  // The map kind and data folder switch to those of the searched sheet even when the confirm ends
  // with kStayOpen: the 523966 case gets a message, asks for no file, and still leaves the
  // 1:50,000 kind set.
  const Case cases[] = {
      // Image missing: FileCheck1 asks for it; cancelled, the choice stays open.
      {"533926", ConfirmOutcome::kStayOpen, {}, {"533926.tif"}, kMapKind25000},
      {"523966",
       ConfirmOutcome::kStayOpen,
       {"この図葉は、地図データが有りません。"},
       {},
       kMapKind50000},
      {"533945", ConfirmOutcome::kCloseWithOk, {}, {}, kMapKind25000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    // Both recorders are compared as whole lists below, so what the previous case left in them has
    // to go first.
    prompter_.Clear();
    locate.asked.clear();
    const SearchEntry* e = First(index, c.query);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(ConfirmSearchedSheet(session, *e, ConfirmServices{locate, drives}), c.outcome);
    EXPECT_EQ(prompter_.Texts(), c.messages);
    EXPECT_EQ(locate.asked, c.asked);
    EXPECT_EQ(paths_.mapKind, c.kindAfter);
    EXPECT_EQ(paths_.currentDataFolder, paths_.dataFolders[c.kindAfter - 1]);
  }
  EXPECT_EQ(sheet_.fileName, "533945");
  // The dialog would open on the sheet's region, with it chosen.
  ASSERT_GE(memory_.selection.chosenIndex, 0);
  EXPECT_EQ(memory_.candidates.entries[memory_.selection.chosenIndex].fileName, "533945");
}

TEST_F(SearchSampleTest, PlacesAPositionOnTheOpenedSheet) {
  SelectionSession session = Session();
  const SearchIndex index = BuildSearchIndex(session);
  const SearchEntry* e = First(index, "533945");
  ASSERT_NE(e, nullptr);
  CancellingLocate locate;
  LocalDrives drives;
  // Opening the sheet fills sheet_.frame, which the rest of the test measures against. Without a
  // successful confirm there would be no frame to place points on.
  ASSERT_EQ(ConfirmSearchedSheet(session, *e, ConfirmServices{locate, drives}),
            ConfirmOutcome::kCloseWithOk);
  const SheetFrame& f = sheet_.frame;
  struct Case {
    double s, u;  // fractions of the frame from the west and north edges
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{0.5, 0.5}}) {
    // The fraction u runs down from the north edge while t in SheetFractionToImage runs up from
    // the south edge, hence 1.0 - c.u below. For u = 0 the latitude is f.north and t is 1.
    const GeoSeconds tokyo{.longitude = f.west + c.s * f.lonSpan,
                           .latitude = f.north - c.u * f.latSpan};
    const auto pixel = ImagePointOf(sheet_, tokyo);
    ASSERT_TRUE(pixel);
    const ImagePoint expected = SheetFractionToImage(f, {.s = c.s, .t = 1.0 - c.u});
    EXPECT_NEAR(pixel->x, expected.x, 1e-6);
    EXPECT_NEAR(pixel->y, expected.y, 1e-6);
  }
  // The north-west corner of the frame has to land on cornerPx[0], which ties the result to a
  // measured corner and not just to SheetFractionToImage.
  EXPECT_NEAR(ImagePointOf(sheet_, {.longitude = f.west, .latitude = f.north})->x, f.cornerPx[0].x,
              1e-6);
  // A state without an opened sheet yields no point at all, so callers have to test the result
  // before using it.
  EXPECT_FALSE(ImagePointOf(SheetState{}, {}));
}

}  // namespace
}  // namespace velmor
