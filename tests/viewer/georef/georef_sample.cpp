/*
 * Prepares the paths, catalogues and colours of the sample installation once, then opens one sheet
 * at a time into a shared set of records and one image buffer. Opening goes through the search
 * index, the confirm step and the image loader. The shift lookup and the position tool's corners
 * read the sheet and kind which that left behind, so they belong after a successful open. The free
 * functions run shell commands and parse what they print, and a failed command ends as an empty
 * object or nullopt.
 */
#include "tests/viewer/georef/georef_sample.h"

#include <QJsonDocument>
#include <atomic>
#include <cstdio>
#include <sstream>

#include "common/map_kind.h"
#include "tests/support/sample_copy.h"
#include "viewer/display/map_image_loader.h"
#include "viewer/search/search_open.h"
#include "viewer/search/sheet_search.h"
#include "viewer/tools/sheet_position.h"

namespace velmor::testing {
namespace {

// Answers both questions at once with a default answer, so confirming a sheet never waits for a
// user.
class CancellingLocate : public LocateDialogs {
 public:
  LocateAnswer AskForFile(const std::string&) override { return {}; }
  LocateAnswer AskForDisc(const std::string&, const std::string&) override { return {}; }
};

// Gives the same answer for every path, so the result does not depend on the drives of the machine
// running the tests.
class LocalDrives : public DriveQueries {
 public:
  bool IsCdRom(const std::filesystem::path&) override { return false; }
  std::string VolumeLabel(const std::filesystem::path&) override { return {}; }
};

}  // namespace

SampleSheets::SampleSheets() {
  const std::filesystem::path& root = SampleCopyRoot();
  // The slash at the end matters: the table folder is formed by plain string concatenation.
  paths_.programFolder = (root / "program").string() + "/";
  paths_.tableFolder = paths_.programFolder + "tbl/";
  paths_.dataFolders = {(root / "data25000_new").string() + "/",
                        (root / "data50000").string() + "/", (root / "data200000").string() + "/"};
  paths_.mapKind = kMapKind25000;
  paths_.currentDataFolder = paths_.dataFolders[0];
  catalogues_.Discover(paths_);
  catalogues_.LoadDataFolderCatalogue(paths_);
  LoadDefaultColours(paths_.tableFolder, records_.colours);
}

bool SampleSheets::Open(int kind, const std::string& fileName) {
  SelectionSession session{paths_, catalogues_, records_.sheet, memory_, prompter_};
  const SearchIndex index = BuildSearchIndex(session, kind);
  CancellingLocate locate;
  LocalDrives drives;
  for (const SearchEntry& entry : index.entries) {
    if (entry.candidate.fileName != fileName) continue;
    // The first entry with the name decides. If it is not confirmed, later entries of the same
    // name are not tried.
    if (ConfirmSearchedSheet(session, entry, ConfirmServices{locate, drives}) !=
        ConfirmOutcome::kCloseWithOk) {
      return false;
    }
    // Set only once the sheet is confirmed, because the shift lookups take their kind from here.
    kind_ = kind;
    std::atomic<bool> abort{false};
    const MapLoadResult load = LoadMapImage(records_.sheet.imagePath, records_.image, *imageBuffer_,
                                            {fileName, fileName}, {}, abort);
    records_.view.sheetLoaded = load.header_code == 0;
    records_.view.displayMode = DisplayMode::kWholeSheet;
    records_.view.sheetMapKind = static_cast<std::int16_t>(kind);
    return records_.view.sheetLoaded;
  }
  return false;
}

SheetShiftResult SampleSheets::Lookup() {
  return catalogues_.LookupDisplayedSheet(paths_, records_.sheet, kind_);
}

std::array<GeoSeconds, 4> SampleSheets::PositionToolCorners() {
  // Works on a copy, so clearing the insets leaves the displayed sheet as it is.
  SheetState sheet = records_.sheet;
  sheet.subSheets.entries.clear();
  const ShiftLookupSettings settings = ViewerCatalogues::ShiftSettings(paths_, kind_);
  const SheetShiftFinder find = [&](GeoSeconds at) {
    return LookupSheetShifts(settings, sheet.fileName, sheet.sheetCode, at,
                             catalogues_.shiftCache());
  };
  // s runs from west to east and t from south to north, so s = 0, t = 1 is the north-west corner.
  const std::array<SheetFraction, 4> fractions{
      {{.s = 0, .t = 1}, {.s = 0, .t = 0}, {.s = 1, .t = 0}, {.s = 1, .t = 1}}};
  std::array<GeoSeconds, 4> corners{};
  for (std::size_t c = 0; c < 4; ++c) {
    const SheetPoint point{fractions[c], SheetFractionToGeo(sheet.frame, fractions[c])};
    corners[c] = PositionOnSheet(sheet, point, find).world;
  }
  return corners;
}

std::optional<std::string> RunCommand(const std::string& commandLine) {
  // The redirection is appended to the text, so in a pipeline it silences only the last command.
  FILE* pipe = ::popen((commandLine + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  // Output already read is dropped when the exit status is not zero.
  return ::pclose(pipe) == 0 ? std::optional<std::string>(out) : std::nullopt;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

QJsonObject GdalInfo(const std::filesystem::path& file) {
  const std::optional<std::string> out = RunCommand("gdalinfo -json " + Quoted(file));
  if (!out) return {};
  return QJsonDocument::fromJson(QByteArray::fromStdString(*out)).object();
}

std::optional<std::array<double, 2>> GdalTransform(const std::filesystem::path& file, double x,
                                                   double y) {
  std::ostringstream command;
  // Seventeen significant digits carry a double through text without loss.
  command.precision(17);
  command << "echo " << x << " " << y << " | gdaltransform " << Quoted(file);
  const std::optional<std::string> out = RunCommand(command.str());
  if (!out) return std::nullopt;
  std::istringstream in(*out);
  std::array<double, 2> lonLat{};
  // Only the first two numbers are read; the height that gdaltransform prints after them is
  // ignored.
  if (!(in >> lonLat[0] >> lonLat[1])) return std::nullopt;
  return lonLat;
}

}  // namespace velmor::testing
