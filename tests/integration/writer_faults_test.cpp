// Every writer of both programs with the 1st, 2nd, … write, fsync, rename and
// close failing in turn: each file it replaces is afterwards its old or its
// new version, whole; files that belong together are of one run; no
// temporary file is left; and a failure reaches the user in the program's
// own words. A new writer joins with a factory below and one row in kWriters.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/kanri_records.h"
#include "common/atomic_file.h"
#include "converter/command_line.h"
#include "converter/converter_messages.h"
#include "platform/scripted_prompter.h"
#include "tests/catalogue/sheet_lines.h"
#include "tests/converter/converter_fixtures.h"
#include "tests/support/file_faults.h"
#include "tests/support/temp_folder.h"
#include "viewer/import/image_copy.h"
#include "viewer/import/import_texts.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/output/bitmap_output_flow.h"
#include "viewer/shell/shutdown_files.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// What a run told the user: whether it reported a failure (a result code,
// an exit status, a message shown) and every text it showed or printed.
struct Told {
  bool failed = false;
  std::vector<std::string> texts;
};

// A file the writer replaces, relative to the run's folder, and the text
// the user is told when writing it fails ("@" stands for the folder).
struct WrittenFile {
  std::string name;
  std::string failureText;
};

// One letter per file after a run: o old (or still absent), n new, - gone.
using FileStates = std::string;

// Files that belong together are all old or all new; only a failed rename
// in the middle can leave those before it new.
bool OfOneRun(const FileStates& states, FileStep step) {
  if (states.find_first_not_of('o') == FileStates::npos) return true;
  if (states.find_first_not_of('n') == FileStates::npos) return true;
  const std::size_t old = states.find_first_not_of('n');
  return step == FileStep::kRename && states.find_first_not_of('o', old) == FileStates::npos;
}

struct Writer {
  std::vector<WrittenFile> files;
  // Lays out the writer's inputs and the old files in the folder.
  std::function<void(const TempFolder&)> prepare;
  std::function<Told(const TempFolder&)> run;
  std::function<bool(const FileStates&, FileStep)> consistent = OfOneRun;
  // Whether a fault after which every file is new in place may go untold.
  bool quietWhenInPlace = false;
};

// --- the writers ----------------------------------------------------------

Writer AtomicWriter() {
  Writer w;
  // The injected fault is EIO; the error code carries it to the caller.
  w.files = {{"x.dat", std::make_error_code(std::errc::io_error).message()}};
  w.prepare = [](const TempFolder& folder) { folder.Write("x.dat", "old"); };
  w.run = [](const TempFolder& folder) {
    const std::error_code error = WriteFileAtomically(folder / "x.dat", "new contents");
    return Told{static_cast<bool>(error), {error ? error.message() : ""}};
  };
  return w;
}

Writer BmpOutput() {
  struct State {
    DisplayRecords records;
    ImageBuffer image;
    AppPaths paths;
  };
  auto state = std::make_shared<State>();
  state->records.view.sheetLoaded = true;
  state->records.view.displayMode = DisplayMode::kWholeSheet;
  state->records.image.width = 30;
  state->records.image.height = 20;
  state->records.image.stride = StrideForWidth(30);
  state->image.EnsureImageMemory(state->records.image.stride, state->records.image.height);
  state->paths.mapKind = 2;
  Writer w;
  w.files = {{"map.bmp", "出力できませんでした。\n\n出力先のドライブを確認してください。"}};
  w.prepare = [](const TempFolder& folder) { folder.Write("map.bmp", "old bitmap"); };
  w.run = [state](const TempFolder& folder) {
    state->paths.programFolder = folder.path().string() + "/";
    state->paths.tableFolder = state->paths.programFolder + "tbl/";
    BmpOutputSettings settings;
    ScriptedPrompter prompter;
    prompter.QueueAnswer(true);  // replace the old bitmap
    BitmapOutputContext context(state->records, state->image, state->paths, settings, prompter);
    const std::string name = (folder / "map.bmp").string();
    const int result = RunWholeSheetBitmapOutputFlow(context, [&name](BmpDialogLogic& dialog) {
      dialog.SetFileName(name);
      return dialog.Accept();
    });
    return Told{result != 1, prompter.Texts()};
  };
  return w;
}

class LocalDrives : public CopyDrives {
 public:
  std::string VolumeLabel(const fs::path&) override { return {}; }
  bool DriveExists(const fs::path&) override { return true; }
};

Writer ImageCopy() {
  Writer w;
  // A copy never replaces a file: the old state is no file.
  w.files = {{"copy/5339/533946.tif", std::string(import_text::kCopyFailed)}};
  w.prepare = [](const TempFolder& folder) {
    folder.Write("disc/5339/533946.tif", "the image");
    fs::create_directories(folder / "copy");
  };
  w.run = [](const TempFolder& folder) {
    KANRI2KTN row;
    row.frameType = 1;
    row.fileName = "533946";
    row.displayFlag = 1;
    row.recordedFolder = (folder / "disc/5339").string() + "/";
    row.working = 1;
    CKanri2ktn sheetNames;
    sheetNames.PutRow(row);
    LocalDrives drives;
    ScriptedPrompter prompter;
    CopyJob job{(folder / "copy").string() + "/", sheetNames, drives, prompter};
    // One attempt, so that a fault is not hidden by the copy's retries.
    int attempts = 0;
    job.copier = [&attempts](const fs::path& from, const fs::path& to) {
      return attempts++ == 0 ? CopyFileNoOverwrite(from, to) : FileCopyResult::kFailed;
    };
    CopySheetImage(job, 0);
    return Told{!prompter.Texts().empty(), prompter.Texts()};
  };
  // A copy whose folder sync failed finds the whole image at the
  // destination and keeps it as copied.
  w.quietWhenInPlace = true;
  return w;
}

const char kPathFileFailed[] = "パスの設定ファイル(path.dat)を更新できませんでした。";
const WrittenFile kBasicFiles[] = {
    {"kanri2ktn.csv", "基本管理ファイル(KANRI2KTN.CSV)を更新できませんでした。"},
    {"kanri2kw.csv", "基本管理ファイル(kanri2kw.csv)を更新できませんでした。"},
    {"kanri2kn.csv", "基本管理ファイル(kanri2kn.csv)を更新できませんでした。"}};

AppPaths ProgramFolderPaths(const TempFolder& folder) {
  AppPaths paths;
  paths.mapKind = 1;
  paths.programFolder = folder.path().string() + "/";
  paths.tableFolder = paths.programFolder + "tbl/";
  paths.dataFolders = {"/data/25/", "/data/50/", "/data/200/"};
  return paths;
}

// The basic files of a program folder with one sheet of each frame.
void WriteBasicFiles(const TempFolder& folder) {
  // Without velmor.ini the header lines are written empty.
  folder.Write("path.dat", "1\n/old/25/\n");
  folder.Write("kanri2ktn.csv", "old header\n2,533945,1,,,a,b,c,d,533945,25000,,,H1.1.1\n");
  folder.Write("kanri2kw.csv",
               "old header\n" + testing::NewFrameLine("533946", 1, "", "", "H2.1.1") + "\n");
  folder.Write("kanri2kn.csv",
               "old header\n" + testing::OldFrameLine("533945", 1, "H1.1.1") + "\n");
}

// Loads the basic files and adds a sheet, as an import does.
void LoadAndAddASheet(ViewerCatalogues& catalogues, const AppPaths& paths) {
  catalogues.StartBasicLoad(paths);
  catalogues.WaitForBasicLoad();
  catalogues.program().newFrame.Records().Insert(
      ParseNewFrameLine(testing::NewFrameLine("533947", 1, "", "", "H3.1.1")));
  catalogues.program().sheetNames.PutRow(
      ParseSheetNameRow("1,533947,1,,,n,,,,533947,25000,,,H3.1.1"));
}

// Shutdown of a viewer that never loaded its catalogues: path.dat alone.
Writer PathFileAlone() {
  Writer w;
  w.files = {{"path.dat", kPathFileFailed}};
  w.prepare = WriteBasicFiles;
  w.run = [](const TempFolder& folder) {
    const AppPaths paths = ProgramFolderPaths(folder);
    ViewerCatalogues catalogues;
    const std::vector<std::string> told = WriteShutdownFiles(paths, {}, catalogues);
    return Told{!told.empty(), told};
  };
  return w;
}

// The basic files written right after an import.
Writer BasicFilesAfterImport() {
  Writer w;
  w.files.assign(std::begin(kBasicFiles), std::end(kBasicFiles));
  w.prepare = WriteBasicFiles;
  w.run = [](const TempFolder& folder) {
    const AppPaths paths = ProgramFolderPaths(folder);
    ViewerCatalogues catalogues;
    LoadAndAddASheet(catalogues, paths);
    const std::vector<std::string> told = catalogues.WriteBasicFiles(paths);
    return Told{!told.empty(), told};
  };
  return w;
}

Writer ShutdownFiles() {
  Writer w;
  w.files = {{"path.dat", kPathFileFailed}};
  w.files.insert(w.files.end(), std::begin(kBasicFiles), std::end(kBasicFiles));
  w.prepare = WriteBasicFiles;
  w.run = [](const TempFolder& folder) {
    const AppPaths paths = ProgramFolderPaths(folder);
    ViewerCatalogues catalogues;
    LoadAndAddASheet(catalogues, paths);
    const std::vector<std::string> told = WriteShutdownFiles(paths, {}, catalogues);
    return Told{!told.empty(), told};
  };
  return w;
}

Writer ConverterOutputAndResult() {
  Writer w;
  w.files = {{"out/new.csv", std::string(converter_text::kRunCannotCreate)},
             {"out/new.TXT", "処理結果のファイル(@/out/new.TXT)を作れませんでした。"}};
  w.prepare = [](const TempFolder& folder) {
    using namespace converter_testing;
    WriteText(folder, "prog/tbl/25_2000.prm", "h\nh\n533945,11.6,-11.7\n");
    WriteText(folder, "prog/tbl/velmor.ini", "[管理変換出力説明]\nセットアップ時=標準\n");
    WriteText(folder, "kanri.csv", KanriFile(1, {RecordLine(1, "533945", kTokyoSheet)}));
    folder.Write("out/new.csv", "old output\n");
    folder.Write("out/new.TXT", "old result\n");
  };
  w.run = [](const TempFolder& folder) {
    CommandLineOptions options;
    options.target = 1;
    options.source = folder / "kanri.csv";
    options.output = folder / "out/new.csv";
    options.folder = folder / "prog";
    options.yes = true;
    std::ostringstream out, err;
    const int status = RunCommandLine(options, out, err);
    return Told{status != 0, {err.str()}};
  };
  // The old result file goes before the new output is renamed, so a new
  // output never stands beside the last run's result.
  w.consistent = [](const FileStates& states, FileStep) {
    return states == "oo" || states == "nn" || states == "n-" || states == "o-";
  };
  return w;
}

struct WriterRow {
  const char* name;
  Writer (*make)();
};
void PrintTo(const WriterRow& row, std::ostream* out) { *out << row.name; }

const WriterRow kWriters[] = {
    {"AtomicWriter", AtomicWriter},
    {"BmpOutput", BmpOutput},
    {"CopiedSheetImage", ImageCopy},
    {"PathFileAlone", PathFileAlone},
    {"BasicFilesAfterImport", BasicFilesAfterImport},
    {"PathFileWithTheBasicFiles", ShutdownFiles},
    {"ConverterOutputAndResult", ConverterOutputAndResult},
};

// --- the checks -----------------------------------------------------------

std::vector<std::optional<std::string>> Contents(const Writer& writer, const TempFolder& folder) {
  std::vector<std::optional<std::string>> contents;
  for (const WrittenFile& file : writer.files) {
    const fs::path path = folder / file.name;
    contents.push_back(fs::exists(path) ? std::optional(testing::ReadBytes(path)) : std::nullopt);
  }
  return contents;
}

// Our temporary names (".NAME.velmor-XXXXXX.tmp") anywhere under the folder.
std::vector<std::string> Temporaries(const TempFolder& folder) {
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with('.') && name.find(".velmor-") != std::string::npos &&
        name.ends_with(".tmp")) {
      left.push_back(name);
    }
  }
  return left;
}

bool ToldOf(const Told& told, std::string text, const TempFolder& folder) {
  if (const std::size_t at = text.find('@'); at != std::string::npos) {
    text.replace(at, 1, folder.path().string());
  }
  for (const std::string& shown : told.texts) {
    if (shown.find(text) != std::string::npos) return true;
  }
  return false;
}

class WriterFaults : public ::testing::TestWithParam<WriterRow> {};

TEST_P(WriterFaults, LeaveOldOrNewFilesOfOneRunAndTellTheUser) {
  const Writer writer = GetParam().make();
  std::vector<std::optional<std::string>> before, after;
  {
    const TempFolder folder;
    writer.prepare(folder);
    before = Contents(writer, folder);
    const Told told = writer.run(folder);
    ASSERT_FALSE(told.failed) << ::testing::PrintToString(told.texts);
    after = Contents(writer, folder);
    for (std::size_t i = 0; i < after.size(); ++i) {
      ASSERT_TRUE(after[i].has_value()) << writer.files[i].name;
      ASSERT_NE(after[i], before[i]) << writer.files[i].name << " is not rewritten";
    }
  }
  const int faulted = velmor::testing::ForEachFileFault(
      [&](FileStep step, int nth, const velmor::testing::ScopedFileFault& fault) {
        SCOPED_TRACE(std::string(velmor::testing::FileStepName(step)) + " #" + std::to_string(nth));
        const TempFolder folder;
        writer.prepare(folder);
        const Told told = writer.run(folder);
        const std::vector<std::optional<std::string>> now = Contents(writer, folder);
        FileStates states;
        for (std::size_t i = 0; i < now.size(); ++i) {
          const char state = now[i] == after[i]    ? 'n'
                             : now[i] == before[i] ? 'o'
                             : !now[i]             ? '-'
                                                   : '?';
          EXPECT_NE(state, '?') << writer.files[i].name << " is neither old nor new: " << *now[i];
          states += state;
        }
        EXPECT_TRUE(writer.consistent(states, step)) << "files left: " << states;
        const bool allNew = states.find_first_not_of('n') == FileStates::npos;
        if (!(writer.quietWhenInPlace && allNew)) {
          EXPECT_EQ(told.failed, fault.fired()) << ::testing::PrintToString(told.texts);
        }
        if (told.failed) {
          EXPECT_TRUE(std::any_of(
              writer.files.begin(), writer.files.end(),
              [&](const WrittenFile& file) { return ToldOf(told, file.failureText, folder); }))
              << "the failure is not told in the program's words: "
              << ::testing::PrintToString(told.texts);
        }
        EXPECT_EQ(Temporaries(folder), std::vector<std::string>{});
      });
  EXPECT_GT(faulted, 0);
}

INSTANTIATE_TEST_SUITE_P(AllWriters, WriterFaults, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<WriterRow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velmor
