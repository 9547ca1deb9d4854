// The import as the data setup runs it on the sample installation: the
// nationwide folder is imported, its images copied, and the basic management
// files written into the program folder read back as the next start-up does.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>

#include "catalogue/catalogue_loading.h"
#include "catalogue/kanri_text.h"
#include "common/profile_file.h"
#include "platform/scripted_prompter.h"
#include "tests/viewer/import/import_fixture.h"
#include "viewer/import/import_entry.h"
#include "viewer/import/import_texts.h"
#include "viewer/model/selection_session.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/setup/data_setup.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using import_test::FreshFolder;
using import_test::ReadBytes;
using import_test::SampleRoot;

// The data lines of a file (header and line ends left out), as a set.
std::multiset<std::string> DataLines(const fs::path& file) {
  const std::string contents = ReadBytes(file);
  std::multiset<std::string> lines;
  const std::vector<std::string_view> all = SplitFileLines(contents);
  for (std::size_t i = 1; i < all.size(); ++i) lines.emplace(all[i]);
  return lines;
}

std::string FirstLine(const fs::path& file) {
  const std::string contents = ReadBytes(file);
  return contents.substr(0, contents.find('\n') + 1);
}

TEST(ImportEndToEnd, DataSetupImportsTheSampleAndWritesTheBasicFiles) {
  ASSERT_FALSE(SampleRoot().empty());
  const fs::path work = FreshFolder("end-to-end");
  const fs::path program = work / "program";
  fs::copy(SampleRoot() / "program", program, fs::copy_options::recursive);
  const fs::path nationwide = SampleRoot() / "data25000_all";
  const fs::path copy = work / "copy";

  AppPaths paths;
  paths.programFolder = program.string() + "/";
  paths.tableFolder = (program / "tbl").string() + "/";
  paths.mapKind = kMapKind25000;
  paths.dataFolders[0] = (SampleRoot() / "data25000_new").string() + "/";
  paths.currentDataFolder = paths.dataFolders[0];
  paths.copyFolders[0] = copy.string() + "/";
  ViewerCatalogues catalogues;
  SheetState sheet;
  SelectionMemory memory;
  ScriptedPrompter prompter;
  SetupSession session{paths, catalogues, sheet, memory, prompter, {}};
  session.runImport = [&session](const fs::path& folder) {
    return RunImportDialog(folder, session, nullptr);
  };

  DataSetup setup(session);
  paths.dataFolders[0] = nationwide.string() + "/";
  prompter.QueueAnswer(true);  // replace the viewer's catalogue
  prompter.QueueAnswer(true);  // copy the new images
  prompter.QueueAnswer(true);  // create the copy folder
  ASSERT_EQ(setup.Accept(), SetupOutcome::kCloseWithOk);

  const std::vector<std::string> texts = prompter.Texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "全国版管理ファイルです。\nVELMOR4の管理ファイルと置き換えますか？");
  // Every sheet of the sample has its image in the folder: old-frame file first.
  EXPECT_EQ(texts[1], import_text::Fill(import_text::kCopyQuestion,
                                        "福岡\n名古屋北部\n仙台\n大阪西北部\n大阪東北部\n札幌\n"));
  EXPECT_EQ(texts[2], import_text::Fill(import_text::kCreateFolderQuestion, copy.string()));
  EXPECT_EQ(texts[3], "インポート処理が完了しました。");

  // The program folder is now the data folder of the kind.
  EXPECT_EQ(paths.dataFolders[0], paths.programFolder);
  EXPECT_EQ(paths.currentDataFolder, paths.programFolder);
  EXPECT_EQ(catalogues.Discover(paths), kMapKind25000);
  EXPECT_FALSE(catalogues.regionIndex().regionCodes.empty());

  // The catalogue files hold the nationwide lines unchanged, under the
  // velmor.ini headers.
  const ProfileFile ini = ProfileFile::Load(program / "tbl" / "velmor.ini");
  for (const char* name : {"kanri2ktn.csv", "kanri2kw.csv", "kanri2kn.csv"}) {
    EXPECT_EQ(FirstLine(program / name), ini.GetString("管理ファイル項目", name, "", 1499) + "\n")
        << name;
  }
  EXPECT_EQ(DataLines(program / "kanri2kw.csv"), DataLines(nationwide / "kanri2kw_all.csv"));
  EXPECT_EQ(DataLines(program / "kanri2kn.csv"), DataLines(nationwide / "kanri2kn_all.csv"));

  // Read back as at start-up: the same rows, each recording its copied image.
  ProgramCatalogues reread;
  std::atomic<int> progress{0};
  ASSERT_EQ(LoadBasicManagementFiles(
                reread, program,
                [](std::string_view, std::string_view, double, double) { return CornerShifts{}; },
                progress)
                .sheetNames,
            BasicFileState::kRead);
  const std::vector<KANRI2KTN>& rows = catalogues.program().sheetNames.Rows();
  ASSERT_EQ(reread.sheetNames.RowCount(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const KANRI2KTN& row = reread.sheetNames.RowAt(i);
    EXPECT_EQ(row.fileName, rows[i].fileName);
    EXPECT_EQ(row.name, rows[i].name);
    EXPECT_EQ(row.publicationDate, rows[i].publicationDate);
    const std::string region = row.fileName.substr(0, 4);
    EXPECT_EQ(row.recordedFolder, (copy / region).string() + "/") << row.fileName;
    EXPECT_TRUE(row.recordedNote.empty()) << row.fileName;
    EXPECT_EQ(ReadBytes(copy / region / (row.fileName + ".tif")),
              ReadBytes(nationwide / region / (row.fileName + ".tif")))
        << row.fileName;
  }
  EXPECT_EQ(reread.newFrame.Records().Count(), catalogues.program().newFrame.Records().Count());
  EXPECT_EQ(reread.oldFrame.Records().Count(), catalogues.program().oldFrame.Records().Count());
}

}  // namespace
}  // namespace velmor
