/*
 * Tests how ReplacementSetup takes a chosen management file, sorts it by its number of separators
 * and its name, and records it with its partner files in the paths of one map kind. The fixture
 * queues the file in a scripted prompter, and choosing writes to the shared paths at once, while
 * the replacement mode changes on Accept. Cancel returns to the state at opening, so the order of
 * opening, choosing and accepting matters. The later tests run Accept on a sample installation and
 * compare the catalogues that result; they are skipped where there is no sample.
 */
#include "viewer/setup/replacement_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "tests/viewer/setup/setup_fixture.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using testing::SampleRoot;
using testing::ScratchFolder;
using testing::SetupRecords;

// Expected when the separator count marks a Tokyo file and the name has no 2K ending, as for
// KANRI.CSV with 51.
constexpr char kTokyoMessage[] =
    "指定されたファイルは、日本測地系の管理ファイル\nとして処理されます。\n\n世界測地系の座標値は、"
    "指定された管理ファイルを\n基準に規定されます。";
// Expected when count and name disagree: OLD2K.CSV ends in 2K, but its 59 separators make it a
// Tokyo file.
constexpr char kTokyoEndingIn2KMessage[] =
    "指定されたファイルは、末尾に「2K」が付きますが、\n項目数によって、日本測地系の管理ファイルとし"
    "て"
    "処理されます。\n\n世界測地系の座標値は、指定された管理ファイルを\n基準に規定されます。";
// Expected for a world file whose name ends in 2K, so that the Tokyo name follows by dropping
// those two characters.
constexpr char kWorldEndingIn2KMessage[] =
    "指定されたファイルは、末尾に「2K」が付くため、\n世界測地系の管理ファイルとして処理されます。\n"
    "\n"
    "「管理ファイルの指定」の横に表示されるのは、\n末尾の「2K」を取り除いた、日本測地系の管理ファイ"
    "ル\n"
    "として処理されるファイルの名前です。\nこの名前のファイルがない場合、世界測地系の座標値\n"
    "のみを表示します。";
// Expected for a world file without the 2K ending, such as NEWDATA.CSV with 72 separators: no
// Tokyo name can be derived, so the world-only marker is set.
constexpr char kWorldOnlyMessage[] =
    "指定されたファイルは、項目数によって、\n世界測地系の管理ファイルとして処理されます。\n\n"
    "対応する日本測地系の管理ファイル名がわかりません。\nそのため、世界測地系の座標値のみを表示しま"
    "す。"
    "\n\n（通常、ファイル名の末尾に「2K」を付くものを\n　世界測地系の管理ファイル、「2K」を取り除い"
    "た\n"
    "　名前のファイルを日本測地系の管理ファイルとして\n　処理します。）";

// A replacement dialog for one kind over a scratch folder; `explained`
// counts the notices shown.
struct ReplacementFixture {
  explicit ReplacementFixture(int kind = kMapKind25000) {
    r.paths.dataFolders = {"/d25/", "/d50/", "/d200/"};
    // The function captures this and is stored in the session, so a fixture has to stay where it
    // was built; a copy would still record into the first one.
    r.session.runImport = [this](const fs::path& folder) {
      imported.push_back(folder.string());
      return true;
    };
    // The parameter hides the member of the same name, hence the explicit this.
    this->kind = kind;
  }
  // Each call builds a new setup from the paths as they are now, so a test must prepare the paths
  // before opening.
  ReplacementSetup Open() { return ReplacementSetup(r.session, kind); }
  // Chooses `file` through the open-file dialog.
  bool Choose(ReplacementSetup& setup, const fs::path& file) {
    // The prompter answers from its queue, so the path has to be there before ChooseFile asks for
    // it.
    r.prompter.QueuePath(file);
    // The callback plays the notice shown ahead of the file dialog; returning true means the user
    // went on to choose a file.
    return setup.ChooseFile([this] {
      ++explained;
      return true;
    });
  }
  // Kinds start at 1 and the array at 0, so kind 3 reads index 2.
  const ReplacementPaths& paths() const { return r.paths.replacement[kind - 1]; }

  ScratchFolder scratch;
  SetupRecords r;
  int kind;
  int explained = 0;
  std::vector<std::string> imported;
};

TEST(ReplacementSetup, OpensWithTheKindsCaptionFolderAndRadios) {
  struct Case {
    int kind;
    bool replacementMode25000;
    bool withImport;
    bool storeAvailable;
    const char* caption;
  };
  // Storing needs three things together: kind 1, no replacement mode and an import function. Rows
  // two and three each remove one of the last two, and rows four and five change the kind.
  for (const Case& c : {
           Case{1, false, true, true, "[ルセナ 25000（地図画像）］の差し替えファイルの指定"},
           Case{1, true, true, false, "[ルセナ 25000（地図画像）］の差し替えファイルの指定"},
           Case{1, false, false, false, "[ルセナ 25000（地図画像）］の差し替えファイルの指定"},
           Case{2, false, true, false, "[ルセナ 50000（地図画像）］の差し替えファイルの指定"},
           Case{3, false, true, false, "[ルセナ 200000（地図画像）］の差し替えファイルの指定"},
       }) {
    ReplacementFixture f(c.kind);
    f.r.paths.replacementMode[0] = c.replacementMode25000;
    // This is the one replacement path set, so in the replacement mode the folder shown is its
    // parent, /rep/, instead of the data folder.
    f.r.paths.replacement[0].newFrame = "/rep/kanri2kw.csv";
    if (!c.withImport) f.r.session.runImport = nullptr;
    ReplacementSetup setup = f.Open();
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(setup.groupCaption(), c.caption);
    EXPECT_EQ(setup.storeAvailable(), c.storeAvailable);
    EXPECT_EQ(setup.storeChosen(), c.storeAvailable);
    // Asking for the store option must have no effect where it is unavailable, so the expected
    // value is the same before and after.
    setup.ChooseStore(true);
    EXPECT_EQ(setup.storeChosen(), c.storeAvailable);
    EXPECT_FALSE(setup.okEnabled());
    const bool inMode = c.kind == 1 && c.replacementMode25000;
    EXPECT_EQ(setup.folderText(), inMode ? "/rep/" : f.r.paths.dataFolders[c.kind - 1]);
  }
}

// Paths are added from the lowest rank to the highest, and the earlier ones stay set. Each
// reopening therefore shows that the new path outranks those before it: tokyo, then world, then
// oldFrame, then sheetNames.
TEST(ReplacementSetup, InTheReplacementModeShowsTheFolderOfTheFirstPathSet) {
  ReplacementFixture f;
  f.r.paths.replacementMode[0] = true;
  ReplacementPaths& p = f.r.paths.replacement[0];
  p.tokyo = "/t/kanri.csv";
  EXPECT_EQ(f.Open().folderText(), "/t/");
  p.world = "/w/kanri2k.csv";
  EXPECT_EQ(f.Open().folderText(), "/w/");
  p.oldFrame = "/n/kanri2kn.csv";
  EXPECT_EQ(f.Open().folderText(), "/n/");
  p.sheetNames = "/s/kanri2kt.csv";
  EXPECT_EQ(f.Open().folderText(), "/s/");
}

TEST(ReplacementSetup, ClosingTheNoticeShowsNoFileDialog) {
  ReplacementFixture f;
  ReplacementSetup setup = f.Open();
  // A false answer from the notice ends the choice before the prompter is asked, which is why its
  // records stay empty.
  EXPECT_FALSE(setup.ChooseFile([] { return false; }));
  EXPECT_TRUE(f.r.prompter.records().empty());
}

// Keeps the file choices it is asked for.
class ChoiceRecorder : public ScriptedPrompter {
 public:
  // Notes the request and then passes it on, so queued paths and the cancel on an empty queue work
  // as in the base class.
  std::optional<fs::path> ChooseFileToOpen(const FileChoice& choice) override {
    choices.push_back(choice);
    return ScriptedPrompter::ChooseFileToOpen(choice);
  }
  std::vector<FileChoice> choices;
};

TEST(ReplacementSetup, TheFileDialogStartsInTheTokyoPathOrTheWorldPathOfAMarker) {
  SetupRecords r;
  ChoiceRecorder prompter;
  // Built by hand because the session of SetupRecords uses its own prompter, while this test needs
  // the recording one.
  SetupSession session{r.paths, r.catalogues, r.sheet, r.memory, prompter, {}};
  ReplacementPaths& p = r.paths.replacement[0];
  p.tokyo = "/t/kanri.csv";
  p.world = "/w/only.csv";
  ReplacementSetup setup(session, kMapKind25000);
  // An empty callback means that no notice is shown; the file dialog still opens, as the two
  // recorded choices prove.
  EXPECT_FALSE(setup.ChooseFile({}));  // cancelled
  p.tokyo.clear();
  // With the marker set the Tokyo path is empty, so the dialog must start from the world path
  // instead.
  p.tokyoWorldOnly = true;
  EXPECT_FALSE(setup.ChooseFile({}));
  ASSERT_EQ(prompter.choices.size(), 2u);
  EXPECT_EQ(prompter.choices[0].start, "/t/kanri.csv");
  EXPECT_EQ(prompter.choices[1].start, "/w/only.csv");
  for (const FileChoice& choice : prompter.choices) {
    EXPECT_EQ(choice.caption, "管理ファイルの設定");
    EXPECT_EQ(choice.filter, "管理ファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*||");
  }
  EXPECT_TRUE(prompter.Texts().empty());
  EXPECT_FALSE(setup.okEnabled());
}

// One accepted file and the paths it should lead to. The number of separators in the header
// decides the type together with the name, so both are part of the case.
struct ChoiceCase {
  int kind;
  const char* file;
  int separators;
  const char* message;  // shown after the file was taken; empty: none
  // Expected paths relative to the folder ("" = empty, "*" = the chosen file).
  const char* tokyo;
  const char* world;
  const char* sheetNames;
  const char* newFrame;
  const char* oldFrame;
  bool worldOnly;
};

class ReplacementChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// Runs one case through opening, choosing and comparing the five paths. The partner files are not
// created, so the names expected for them are derived from the chosen name alone.
TEST_P(ReplacementChoiceTest, RecordsTheFileAndItsPartners) {
  const ChoiceCase& c = GetParam();
  ReplacementFixture f(c.kind);
  const fs::path file = f.scratch.WriteHeader(fs::path("rep") / c.file, c.separators);
  const fs::path folder = file.parent_path();
  ReplacementSetup setup = f.Open();
  ASSERT_TRUE(f.Choose(setup, file));
  EXPECT_EQ(f.explained, 1);

  // Turns the short notation of a case into a path: for KANRI.CSV, "*" gives the file itself and
  // "KANRI2K.CSV" gives that name in the same folder.
  auto expected = [&](const char* name) {
    if (std::string(name).empty()) return fs::path();
    if (std::string(name) == "*") return file;
    return folder / name;
  };
  const ReplacementPaths& p = f.paths();
  EXPECT_EQ(p.tokyo, expected(c.tokyo));
  EXPECT_EQ(p.world, expected(c.world));
  EXPECT_EQ(p.sheetNames, expected(c.sheetNames));
  EXPECT_EQ(p.newFrame, expected(c.newFrame));
  EXPECT_EQ(p.oldFrame, expected(c.oldFrame));
  EXPECT_EQ(p.tokyoWorldOnly, c.worldOnly);
  if (c.worldOnly) {
    // The text stored for the Tokyo path carries the marker in front of the world file's path,
    // although the path itself is empty.
    EXPECT_EQ(ReplacementTokyoText(p), "[世界測地ﾌｧｲﾙ]" + file.string());
  }
  if (std::string(c.message).empty()) {
    EXPECT_TRUE(f.r.prompter.Texts().empty());
  } else {
    EXPECT_EQ(f.r.prompter.Texts(), std::vector<std::string>{c.message});
  }
  EXPECT_EQ(setup.folderText(), folder.string() + "/");
  EXPECT_TRUE(setup.okEnabled());
  // Choosing a file enables OK but does not switch the mode yet; that is left to Accept.
  EXPECT_FALSE(f.r.paths.replacementMode[c.kind - 1]);
}

// Partner names keep the spelling of the stem and the extension, and what is inserted is in
// capitals: kanri.csv gives kanri2K.csv, and kanri2kt.csv gives kanri2KW.csv and kanri2KN.csv. A
// Tokyo file always gets 2K added, even after an existing one, so OLD2K.CSV gives OLD2K2K.CSV.
// Kinds 2 and 3 are both tried with 58 separators, once as a Tokyo name and once with the 2K
// ending.
INSTANTIATE_TEST_SUITE_P(
    Variants, ReplacementChoiceTest,
    ::testing::Values(
        ChoiceCase{1, "KANRI.CSV", 51, kTokyoMessage, "*", "KANRI2K.CSV", "", "", "", false},
        ChoiceCase{1, "OLD2K.CSV", 59, kTokyoEndingIn2KMessage, "*", "OLD2K2K.CSV", "", "", "",
                   false},
        ChoiceCase{1, "kanri2k.csv", 72, kWorldEndingIn2KMessage, "kanri.csv", "*", "", "", "",
                   false},
        ChoiceCase{1, "NEWDATA.CSV", 72, kWorldOnlyMessage, "", "*", "", "", "", true},
        ChoiceCase{1, "KANRI2KT.CSV", 9, "", "", "", "*", "KANRI2KW.CSV", "KANRI2KN.CSV", false},
        ChoiceCase{1, "kanri2kt.csv", 9, "", "", "", "*", "kanri2KW.csv", "kanri2KN.csv", false},
        ChoiceCase{2, "kanri.csv", 58, kTokyoMessage, "*", "kanri2K.csv", "", "", "", false},
        ChoiceCase{3, "kanri2k.csv", 58, kWorldEndingIn2KMessage, "kanri.csv", "*", "", "", "",
                   false}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) {
      // GoogleTest accepts letters, digits and underscores in a parameter name, so the dot has to
      // go: KANRI.CSV of kind 1 becomes Kind1_KANRI_CSV.
      std::string name = "Kind" + std::to_string(info.param.kind) + "_" + info.param.file;
      for (char& ch : name) {
        // The cast keeps the argument in the range std::isalnum accepts, since a negative char
        // would be undefined behaviour.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// Each refused file must give its own message, leave OK disabled and keep the folder shown. The
// count is judged per kind: 58 separators suit kind 2 in the accepted cases but are refused here
// for kind 1.
TEST(ReplacementSetup, RefusesFilesThatAreNotReplacementFiles) {
  struct Case {
    int kind;
    const char* file;
    int separators;  // -1: no such file
    const char* message;
  };
  const Case cases[] = {
      {1, "missing.csv", -1, "指定されたファイル(%s)は、管理ファイルではありません。"},
      {1, "kanri.csv", 58,
       "指定されたファイル(%s)は、\n\nルセナ 25000 の管理ファイルではありません。"},
      {2, "kanri2kt.csv", 9,
       "指定されたファイル(%s)は、\n\nルセナ 50000 の管理ファイルではありません。"},
      {3, "kanri.csv", 51,
       "指定されたファイル(%s)は、\n\nルセナ 200000 の管理ファイルではありません。"},
      {1, "LIST.CSV", 9,
       "指定されたファイル(%s)のファイル名が不正です。\n\n名前をKANRI2KT.CSVとしてください。"},
      {1, "kanri2ktn.csv", 13,
       "指定されたファイル(%s)のファイル名が不正です。\n\n拡張子を.CSV としてください。"},
      {1, "KANRI", 51,
       "指定されたファイル(%s)のファイル名が不正です。\n\n拡張子を.CSV としてください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ReplacementFixture f(c.kind);
    ReplacementPaths& p = f.r.paths.replacement[c.kind - 1];
    // Earlier values make a refusal visible: paths that were empty from the start could not show
    // that nothing was overwritten.
    p.sheetNames = "/before/kanri2kt.csv";
    p.world = "/before/kanri2k.csv";
    // The folder name v1.2 contains a dot, so the file KANRI is refused for its missing extension
    // only if the check looks at the file name and not at the whole path.
    const fs::path file = c.separators >= 0
                              ? f.scratch.WriteHeader(fs::path("v1.2") / c.file, c.separators)
                              : f.scratch.path() / c.file;
    ReplacementSetup setup = f.Open();
    EXPECT_FALSE(f.Choose(setup, file));
    std::string message = c.message;
    // Puts the full path in place of the two characters of the placeholder, as the message shows
    // it.
    message.replace(message.find("%s"), 2, file.string());
    EXPECT_EQ(f.r.prompter.Texts(), std::vector<std::string>{message});
    EXPECT_FALSE(setup.okEnabled());
    EXPECT_EQ(setup.folderText(), f.r.paths.dataFolders[c.kind - 1]);
    EXPECT_EQ(p.world, "/before/kanri2k.csv");
    // A sheet-name file with a wrong name also empties the 2KT path.
    const bool wrongSheetName = std::string(c.file) == "LIST.CSV";
    EXPECT_EQ(p.sheetNames, wrongSheetName ? fs::path() : fs::path("/before/kanri2kt.csv"));
  }
}

// A frame file is recorded by its count, 132 as newFrame and 64 as oldFrame. Unlike a sheet-name
// file, it takes partners just when they exist in its folder and otherwise leaves the earlier
// paths alone. The search ignores case: KANRI2KN.CSV finds kanri2kt.csv, and the path keeps the
// spelling found on disk.
TEST(ReplacementSetup, AFrameFileTakesThePartnersThatExist) {
  struct Case {
    const char* chosen;
    int separators;
    std::vector<const char*> beside;
    const char* sheetNames;  // "" = unchanged
    const char* newFrame;
    const char* oldFrame;
  };
  const Case cases[] = {
      {"kanri2kw.csv",
       132,
       {"kanri2kt.csv", "kanri2kn.csv"},
       "kanri2kt.csv",
       "kanri2kw.csv",
       "kanri2kn.csv"},
      {"kanri2kw.csv", 132, {"kanri2kn.csv"}, "", "kanri2kw.csv", "kanri2kn.csv"},
      {"KANRI2KN.CSV",
       64,
       {"kanri2kt.csv", "KANRI2KW.CSV"},
       "kanri2kt.csv",
       "KANRI2KW.CSV",
       "KANRI2KN.CSV"},
      // A name without the frame letters has no partners (it never names itself).
      {"neu.csv", 132, {}, "", "neu.csv", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    ReplacementFixture f;
    const fs::path file = f.scratch.WriteHeader(fs::path("rep") / c.chosen, c.separators);
    // The files beside it get nine separators whatever their name, and are still taken, so
    // partners are found by name without a check of their header.
    for (const char* name : c.beside) f.scratch.WriteHeader(fs::path("rep") / name, 9);
    ReplacementPaths& p = f.r.paths.replacement[0];
    p.sheetNames = "/before/kanri2kt.csv";
    p.oldFrame = "/before/kanri2kn.csv";
    ReplacementSetup setup = f.Open();
    ASSERT_TRUE(f.Choose(setup, file));
    // An empty name in the case means that the value from before the choice must survive.
    auto expected = [&](const char* name, const char* before) {
      return std::string(name).empty() ? fs::path(before) : file.parent_path() / name;
    };
    EXPECT_EQ(p.sheetNames, expected(c.sheetNames, "/before/kanri2kt.csv"));
    EXPECT_EQ(p.newFrame, expected(c.newFrame, ""));
    EXPECT_EQ(p.oldFrame, expected(c.oldFrame, "/before/kanri2kn.csv"));
    EXPECT_TRUE(f.r.prompter.Texts().empty());
  }
}

// A file with 105 separators is the combined file of kind 3. It takes a world file beside it,
// ignoring case, but empties the world path when there is none, where a frame file would have kept
// the old value.
TEST(ReplacementSetup, ACombinedFileTakesOrEmptiesTheWorldPath) {
  for (const bool worldBeside : {true, false}) {
    ReplacementFixture f(kMapKind200000);
    const fs::path file = f.scratch.WriteHeader("rep/kanri2kz.csv", 105);
    if (worldBeside) f.scratch.WriteHeader("rep/KANRI2K.CSV", 58);
    f.r.paths.replacement[2].world = "/before/kanri2k.csv";
    ReplacementSetup setup = f.Open();
    ASSERT_TRUE(f.Choose(setup, file));
    const ReplacementPaths& p = f.paths();
    EXPECT_EQ(p.combined200000, file);
    EXPECT_EQ(p.world, worldBeside ? file.parent_path() / "KANRI2K.CSV" : fs::path());
  }
}

// A folder under `root` (an ASCII path) whose path, followed by "/" and a
// name of `nameBytes`, is `total` Shift-JIS bytes long. Its first part is
// "地図": 4 bytes in Shift-JIS, 6 in UTF-8.
fs::path FolderForWidth(const fs::path& root, std::size_t total, std::size_t nameBytes) {
  fs::path folder = root / "地図";
  // Counts the root, one slash and the four Shift-JIS bytes of the first part; a root of 20 bytes
  // gives 25.
  std::size_t width = root.string().size() + 1 + 4;
  // What the further folders must fill, each with its leading slash; the extra 1 is the slash
  // before the file name. With width 25, total 399 and a 9-byte name, 364 bytes remain. The type
  // is unsigned, so the total must be larger than the parts taken off or the result wraps around.
  std::size_t remaining = total - nameBytes - 1 - width;
  while (remaining > 0) {
    // Keeps a folder name at 200 bytes or less, below the 255 bytes that common file systems
    // allow. The 364 bytes become names of 200 and 162, each plus a slash.
    std::size_t part = std::min<std::size_t>(200, remaining - 1);
    // A single byte left over could not hold a slash and a letter. With 202 remaining, a part of
    // 200 would leave 1, so 199 is used and the next folder gets one letter.
    if (remaining - part - 1 == 1) --part;
    folder /= std::string(part, 'a');
    remaining -= part + 1;
  }
  return folder;
}

// Dereferences the conversion without a check, so the path must be one that Shift-JIS can express.
std::size_t Cp932Width(const fs::path& path) { return Utf8ToCp932(path.string())->size(); }

// Probes the limit of 399 Shift-JIS bytes from both sides. The folder with two Japanese characters
// makes the width differ from the UTF-8 length, which is two bytes longer, so counting the wrong
// encoding would refuse paths that fit.
TEST(ReplacementSetup, RefusesPathsThatDoNotFitTheirWidth) {
  ReplacementFixture f;
  const fs::path& root = f.scratch.path();
  ReplacementSetup setup = f.Open();

  // kanri.csv at 399 bytes fits, but its partner kanri2K.csv does not.
  const fs::path tokyo = f.scratch.WriteHeader(FolderForWidth(root, 399, 9) / "kanri.csv", 51);
  // Guards the helper's arithmetic: the partner adds 2K and is 401 bytes wide, so the refusal
  // below is due to the partner alone.
  ASSERT_EQ(Cp932Width(tokyo), 399u);
  EXPECT_FALSE(f.Choose(setup, tokyo));
  const std::string partner = (tokyo.parent_path() / "kanri2K.csv").string();
  EXPECT_EQ(f.r.prompter.Texts(),
            std::vector<std::string>{"対応する管理ファイル(" + partner +
                                     ")は、\n\nフォルダ名とファイル名が長すぎるため、"
                                     "指定されたファイルは使用できません。"});
  // The widths are checked before anything is stored, so the Tokyo path that would fit is not
  // recorded without its partner.
  EXPECT_TRUE(f.paths().tokyo.empty());
  EXPECT_TRUE(f.paths().world.empty());

  // A world-only file: the marker takes 14 bytes of the Tokyo path.
  f.r.prompter.Clear();
  // 385 bytes and the marker's 14 make 399, which just fits; the 386 bytes tried next make 400 and
  // are refused.
  const fs::path world = f.scratch.WriteHeader(FolderForWidth(root, 385, 7) / "new.csv", 72);
  EXPECT_TRUE(f.Choose(setup, world));
  EXPECT_EQ(Utf8ToCp932(ReplacementTokyoText(f.paths()))->size(), 399u);
  f.r.prompter.Clear();
  const fs::path world2 = f.scratch.WriteHeader(FolderForWidth(root, 386, 7) / "new.csv", 72);
  EXPECT_FALSE(f.Choose(setup, world2));
  EXPECT_EQ(f.r.prompter.Texts().size(), 1u);
  // The refused second file leaves the first one in place.
  EXPECT_EQ(f.paths().world, world);

  // kanri2kt.csv at 399 bytes fits with its partners of the same width; one
  // byte more is refused.
  f.r.prompter.Clear();
  // The name is 12 bytes long, and its partners differ from it in one letter, so they are as wide
  // as the file itself.
  const fs::path sheetNames =
      f.scratch.WriteHeader(FolderForWidth(root, 399, 12) / "kanri2kt.csv", 9);
  EXPECT_TRUE(f.Choose(setup, sheetNames));
  EXPECT_EQ(f.paths().sheetNames, sheetNames);
  f.r.prompter.Clear();
  const fs::path tooLong = f.scratch.WriteHeader(FolderForWidth(root, 400, 12) / "kanri2kt.csv", 9);
  EXPECT_FALSE(f.Choose(setup, tooLong));
  EXPECT_EQ(
      f.r.prompter.Texts(),
      std::vector<std::string>{"指定されたファイル(" + tooLong.string() +
                               ")は、\n\nフォルダ名とファイル名が長すぎるため使用できません。"});
  EXPECT_EQ(f.paths().sheetNames, sheetNames);
}

TEST(ReplacementSetup, ClearEmptiesTheTokyoPathAfterYes) {
  ReplacementFixture f;
  ReplacementPaths& p = f.r.paths.replacement[0];
  p.tokyo = "/t/kanri.csv";
  p.world = "/t/kanri2K.csv";
  ReplacementSetup setup = f.Open();
  // Without a queued answer the prompter says No, so the path and the folder shown must stay as
  // they were.
  setup.Clear();  // answered No
  EXPECT_EQ(p.tokyo, "/t/kanri.csv");
  EXPECT_EQ(setup.folderText(), "/d25/");
  f.r.prompter.QueueAnswer(true);
  setup.Clear();
  EXPECT_TRUE(p.tokyo.empty());
  // Clear empties just the Tokyo path; the world path stays even though it lies in the same
  // folder.
  EXPECT_EQ(p.world, "/t/kanri2K.csv");
  // The folder shown is emptied too, which later leaves Accept without a folder to import.
  EXPECT_EQ(setup.folderText(), "");
  EXPECT_EQ(
      f.r.prompter.Texts(),
      (std::vector<std::string>(2, "「管理ファイル」の指定をクリアします。\n\nよろしいですか？")));
}

TEST(ReplacementSetup, CancelRestoresThePathsAndModeOfOpening) {
  ReplacementFixture f;
  ReplacementPaths& p = f.r.paths.replacement[0];
  p.tokyo = "/t/kanri.csv";
  f.r.paths.replacement[1].tokyo = "/other/kanri.csv";
  ReplacementSetup setup = f.Open();
  // Two choices in a row set different paths, the first world and its marker, the second
  // sheetNames and the frame files. Cancel must undo both and not just the last one.
  ASSERT_TRUE(f.Choose(setup, f.scratch.WriteHeader("rep/NEWDATA.CSV", 72)));
  ASSERT_TRUE(f.Choose(setup, f.scratch.WriteHeader("rep/KANRI2KT.CSV", 9)));
  // Set by hand to show that Cancel also restores the mode and not just the paths.
  f.r.paths.replacementMode[0] = true;
  setup.Cancel();
  EXPECT_EQ(p.tokyo, "/t/kanri.csv");
  EXPECT_FALSE(p.tokyoWorldOnly);
  EXPECT_TRUE(p.world.empty());
  EXPECT_TRUE(p.sheetNames.empty());
  EXPECT_TRUE(p.newFrame.empty());
  EXPECT_FALSE(f.r.paths.replacementMode[0]);
  EXPECT_EQ(f.r.paths.replacement[1].tokyo, "/other/kanri.csv");
}

// The sample's 1:25,000 sheet-name files as replacement files, with the
// current data folder holding the nationwide files.
class ReplacementOkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sample_ = SampleRoot();
    // Skipping in SetUp also keeps the test body from running, so the tests may use the sample
    // paths without checking them again.
    if (!sample_) GTEST_SKIP() << "no sample installation in this build";
    AppPaths& paths = f_.r.paths;
    // The program folder is a scratch folder that receives a copy of index.csv, while the tables
    // are read from the sample in place.
    paths.programFolder = f_.scratch.Folder("program");
    paths.tableFolder = (*sample_ / "program" / "tbl").string() + "/";
    fs::copy_file(*sample_ / "program" / "index.csv", fs::path(paths.programFolder) / "index.csv");
    paths.mapKind = kMapKind25000;
    paths.dataFolders[0] = (*sample_ / "data25000_all").string() + "/";
    paths.currentDataFolder = paths.dataFolders[0];
    replacementFolder_ = *sample_ / "data25000_upper";
  }

  std::optional<fs::path> sample_;
  ReplacementFixture f_;
  // Has no slash at the end, so tests add one where it is compared with or used as a data folder.
  fs::path replacementFolder_;
};

// Accepting without storing turns on the replacement mode and leaves the current data folder
// unchanged. Discovery then has to report the arrangement of the replacement files, sheet names
// instead of nationwide.
TEST_F(ReplacementOkTest, TheTemporaryModeMakesDiscoveryReadTheReplacementFiles) {
  AppPaths& paths = f_.r.paths;
  ASSERT_EQ(f_.r.catalogues.Discover(paths), kMapKind25000);
  ASSERT_EQ(f_.r.catalogues.arrangement25000(), kArrangementNationwide);

  ReplacementSetup setup = f_.Open();
  ASSERT_TRUE(f_.Choose(setup, replacementFolder_ / "KANRI2KT.CSV"));
  setup.ChooseStore(false);
  EXPECT_EQ(setup.Accept(), SetupOutcome::kCloseWithOk);

  EXPECT_TRUE(paths.replacementMode[0]);
  EXPECT_EQ(paths.currentDataFolder, paths.dataFolders[0]);
  EXPECT_TRUE(f_.imported.empty());
  EXPECT_EQ(f_.r.catalogues.arrangement25000(), kArrangementSheetNames);
  const KanriSource source = ViewerCatalogues::SourceOf(paths, kMapKind25000);
  EXPECT_TRUE(source.replacementMode);
  // The chosen file was KANRI2KT.CSV, so this path shows that its derived partner reaches the
  // source as well.
  EXPECT_EQ(source.replacement.newFrame, replacementFolder_ / "KANRI2KW.CSV");

  // The catalogue holds the replacement files' sheets, as the same folder
  // read as a data folder gives them.
  SetupRecords direct;
  // Starts from the same paths, then turns the mode off and points the data folder at the
  // replacement files, so both catalogues read the same data by different routes.
  direct.paths = paths;
  direct.paths.replacementMode[0] = false;
  direct.paths.currentDataFolder = replacementFolder_.string() + "/";
  direct.catalogues.Discover(direct.paths);
  direct.catalogues.LoadDataFolderCatalogue(direct.paths);
  // Rules out that the equal counts below come from two empty catalogues.
  EXPECT_GT(f_.r.catalogues.dataFolder().Records().Count(), 0u);
  EXPECT_EQ(f_.r.catalogues.dataFolder().Records().Count(),
            direct.catalogues.dataFolder().Records().Count());
  EXPECT_FALSE(f_.r.catalogues.regionIndex().changed);
  EXPECT_FALSE(f_.r.catalogues.regionIndex().regionCodes.empty());
  EXPECT_TRUE(f_.r.prompter.Texts().empty());
}

TEST_F(ReplacementOkTest, StoringImportsTheFolderShown) {
  AppPaths& paths = f_.r.paths;
  // Like the import, classify the imported folder on the way.
  f_.r.session.runImport = [&](const fs::path& folder) {
    // Discovers the imported folder and then restores the path without discovering again. The
    // catalogues are thus left with the wrong arrangement on purpose, and Accept has to bring back
    // the nationwide one, as checked at the end.
    f_.imported.push_back(folder.string());
    const std::string current = paths.currentDataFolder;
    paths.currentDataFolder = folder.string();
    f_.r.catalogues.Discover(paths);
    paths.currentDataFolder = current;
    return true;
  };
  ReplacementSetup setup = f_.Open();
  ASSERT_TRUE(setup.storeChosen());
  ASSERT_TRUE(f_.Choose(setup, replacementFolder_ / "KANRI2KW.CSV"));
  EXPECT_EQ(setup.Accept(), SetupOutcome::kCloseWithOk);
  // The import receives the folder of the chosen file with a slash at the end, not the file.
  EXPECT_EQ(f_.imported, std::vector<std::string>{replacementFolder_.string() + "/"});
  EXPECT_EQ(f_.r.prompter.Texts(), std::vector<std::string>{"インポート処理が完了しました。"});
  EXPECT_FALSE(paths.replacementMode[0]);
  // The catalogue is read from the current data folder in its own
  // arrangement again.
  EXPECT_EQ(f_.r.catalogues.arrangement25000(), kArrangementNationwide);
  EXPECT_GT(f_.r.catalogues.dataFolder().Records().Count(), 0u);
}

TEST_F(ReplacementOkTest, StoringAfterClearHasNoFolderToImport) {
  ReplacementSetup setup = f_.Open();
  ASSERT_TRUE(f_.Choose(setup, replacementFolder_ / "KANRI2KW.CSV"));
  f_.r.prompter.QueueAnswer(true);
  setup.Clear();
  // Drops the question asked by Clear, so that the single text counted below is the one from
  // Accept.
  f_.r.prompter.Clear();
  EXPECT_EQ(setup.Accept(), SetupOutcome::kStayOpen);
  EXPECT_TRUE(f_.imported.empty());
  ASSERT_EQ(f_.r.prompter.Texts().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the message.
  EXPECT_EQ(f_.r.prompter.Texts()[0].rfind("「管理ファイル」が指定されていないため", 0), 0u);
}

TEST_F(ReplacementOkTest, CancellingTheDataSetupUndoesTheSwitch) {
  AppPaths& paths = f_.r.paths;
  f_.r.catalogues.Discover(paths);
  f_.r.catalogues.LoadDataFolderCatalogue(paths);
  const std::size_t dataFolderRecords = f_.r.catalogues.dataFolder().Records().Count();
  // The mode of kind 3 is on just while the data setup is built and is turned off right after.
  // Cancel can then return it to true only from the values kept at construction.
  paths.replacementMode[2] = true;
  DataSetup data(f_.r.session);
  paths.replacementMode[2] = false;
  {
    // The inner setup finishes with Accept and ends with its block, before the outer setup is
    // cancelled.
    ReplacementSetup setup = f_.Open();
    ASSERT_TRUE(f_.Choose(setup, replacementFolder_ / "KANRI2KT.CSV"));
    setup.ChooseStore(false);
    ASSERT_EQ(setup.Accept(), SetupOutcome::kCloseWithOk);
    // Comes after a successful Accept and before Cancel, the order in which the outer setup is
    // expected to undo the switch.
    data.NoteReplacementAccepted();
  }
  // The counts must differ at this point, or finding the old count after Cancel would prove
  // nothing.
  ASSERT_NE(f_.r.catalogues.dataFolder().Records().Count(), dataFolderRecords);
  data.Cancel();
  EXPECT_EQ(paths.replacementMode, (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(f_.r.catalogues.dataFolder().Records().Count(), dataFolderRecords);
  EXPECT_EQ(f_.r.catalogues.arrangement25000(), kArrangementNationwide);
}

TEST(DataSetup, TheReplacementNeedsACheckedKind) {
  SetupRecords r;
  r.paths.mapKind = kMapKindNone;
  DataSetup setup(r.session);
  // With no kind checked the result is 0 and a message is shown; after CheckKind(3) the same call
  // gives 3.
  EXPECT_EQ(setup.ReplacementKind(), 0);
  EXPECT_EQ(r.prompter.Texts(),
            std::vector<std::string>{"対象とする「ルセナ」の種類を指定してください。"});
  setup.CheckKind(3);
  EXPECT_EQ(setup.ReplacementKind(), 3);
}

}  // namespace
}  // namespace velmor
