/*
 * Takes the viewer's start through its stages and compares the results with files on disk and
 * recorded messages. The settings tests pass one AppPaths first through EstablishSettings, which
 * reads path.dat and the table folder, and then through RunCatalogueStartup, which forces the map
 * kind into range between its two steps. The argument tests check the command line by itself. The
 * program folder tests keep a temporary tree and one setup, change either between calls, and look
 * at which folder comes back and what was copied into it.
 */
#include "viewer/shell/startup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/cp932.h"
#include "common/program_folder.h"
#include "platform/scripted_prompter.h"
#include "tests/support/scoped_program_folder.h"
#include "tests/support/temp_folder.h"
#include "viewer/shell/program_folder_setup.h"
#include "viewer/shell/viewer_arguments.h"

namespace velmor {
namespace {

// Compared whole with the recorded message, line break included, so a new wording in the viewer
// has to be made here too.
constexpr const char kNoSetup[] =
    "初期設定がされていません。\n「地図の種類」および「環境設定」で設定を行ってください。";

// Both stages work on the same paths, in the order the start needs: the settings must be read
// before the catalogue stage checks the map kind. With the default steps no catalogue callback is
// set.
void RunAll(AppPaths& paths, Prompter& prompter, const StartupCatalogueSteps& steps = {}) {
  // Starts as false so that a true value afterwards can only come from EstablishSettings.
  bool read = false;
  EstablishSettings(paths, prompter, read);
  EXPECT_TRUE(read);
  RunCatalogueStartup(paths, steps);
}

// Comparing the whole list of texts checks the number of messages as well as the wording: a second
// message would fail. The expected folders end in a slash.
TEST(Startup, WithoutPathDatShowsTheSetupMessageOnce) {
  ScopedProgramFolder folder("startup_none");
  AppPaths paths;
  ScriptedPrompter prompter;
  RunAll(paths, prompter);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{kNoSetup});
  EXPECT_EQ(paths.mapKind, 1);
  EXPECT_EQ(paths.programFolder, folder.path().string() + "/");
  EXPECT_EQ(paths.tableFolder, folder.path().string() + "/tbl/");
  // The test writes no velmor.ini, so the nationwide shifts of each map kind must hold the
  // fallback of 12 seconds north and 12 seconds west.
  for (const NationwideShift& shift : paths.nationwideShifts.byKind) {
    EXPECT_EQ(shift.latitudeSeconds, 12.0);
    EXPECT_EQ(shift.longitudeSeconds, -12.0);
  }
}

// A shutdown while the setup message is shown writes the catalogues with the
// headers of the table folder's velmor.ini: the folder is known by then.
TEST(Startup, TheTableFolderIsSetWhileTheSetupMessageIsShown) {
  // Copies the table folder at the moment the message arrives, before passing the call on. A look
  // after EstablishSettings has returned could not tell whether the folder was set before or after
  // the message.
  class RecordingPrompter : public ScriptedPrompter {
   public:
    explicit RecordingPrompter(const AppPaths& paths) : paths_(paths) {}
    void ShowMessage(std::string_view text, MessageIcon icon, std::string_view caption) override {
      tableFolderWhileShown = paths_.tableFolder;
      ScriptedPrompter::ShowMessage(text, icon, caption);
    }
    std::string tableFolderWhileShown;

   private:
    // A reference, not a copy, because the paths are still unfilled when the prompter is built.
    // The paths must therefore outlive the prompter.
    const AppPaths& paths_;
  };
  ScopedProgramFolder folder("startup_message_table");
  AppPaths paths;
  RecordingPrompter prompter(paths);
  bool read = false;
  EstablishSettings(paths, prompter, read);
  // The recorded text starts empty, so this also fails when no message was shown at all.
  EXPECT_EQ(prompter.tableFolderWhileShown, folder.path().string() + "/tbl/");
}

// A path.dat that is no file gets the message of a missing one; neither it
// nor a garbage file is written back unless the settings were changed (the
// forced map kind is no change).
TEST(Startup, APathDatThatIsNoFileGetsTheSetupMessageAndIsKept) {
  // With folder set, path.dat is made as a directory and bytes is not used. An empty texts list
  // means that the start must stay silent.
  struct Case {
    const char* why;
    bool folder;
    std::string bytes;
    std::vector<std::string> texts;
  };
  // The last row gives its length of 4 because the literal holds zero bytes; without the length
  // the string would end after "7\n" and the file would contain no garbage.
  const Case cases[] = {
      {"a folder", true, "", {kNoSetup}},
      {"garbage", false, "\x89PNG\r\n\x1a\n", {}},
      {"a kind outside 1 to 3 with garbage", false, std::string("7\n\0\0", 4), {}},
  };
  for (const Case& c : cases) {
    ScopedProgramFolder folder("startup_bad_path");
    if (c.folder) {
      std::filesystem::create_directory(folder.path() / "path.dat");
    } else {
      folder.Write("path.dat", c.bytes);
    }
    AppPaths paths;
    ScriptedPrompter prompter;
    // Remembers how path.dat was found. The same object goes through both stages and is then
    // compared with the paths to decide whether the file may be written.
    PathFileStart start;
    bool read = false;
    EstablishSettings(paths, prompter, read, &start);
    RunCatalogueStartup(paths, {}, &start);
    EXPECT_EQ(prompter.Texts(), c.texts) << c.why;
    EXPECT_EQ(paths.mapKind, 1) << c.why;
    EXPECT_FALSE(PathFileMayBeWritten(start, paths)) << c.why;
    // One changed data folder is enough to turn the answer, with the same start record.
    paths.dataFolders[1] = "/chosen/";
    EXPECT_TRUE(PathFileMayBeWritten(start, paths)) << c.why;
  }
}

// The first line of path.dat is the map kind and the data folders follow. With "4\n/d25/\n/d50/\n"
// the kind becomes 1 and the current folder must be the first one, "/d25/", so the folder has to
// be chosen by the corrected kind. A wrong kind brings no message.
TEST(Startup, MapKindOutsideOneToThreeBecomesOne) {
  for (const char* kind : {"0", "4", "-1"}) {
    ScopedProgramFolder folder("startup_kind");
    folder.Write("path.dat", std::string(kind) + "\n/d25/\n/d50/\n");
    AppPaths paths;
    ScriptedPrompter prompter;
    RunAll(paths, prompter);
    EXPECT_TRUE(prompter.Texts().empty());
    EXPECT_EQ(paths.mapKind, 1) << kind;
    EXPECT_EQ(paths.currentDataFolder, "/d25/") << kind;
  }
}

// Each step notes the kind it sees at the time of its call. The 7 from path.dat must still be
// there for the discovery and must have become 1 for the loading, which places the correction
// between the two.
TEST(Startup, CatalogueStepsRunInOrderAroundTheKindCheck) {
  ScopedProgramFolder folder("startup_steps");
  folder.Write("path.dat", "7\n");
  AppPaths paths;
  ScriptedPrompter prompter;
  std::vector<std::string> order;
  StartupCatalogueSteps steps;
  steps.discoverKanriFiles = [&](AppPaths& p) {
    order.push_back("discover kind " + std::to_string(p.mapKind));
  };
  steps.loadBasicManagementFiles = [&](AppPaths& p) {
    order.push_back("load kind " + std::to_string(p.mapKind));
  };
  RunAll(paths, prompter, steps);
  EXPECT_EQ(order, (std::vector<std::string>{"discover kind 7", "load kind 1"}));
}

// The file is written in CP932 and sets values for 1:50,000 alone. They must arrive at index 1,
// while index 0 keeps the fallback of 12.0. A new folder for each name keeps the two spellings
// from lying side by side.
TEST(Startup, ReadsNationwideValuesFromTheTableFolderWhateverTheCaseOfTheName) {
  for (const char* name : {"velmor.ini", "VELMOR.INI"}) {
    SCOPED_TRACE(name);
    ScopedProgramFolder folder("startup_ini");
    folder.Write("path.dat", "1\n");
    folder.Write(std::string("tbl/") + name,
                 *Utf8ToCp932("[全国変換値]\r\n50000_緯度=11.6\r\n50000_経度=-11.7\r\n"));
    AppPaths paths;
    ScriptedPrompter prompter;
    RunAll(paths, prompter);
    EXPECT_DOUBLE_EQ(paths.nationwideShifts.byKind[1].latitudeSeconds, 11.6);
    EXPECT_DOUBLE_EQ(paths.nationwideShifts.byKind[1].longitudeSeconds, -11.7);
    EXPECT_DOUBLE_EQ(paths.nationwideShifts.byKind[0].latitudeSeconds, 12.0);
  }
}

TEST(ViewerArguments, OpenTakesTheSearchText) {
  // The type written out on the first element gives the braced list its element type; two bare
  // brace lists could not be deduced.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--open", "東京 西部"}, {"--open=東京 西部"}}) {
    const ViewerArguments parsed = ParseViewerArguments(arguments);
    EXPECT_EQ(parsed.mode, ViewerArguments::Mode::kRun);
    // An absent value becomes an empty text here, so it fails the comparison instead of being read
    // from an empty optional.
    EXPECT_EQ(parsed.open.value_or(""), "東京 西部");
  }
  EXPECT_FALSE(ParseViewerArguments({}).open);
}

// The folder option is checked against the disk, so the accepted rows need a folder that exists.
// The rows also fix some less obvious results: --version wins over a valid --folder, a value given
// to --version is ignored, and a search text of blanks counts as empty.
TEST(ViewerArguments, ParseGnuStyleAndRefuseEverythingElse) {
  testing::TempFolder folder;
  const std::string dir = folder.path().string();
  using Mode = ViewerArguments::Mode;
  const struct {
    std::vector<std::string> arguments;
    Mode mode;
    // The expected folder for kRun and the expected message for kError. The help and version rows
    // leave it empty and it is not compared for them.
    std::string folderOrError;
  } cases[] = {
      {{}, Mode::kRun, ""},
      {{"--folder", dir}, Mode::kRun, dir},
      {{"--folder=" + dir}, Mode::kRun, dir},
      {{"--help"}, Mode::kHelp, ""},
      {{"--folder", dir, "--version"}, Mode::kVersion, ""},
      {{"--bogus"}, Mode::kError, "不明な引数です: --bogus"},
      {{"sheet.tif"}, Mode::kError, "不明な引数です: sheet.tif"},  // no positional arguments
      {{"-platform", "offscreen"}, Mode::kError, "不明な引数です: -platform"},  // Qt's own
      {{"--folder"}, Mode::kError, "--folder の値がありません。"},
      {{"--folder="}, Mode::kError, "--folder の値が空です。"},
      {{"--folder", dir + "/none"},
       Mode::kError,
       "--folder のフォルダがありません: " + dir + "/none"},
      {{"--version=1"}, Mode::kVersion, ""},
      {{"--open"}, Mode::kError, "--open の値がありません。"},
      {{"--open", "  "}, Mode::kError, "--open の値が空です。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const ViewerArguments parsed = ParseViewerArguments(c.arguments);
    EXPECT_EQ(parsed.mode, c.mode);
    if (c.mode == Mode::kError) {
      EXPECT_EQ(parsed.error, c.folderOrError);
    } else if (c.mode == Mode::kRun) {
      EXPECT_EQ(parsed.folder.value_or("").string(), c.folderOrError);
    }
  }
}

using velmor::testing::ReadBytes;

// A sound settings file with one section and one value. The tests compare copies of it byte for
// byte, so it is kept in the encoding of the file on disk.
const std::string kIni = *Utf8ToCp932("[全国変換値]\n25000_緯度=11.0\n");

// An installed share/velmor4, an empty current directory and a per-user
// folder that does not exist yet.
class ProgramFolderTest : public ::testing::Test {
 protected:
  // The map file stands for the sample resources that seeding must leave behind. No folder is
  // requested, and data/velmor4 is only named, not made, so that a test can see whether it gets
  // created.
  ProgramFolderTest() {
    root_.Write("share/velmor4/tbl/velmor.ini", kIni);
    root_.Write("share/velmor4/manual.htm", "help");
    root_.Write("share/velmor4/map/landmesh.txt", "533945\n");
    std::filesystem::create_directories(root_ / "cwd");
    setup_.places.currentDirectory = root_ / "cwd";
    setup_.places.perUser = root_ / "data/velmor4";
    setup_.places.installedDefaults = root_ / "share/velmor4";
  }
  // Reads setup_ anew at each call, so a test may change the places and call again. An empty
  // result means that no folder can be used.
  std::optional<std::filesystem::path> Establish() {
    return EstablishProgramFolder(setup_, prompter_);
  }

  testing::TempFolder root_;
  ProgramFolderSetup setup_;
  ScriptedPrompter prompter_;
};

// Each step adds a stronger candidate to the ones before. A table file makes the current directory
// count as prepared, even with its name in capitals, and a requested folder wins although nothing
// exists at that path.
TEST_F(ProgramFolderTest, ChoiceOrderIsFolderOptionThenPreparedCurrentDirectoryThenPerUser) {
  ProgramFolderPlaces places = setup_.places;
  EXPECT_EQ(ChooseProgramFolder(places).folder, setup_.places.perUser);
  EXPECT_EQ(ChooseProgramFolder(places).source, ProgramFolderSource::kPerUser);
  root_.Write("cwd/tbl/VELMOR.INI", kIni);
  EXPECT_EQ(ChooseProgramFolder(places).source, ProgramFolderSource::kCurrentDirectory);
  places.requested = root_ / "elsewhere";
  EXPECT_EQ(ChooseProgramFolder(places).folder, root_ / "elsewhere");
}

TEST(ProgramFolder, PerUserFolderFollowsXdgDataHome) {
  // A null pointer stands for a variable that is not set. Without a usable data folder the home
  // folder gets .local/share appended; with neither, the result is an empty path.
  const struct {
    const char* xdg;
    const char* home;
    const char* folder;
  } cases[] = {
      {"/x/data", "/home/u", "/x/data/velmor4"},
      {nullptr, "/home/u", "/home/u/.local/share/velmor4"},
      {"", "/home/u", "/home/u/.local/share/velmor4"},
      {"relative", "/home/u", "/home/u/.local/share/velmor4"},  // only absolute values count
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PerUserProgramFolder(c.xdg, c.home).string(), c.folder)
        << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(ProgramFolder, DefaultsAreBesideTheProgramOrInTheBuildTree) {
  // The first member is relative to the folder of the program: /opt/v/bin joined with
  // ../share/velmor4 gives /opt/v/share/velmor4, with the dots resolved.
  const DefaultsLocation location{"../share/velmor4", "/b/viewer", "/b/share/velmor4"};
  EXPECT_EQ(InstalledDefaultsFolder("/opt/v/bin/velmor4", location), "/opt/v/share/velmor4");
  EXPECT_EQ(InstalledDefaultsFolder("/b/viewer/velmor4", location), "/b/share/velmor4");
}

TEST_F(ProgramFolderTest, FirstStartSeedsThePerUserFolderWithoutTheSampleResources) {
  EXPECT_EQ(Establish(), setup_.places.perUser);
  EXPECT_TRUE(prompter_.Texts().empty());
  EXPECT_EQ(ReadBytes(setup_.places.perUser / "tbl/velmor.ini"), kIni);
  EXPECT_EQ(ReadBytes(setup_.places.perUser / "manual.htm"), "help");
  EXPECT_FALSE(std::filesystem::exists(setup_.places.perUser / "map"));
  // Starting from an unprepared directory must leave nothing behind in it.
  EXPECT_TRUE(std::filesystem::is_empty(root_ / "cwd"));
}

// Seeding works file by file: a folder that already exists still gets the missing velmor.ini,
// while the two files already there keep their contents.
TEST_F(ProgramFolderTest, SeedingNeverReplacesTheUsersFiles) {
  root_.Write("data/velmor4/manual.htm", "mine");
  root_.Write("data/velmor4/path.dat", "2\n");
  EXPECT_EQ(Establish(), setup_.places.perUser);
  EXPECT_EQ(ReadBytes(setup_.places.perUser / "manual.htm"), "mine");
  EXPECT_EQ(ReadBytes(setup_.places.perUser / "path.dat"), "2\n");
  EXPECT_EQ(ReadBytes(setup_.places.perUser / "tbl/velmor.ini"), kIni);
}

TEST_F(ProgramFolderTest, APerUserFolderThatCannotBeMadeFallsBackToTheReadOnlyDefaults) {
  // A plain file in place of the parent makes creating the folder fail whatever rights the tests
  // run with.
  root_.Write("data", "a file where the folder's parent should be");
  EXPECT_EQ(Establish(), setup_.places.installedDefaults);
  ASSERT_EQ(prompter_.Texts().size(), 1u);
  EXPECT_TRUE(prompter_.Texts()[0].starts_with("プログラムのフォルダ(" +
                                               setup_.places.perUser.string() + ")を作れません。"))
      << prompter_.Texts()[0];
  EXPECT_EQ(ReadBytes(root_ / "data"), "a file where the folder's parent should be");

  // With the defaults gone as well there is nothing left to fall back on. Only the last message is
  // compared, as others may come before it.
  setup_.places.installedDefaults = root_ / "none";
  prompter_.Clear();
  EXPECT_EQ(Establish(), std::nullopt);
  EXPECT_EQ(prompter_.Texts().back(), "プログラムのフォルダがありません。\n\nソフトを終了します。");
}

TEST_F(ProgramFolderTest, AMissingOrDamagedVelmorIniIsReportedAndKept) {
  // Both contents lack a section. The file exists in either case, so seeding does not replace it,
  // and the start goes on with default values after one message.
  for (const char* contents : {"", "\x81\x40 garbage without sections"}) {
    root_.Write("data/velmor4/tbl/velmor.ini", contents);
    prompter_.Clear();
    EXPECT_EQ(Establish(), setup_.places.perUser);
    ASSERT_EQ(prompter_.Texts().size(), 1u);
    EXPECT_EQ(prompter_.Texts()[0], (setup_.places.perUser / "tbl/velmor.ini").string() +
                                        " がないか、壊れています。\n\n既定の値で続けます。");
    EXPECT_EQ(ReadBytes(setup_.places.perUser / "tbl/velmor.ini"), contents);
  }
}

TEST_F(ProgramFolderTest, AnUnwritableFolderOffersThePerUserFolderWithItsFiles) {
  root_.Write("readonly/tbl/velmor.ini", kIni);
  root_.Write("readonly/path.dat", "3\n/d25/\n");
  root_.Write("readonly/kanri2ktn.csv", "catalogue");
  setup_.places.requested = root_ / "readonly";
  // Stands in for the real permission check, so the outcome does not depend on the user running
  // the tests. Only the read-only folder is refused, which leaves the per-user folder as a usable
  // offer.
  setup_.isWritable = [&](const std::filesystem::path& folder) {
    return folder != root_ / "readonly";
  };
  const std::string cannotWrite = "プログラムのフォルダ(" + (root_ / "readonly").string() +
                                  ")に書き込めません。\n\n終了時に設定(path.dat)と管理ファイルを"
                                  "保存できません。";

  EXPECT_EQ(Establish(), root_ / "readonly");  // answered No
  ASSERT_EQ(prompter_.records().size(), 1u);
  EXPECT_EQ(prompter_.records()[0].kind, ScriptedPrompter::Kind::kQuestion);
  EXPECT_TRUE(prompter_.Texts()[0].starts_with(cannotWrite + "\n\nユーザーのフォルダ(" +
                                               setup_.places.perUser.string() + ")に写して"));
  // Declining must not create or seed the offered folder.
  EXPECT_FALSE(std::filesystem::exists(setup_.places.perUser));

  prompter_.Clear();
  // After a Yes the files of the refused folder are copied first in rank, and the defaults fill
  // what it lacks, here manual.htm. The source must stay as it was: the files are copied, not
  // moved.
  prompter_.QueueAnswer(true);
  EXPECT_EQ(Establish(), setup_.places.perUser);
  EXPECT_EQ(ReadBytes(setup_.places.perUser / "path.dat"), "3\n/d25/\n");
  EXPECT_EQ(ReadBytes(setup_.places.perUser / "kanri2ktn.csv"), "catalogue");
  EXPECT_EQ(ReadBytes(setup_.places.perUser / "manual.htm"), "help");  // from the defaults
  EXPECT_EQ(ReadBytes(root_ / "readonly/path.dat"), "3\n/d25/\n");

  // The per-user folder itself read-only: said once, and kept.
  setup_.places.requested.reset();
  // With no folder writable there is no better one to offer, so a plain message takes the place of
  // the question. The full comparison would fail if the offer were still appended.
  setup_.isWritable = [](const std::filesystem::path&) { return false; };
  prompter_.Clear();
  EXPECT_EQ(Establish(), setup_.places.perUser);
  EXPECT_EQ(prompter_.Texts(),
            std::vector<std::string>{"プログラムのフォルダ(" + setup_.places.perUser.string() +
                                     ")に書き込めません。\n\n終了時に設定(path.dat)と管理ファイ"
                                     "ルを保存できません。"});
}

}  // namespace
}  // namespace velmor
