// The catalogue library reading every data folder of the sample installation:
// discovery, the variants of the management files and the data-folder
// catalogue with the values derived from the corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue_loading.h"
#include "catalogue/discovery.h"
#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_records.h"
#include "catalogue/kanri_text.h"
#include "common/profile_file.h"
#include "geodesy/parameter_file_cache.h"
#include "tests/integration/sample_installation.h"

namespace velmor::integration {
namespace {

namespace fs = std::filesystem;

// std::tolower is undefined for negative values other than EOF, and a plain char may be negative
// for non-ASCII bytes, so each byte goes through unsigned char first.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

KanriSource SourceOf(const DataFolderCase& c) {
  KanriSource source;
  source.mapKind = c.mapKind;
  source.dataFolder = SampleRoot() / c.folder;
  return source;
}

ShiftLookupSettings ViewerSettings(int mapKind) {
  ShiftLookupSettings settings;
  settings.tableFolder = TableFolder();
  settings.mapKind = mapKind;
  settings.program = ShiftProgram::kViewer;
  settings.nationwide = ReadNationwideShifts(ProfileFile::Load(TableFolder() / "velmor.ini"));
  return settings;
}

// Third-order mesh code of whole grid units, written out from its definition.
long ThirdMesh(long x, long y) {
  // x counts 45-second steps east of 100 degrees and y 30-second steps north of the equator, 80 to
  // the side of a first-order mesh. For y = 4281 and x = 3182 the quotients are 53 and 39, the
  // remainders 41 and 62 give 4 and 6, and the last digits are 1 and 2, so the code is 53394612.
  return (y / 80) * 1000000 + (x / 80) * 10000 + ((y % 80) / 10) * 1000 + ((x % 80) / 10) * 100 +
         (y % 10) * 10 + x % 10;
}

// An empty key and "0" both become -1, the value that files without key columns are looked up
// with, so one FindStored call serves all the layouts.
std::int16_t NameKey(const std::string& field) {
  return field.empty() || field == "0" ? std::int16_t{-1}
                                       : static_cast<std::int16_t>(IntegerOf(field));
}

TEST(SampleCatalogues, DiscoveryTellsTheKindAndArrangementOfEveryDataFolder) {
  ASSERT_TRUE(SampleReady());
  // Marks an arrangement that was not written. A negative c.arrangement in the table means that
  // discovery has to leave the argument alone, so it must still be 77 afterwards.
  constexpr int kUntouched = 77;
  for (const DataFolderCase& c : DataFolderCases()) {
    int arrangement = kUntouched;
    EXPECT_EQ(DiscoverKanriFiles(SourceOf(c), arrangement), c.mapKind) << c.folder;
    EXPECT_EQ(arrangement, c.arrangement < 0 ? kUntouched : c.arrangement) << c.folder;
  }
}

TEST(SampleCatalogues, EveryManagementFileClassifiesAsItsVariant) {
  ASSERT_TRUE(SampleReady());
  for (const DataFolderCase& c : DataFolderCases()) {
    const fs::path folder = SampleRoot() / c.folder;
    // Both sets hold lower-case names, one from the folder and one from the table. Comparing them
    // at the end catches a file that the table lacks as well as a table entry without a file.
    std::set<std::string> present, listed;
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string name = Lower(e.path().filename().string());
      if (name.rfind("kanri", 0) == 0 && e.path().extension() != "" &&
          Lower(e.path().extension().string()) == ".csv") {
        present.insert(name);
      }
    }
    for (const ManagementFileCase& f : c.files) {
      listed.insert(Lower(f.name));
      const fs::path path = folder / f.name;
      EXPECT_EQ(ClassifyKanriFile(path, c.mapKind), f.variant) << path;
      // The lower-case name finds the file whatever its case on disk.
      EXPECT_EQ(ClassifyKanriFile(folder / Lower(f.name), c.mapKind), f.variant) << path;
      if (f.variant == kKanriWorld) {
        for (const std::string& line : DataLines(path)) {
          EXPECT_TRUE(PassesRecordFieldCount(line, c.mapKind)) << path << "\n" << line;
        }
      }
    }
    EXPECT_EQ(present, listed) << c.folder << ": every management file is in the table";
  }
}

// The files LoadDataCatalogue reads for a folder, with their layout.
struct LoadedFile {
  // Points into the files of the DataFolderCase passed to FilesTheCatalogueReads, so it is valid
  // only while that case lives.
  const ManagementFileCase* file;
  int variant;
};

std::vector<LoadedFile> FilesTheCatalogueReads(const DataFolderCase& c) {
  std::vector<LoadedFile> files;
  const ManagementFileCase* kanri = nullptr;
  for (const ManagementFileCase& f : c.files) {
    if (f.variant == kKanriNewFrame || f.variant == kKanriOldFrame)
      files.push_back({&f, f.variant});
    // A Tokyo file replaces whatever was chosen before, while a world file is taken only if
    // nothing is chosen yet. World then Tokyo and Tokyo then world both give Tokyo; world files
    // alone give the first of them.
    if (f.variant == kKanriTokyo || (f.variant == kKanriWorld && kanri == nullptr)) kanri = &f;
  }
  if (kanri != nullptr) files.push_back({kanri, kanri->variant});
  return files;
}

// Loads each 1:25,000 folder, then splits the same lines again and compares their fields with the
// stored records. Totals of lines, displayed sheets and regions gathered on the way are checked
// against the catalogue and the index after the loop.
TEST(SampleCatalogues, DataCatalogueHoldsEveryRecordWithTheValuesOfItsLine) {
  ASSERT_TRUE(SampleReady());
  ParameterFileCache cache;
  for (const DataFolderCase& c : DataFolderCases()) {
    if (c.mapKind != kMapKind25000) continue;
    SCOPED_TRACE(c.folder);
    const KanriSource source = SourceOf(c);
    int arrangement = kArrangementSheetNames;
    ASSERT_EQ(DiscoverKanriFiles(source, arrangement), kMapKind25000);
    CDataKanri catalogue;
    Index index;
    LoadDataCatalogue(catalogue, index, source, arrangement,
                      IndexedShiftLookup(ViewerSettings(kMapKind25000), cache));
    EXPECT_EQ(catalogue.SkippedCount(), 0u);
    EXPECT_EQ(catalogue.Records().Count(), static_cast<std::size_t>(c.catalogueRecords));

    std::size_t lines = 0, displayed = 0;
    std::set<std::int32_t> regions;
    for (const LoadedFile& loaded : FilesTheCatalogueReads(c)) {
      const bool newFrame = loaded.variant == kKanriNewFrame;
      const bool oldFrame = loaded.variant == kKanriOldFrame;
      for (const std::string& line : DataLines(source.dataFolder / loaded.file->name)) {
        ++lines;
        const std::vector<std::string> f = SplitFields(line);
        const std::string& fileName = f[0];
        SCOPED_TRACE(std::string(loaded.file->name) + " " + fileName);
        // New-frame lines carry two name keys, in fields 2 and 3; records of the other layouts are
        // looked up under -1 and -1.
        const std::int16_t key1 = newFrame ? NameKey(f[2]) : std::int16_t{-1};
        const std::int16_t key2 = newFrame ? NameKey(f[3]) : std::int16_t{-1};
        const KANRI2K* r = catalogue.Records().FindStored(fileName, key1, key2);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->frameType, newFrame ? 1 : 2);
        // Field 1 is read as a display flag just in the two frame layouts; records of other files
        // are expected to be displayed.
        const int displayFlag = newFrame || oldFrame ? static_cast<int>(IntegerOf(f[1])) : 1;
        EXPECT_EQ(r->displayFlag, displayFlag);
        if (newFrame || oldFrame) {
          // The four names lie side by side in both layouts but start two fields later in
          // new-frame lines, after the two keys.
          const std::size_t names = newFrame ? 4 : 2;
          EXPECT_EQ(r->name, f[names]);
          EXPECT_EQ(r->name2, f[names + 1]);
          EXPECT_EQ(r->name3, f[names + 2]);
          EXPECT_EQ(r->name4, f[names + 3]);
          EXPECT_EQ(r->sheetCode, f[newFrame ? 89 : 53]);
          EXPECT_EQ(r->surveyBasic, f[newFrame ? 8 : 6]);
          EXPECT_EQ(r->surveyResurvey, f[newFrame ? 9 : 7]);
          EXPECT_EQ(r->publicationDate, f[newFrame ? 10 : 12]);
          EXPECT_EQ(r->fileCreationDate, f[newFrame ? 98 : 62]);
        }
        if (newFrame) {
          EXPECT_DOUBLE_EQ(r->extraLat, DmsSeconds(f, 11));
          EXPECT_DOUBLE_EQ(r->extraLon, DmsSeconds(f, 14));
        }
        const auto corners = static_cast<std::size_t>(loaded.file->cornerPosition);
        // The 24 fields are four corners of six: latitude then longitude, each as degrees, minutes
        // and seconds. South-west therefore starts at +6 and north-east at +18, with their
        // longitudes three fields further on.
        for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(r->corners.parts[i], f[corners + i]) << i;
        EXPECT_DOUBLE_EQ(r->swSeconds.latitude, DmsSeconds(f, corners + 6));
        EXPECT_DOUBLE_EQ(r->swSeconds.longitude, DmsSeconds(f, corners + 9));
        EXPECT_DOUBLE_EQ(r->neSeconds.latitude, DmsSeconds(f, corners + 18));
        EXPECT_DOUBLE_EQ(r->neSeconds.longitude, DmsSeconds(f, corners + 21));
        if (displayFlag == 0) continue;  // an inset: its frame is not the sheet's mesh
        ++displayed;
        regions.insert(static_cast<std::int32_t>(IntegerOf(fileName.substr(0, 4))));

        // At the Tokyo datum the frame starts at the south-west corner of the
        // sheet's mesh, whatever the datum of the file.
        const std::string code = newFrame || oldFrame ? f[newFrame ? 89 : 53] : fileName;
        const MeshRect mesh = MeshRectOf(code.substr(0, 6), kMapKind25000);
        // mesh.west is in seconds, and 360000 seconds are 100 degrees. A west edge at 139 degrees
        // 45 minutes is 503100, so swX is 143100 / 45 = 3180. lround keeps a quotient such as
        // 3179.9999 from being cut to 3179.
        const long swX = std::lround((mesh.west - 360000.0) / 45.0);
        const long swY = std::lround(mesh.south / 30.0);
        // The width comes from the record's own corners, not from the mesh, so a wider frame is
        // allowed: 450 seconds give 10 units, 675 give 15. The north edge is that of the mesh.
        const long neX =
            swX + std::lround((r->neSeconds.longitude - r->swSeconds.longitude) / 45.0);
        const long neY = std::lround(mesh.north / 30.0);
        EXPECT_EQ(r->swGrid.x, swX);
        EXPECT_EQ(r->swGrid.y, swY);
        EXPECT_EQ(r->neGrid.x, neX);
        EXPECT_EQ(r->neGrid.y, neY);
        EXPECT_EQ(r->swCorner, ThirdMesh(swX, swY));
        // A 1:25,000 mesh starts on a multiple of ten units both ways, so the last two digits are
        // zero and code 533946 gives 53394600.
        EXPECT_EQ(r->swCorner, IntegerOf(code.substr(0, 6)) * 100);
        EXPECT_EQ(r->neCorner, ThirdMesh(neX, neY));
        const std::vector<std::int32_t> expectedRegions = CornerRegions(f, corners);
        // The north-east corner's region is a folder the viewer looks for the
        // image in (a sheet reaching beyond its region keeps it there).
        EXPECT_EQ(r->cornerRegions[3], expectedRegions[3]);
      }
    }
    EXPECT_EQ(lines, static_cast<std::size_t>(c.catalogueRecords));

    // Every row of the sheet-name list has its record, under the same keys.
    for (const ManagementFileCase& f : c.files) {
      if (f.variant != kKanriSheetNames) continue;
      for (const std::string& line : DataLines(source.dataFolder / f.name)) {
        const MAPNAME row = ParseSheetNameListRow(line);
        SCOPED_TRACE(std::string(f.name) + " " + row.fileName);
        const KANRI2K* r = catalogue.Records().FindStored(row.fileName, row.nameKey1, row.nameKey2);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(row.frameType, r->frameType);
        EXPECT_EQ(row.displayFlag, r->displayFlag);
        EXPECT_EQ(row.name, r->name);
        EXPECT_EQ(row.name2, r->name2);
        EXPECT_EQ(row.name4, r->name4);
        EXPECT_EQ(row.sheetCode, r->sheetCode);
      }
    }
    EXPECT_EQ(catalogue.Regions(), regions);
    int counted = 0;
    for (const auto& [region, count] : index.sheetCounts) counted += count;
    EXPECT_EQ(counted, static_cast<int>(displayed));

    // The program folder's index.csv names every region that holds sheets.
    EXPECT_EQ(BuildRegionList(index, ProgramFolder(), {}, catalogue.Regions(), kMapKind25000,
                              /*keepDefault=*/false),
              std::nullopt);
    EXPECT_EQ(std::set<std::int32_t>(index.regionCodes.begin(), index.regionCodes.end()), regions);
    ASSERT_FALSE(index.regionCodes.empty());
    // defaultRegion holds a position in regionCodes, not a region code, so its range is asserted
    // before it serves as a subscript.
    const int best = index.defaultRegion[0];
    ASSERT_GE(best, 0);
    ASSERT_LT(best, static_cast<int>(index.regionCodes.size()));
    for (const auto& [region, count] : index.sheetCounts) {
      // The default region has to hold at least as many sheets as each other region; a tie passes.
      EXPECT_LE(count, index.sheetCounts[index.regionCodes[static_cast<std::size_t>(best)]]);
    }
  }
}

// The layout the readers use for a management file of the sample.
const KanriLayout* LayoutOf(int mapKind, int variant) {
  // Tokyo and world files share one layout per map kind, so mapKind matters for those two variants
  // alone. nullptr, as for the sheet-name list, tells the caller to skip the file.
  switch (variant) {
    case kKanriNewFrame:
      return &kLayoutNewFrame;
    case kKanriOldFrame:
      return &kLayoutOldFrame;
    case kKanri200000Both:
      return &kLayoutKanri2kz;
    case kKanriTokyo:
    case kKanriWorld:
      return mapKind == kMapKind25000   ? &kLayoutKanri25000
             : mapKind == kMapKind50000 ? &kLayoutKanri50000
                                        : &kLayoutKanri200000;
    default:
      return nullptr;
  }
}

// Checks the block positions of every layout of `mapKind` against the
// sample's records: corners where the file has them, and the pixel positions.
void ExpectBlocksFindCornersAndPixels(int mapKind) {
  for (const DataFolderCase& c : DataFolderCases()) {
    if (c.mapKind != mapKind) continue;
    for (const ManagementFileCase& f : c.files) {
      const KanriLayout* layout = LayoutOf(c.mapKind, f.variant);
      if (layout == nullptr) continue;
      const KanriBlockPositions* blocks = &layout->blocks;
      SCOPED_TRACE(std::string(c.folder) + "/" + f.name);
      EXPECT_EQ(blocks->corners, f.cornerPosition);
      EXPECT_EQ(blocks->pixels, f.pixelPosition);
      for (const std::string& line : DataLines(SampleRoot() / c.folder / f.name)) {
        const std::vector<std::string> fields = SplitFields(line);
        const FrameGeometry g = ReadFrameGeometry(line, *layout);
        for (std::size_t i = 0; i < 8; ++i) {
          // A negative position means that the file has no pixel columns. It is tested before the
          // cast, because -1 as std::size_t would be a huge index.
          if (f.pixelPosition >= 0) {
            EXPECT_EQ(g.pixels[i], IntegerOf(fields[static_cast<std::size_t>(f.pixelPosition) + i]))
                << fields[0] << " pixel field " << i;
          }
          // The UTM column comes from the layout itself, not from the sample table, so this
          // compares the values of ReadFrameGeometry with the fields at that column.
          if (blocks->utm >= 0) {
            EXPECT_DOUBLE_EQ(g.utm[i], RealOf(fields[static_cast<std::size_t>(blocks->utm) + i]))
                << fields[0] << " UTM field " << i;
          }
        }
      }
    }
  }
}

TEST(SampleCatalogues, LayoutBlocksFindTheCornersAndPixelPositionsOfEveryRecord) {
  ASSERT_TRUE(SampleReady());
  ExpectBlocksFindCornersAndPixels(kMapKind25000);
  // The 1:50,000 lines carry the corners' pixel positions at 43-50.
  ExpectBlocksFindCornersAndPixels(kMapKind50000);
  ExpectBlocksFindCornersAndPixels(kMapKind200000);
}

// Each line goes through the parser for its kind and is compared with a plain split of the same
// line. The 1:25,000 folders are left to the catalogue test above.
TEST(SampleCatalogues, SheetLinesOf50000And200000ReadAsTheirFilesWriteThem) {
  ASSERT_TRUE(SampleReady());
  for (const DataFolderCase& c : DataFolderCases()) {
    if (c.mapKind == kMapKind25000) continue;
    for (const ManagementFileCase& f : c.files) {
      const fs::path path = SampleRoot() / c.folder / f.name;
      // World files carry the creation date and, at 1:50,000, the declination. For the other sheet
      // lists the same parser has to give empty strings.
      const bool world = f.variant == kKanriWorld;
      for (const std::string& line : DataLines(path)) {
        const std::vector<std::string> fl = SplitFields(line);
        SCOPED_TRACE(std::string(c.folder) + "/" + f.name + " " + fl[0]);
        const auto corners = static_cast<std::size_t>(f.cornerPosition);
        if (c.mapKind == kMapKind50000) {
          const Sheet50000Line s = ParseSheet50000Line(line);
          EXPECT_EQ(s.fileName, fl[0]);
          // The sheet code is no column of its own here: it is the first six characters of the
          // file name, or the first four at 1:200,000.
          EXPECT_EQ(s.sheetCode, fl[0].substr(0, 6));
          EXPECT_EQ(s.name, fl[1]);
          EXPECT_EQ(s.name4, fl[4]);
          EXPECT_EQ(s.northernIslands, IntegerOf(fl[5]));
          EXPECT_EQ(s.publicationDate, fl[10]);
          for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(s.corners.parts[i], fl[corners + i]);
          EXPECT_EQ(s.fileCreationDate, world ? fl[59] : "");
          EXPECT_EQ(s.declinationDegrees, world ? fl[60] : "");
        } else if (f.variant == kKanri200000Both) {
          const Kanri2kzLine s = ParseKanri2kzLine(line);
          EXPECT_EQ(s.sheetCode, fl[0]);
          EXPECT_EQ(s.fileName, fl[1]);
          EXPECT_EQ(s.altFileName, fl[2]);
          EXPECT_EQ(s.name, fl[4]);
          for (std::size_t i = 0; i < 24; ++i) {
            // One line holds the corners at both datums: Tokyo from the table's corner position
            // and world from field 66.
            EXPECT_EQ(s.tokyoCorners.parts[i], fl[corners + i]);
            EXPECT_EQ(s.worldCorners.parts[i], fl[66 + i]);
          }
        } else {
          const Sheet200000Line s = ParseSheet200000Line(line);
          EXPECT_EQ(s.fileName, fl[0]);
          EXPECT_EQ(s.sheetCode, fl[0].substr(0, 4));
          EXPECT_EQ(s.name, fl[1]);
          EXPECT_EQ(s.history[3], fl[7]);
          for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(s.corners.parts[i], fl[corners + i]);
          EXPECT_EQ(s.fileCreationDate, world ? fl[48] : "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmor::integration
