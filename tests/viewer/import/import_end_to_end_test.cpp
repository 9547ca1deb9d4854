// The import as the data setup runs it on the sample installation: the
// nationwide folder is imported, its images copied, and the basic management
// files written into the program folder read back as the next start-up does.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>

#include "catalogue/catalogue_loading.h"
#include "catalogue/kanri_text.h"
#include "common/cp932.h"
#include "common/profile_file.h"
#include "platform/scripted_prompter.h"
#include "tests/viewer/import/import_fixture.h"
#include "viewer/import/import_entry.h"
#include "viewer/import/import_texts.h"
#include "viewer/model/selection_session.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/opening/confirm_sheet.h"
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
  ASSERT_EQ(
      LoadBasicManagementFiles(
          reread, program,
          [](std::string_view, std::string_view, GeoSeconds) { return CornerShifts{}; }, progress)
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

// What the viewer shows of a sheet's frame: the corners in both datums.
struct ShownCorners {
  std::array<std::string, 4> tokyoLat, tokyoLon, worldLat, worldLon;
  double swLatSeconds = 0, swLonSeconds = 0;  // Tokyo datum
  bool operator==(const ShownCorners&) const = default;
};

void PrintTo(const ShownCorners& c, std::ostream* os) {
  const auto text = [](const std::string& cp932) { return Cp932ToUtf8(cp932).value_or("?"); };
  *os << "SW Tokyo " << text(c.tokyoLat[1]) << " " << text(c.tokyoLon[1]) << ", world "
      << text(c.worldLat[1]) << " " << text(c.worldLon[1]);
}

// The corners of every old-frame sheet of the sheet-name list, as the
// viewer fills them in when the sheet is opened.
std::map<std::string, ShownCorners> CornersOfEverySheet(AppPaths& paths,
                                                        ViewerCatalogues& catalogues) {
  std::map<std::string, ShownCorners> shown;
  SelectionMemory memory;
  ScriptedPrompter prompter;
  for (const KANRI2KTN& row : catalogues.program().sheetNames.Rows()) {
    SheetCandidate chosen;
    chosen.frameType = 2;
    chosen.fileName = row.fileName;
    chosen.nameKey1 = row.nameKey1;
    chosen.nameKey2 = row.nameKey2;
    chosen.recordSource = 1;
    SheetState sheet;
    SelectionSession session{paths, catalogues, sheet, memory, prompter};
    EXPECT_TRUE(FillChosenSheet(session, kMapKind25000, chosen, sheet)) << row.fileName;
    shown[row.fileName] = {sheet.tokyoLatText, sheet.tokyoLonText, sheet.worldLatText,
                           sheet.worldLonText, sheet.swLatSec,     sheet.swLonSec};
  }
  return shown;
}

// A Tokyo-datum folder imported into the viewer's own catalogue: after the
// next start-up every sheet still lies where the import put it, in both
// datums, and that is where its kanri.csv line puts it in the Tokyo datum.
TEST(ImportEndToEnd, TokyoSheetsKeepTheirCornersAcrossARestart) {
  ASSERT_FALSE(SampleRoot().empty());
  const fs::path work = FreshFolder("tokyo-restart");
  const fs::path program = work / "program";
  fs::copy(SampleRoot() / "program", program, fs::copy_options::recursive);
  const fs::path tokyoFolder = SampleRoot() / "data25000_old52";
  AppPaths paths;
  paths.programFolder = program.string() + "/";
  paths.tableFolder = (program / "tbl").string() + "/";
  paths.mapKind = kMapKind25000;
  paths.dataFolders[0] = paths.programFolder;
  paths.currentDataFolder = paths.programFolder;

  ViewerCatalogues catalogues;
  catalogues.StartBasicLoad(paths);
  catalogues.WaitForBasicLoad();
  CandidateList workArea;
  import_test::FakeCopyDrives drives;
  ImportProgress progress;
  ImportTargets targets{catalogues.program(), workArea,
                        IndexedShiftLookup(ViewerCatalogues::ShiftSettings(paths, kMapKind25000),
                                           catalogues.shiftCache()),
                        drives};
  ASSERT_EQ(RunImport(tokyoFolder, targets, progress).code, 0);
  const std::map<std::string, ShownCorners> imported = CornersOfEverySheet(paths, catalogues);
  ASSERT_FALSE(imported.empty());

  ASSERT_TRUE(catalogues.WriteBasicFiles(paths).empty());
  ViewerCatalogues restarted;
  restarted.StartBasicLoad(paths);
  restarted.WaitForBasicLoad();
  EXPECT_EQ(CornersOfEverySheet(paths, restarted), imported);

  // The world corners were written to a tenth of a second, so the Tokyo
  // corners come back within half a tenth (a second shift would be 12").
  const std::string kanri = ReadBytes(tokyoFolder / "kanri.csv");
  const std::vector<std::string_view> lines = SplitFileLines(kanri);
  std::size_t compared = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const KANRI2K record = ParseKanriLine(lines[i], KanriLineUse::kDataFolder);
    const auto found = imported.find(record.fileName);
    if (found == imported.end()) continue;
    EXPECT_NEAR(found->second.swLatSeconds, record.corners.LatitudeSeconds(1), 0.051)
        << record.fileName;
    EXPECT_NEAR(found->second.swLonSeconds, record.corners.LongitudeSeconds(1), 0.051)
        << record.fileName;
    ++compared;
  }
  EXPECT_EQ(compared, imported.size());
}

}  // namespace
}  // namespace velmor
