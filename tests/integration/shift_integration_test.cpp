// The datum shift lookup over the parameter files of the sample installation:
// every sheet of every data folder has its line, and the shifts agree with
// the corners that the sample's files give in both datums.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/profile_file.h"
#include "geodesy/parameter_file.h"
#include "geodesy/sheet_shifts.h"
#include "tests/integration/sample_installation.h"

namespace velmor::integration {
namespace {

namespace fs = std::filesystem;

// Shifts world minus Tokyo over Japan, from the Ryukyu and Bonin islands
// (latitude up to +15.5″) to Hokkaido (longitude down to −16.5″); in central
// Japan they lie near +11.6″ and −11.6″.
constexpr double kMinLatShift = 7.0, kMaxLatShift = 16.0;
constexpr double kMinLonShift = -17.0, kMaxLonShift = -6.0;

ShiftLookupSettings ViewerSettings(int mapKind) {
  ShiftLookupSettings settings;
  settings.tableFolder = TableFolder();
  settings.mapKind = mapKind;
  settings.program = ShiftProgram::kViewer;
  settings.nationwide = ReadNationwideShifts(ProfileFile::Load(TableFolder() / "velmor.ini"));
  return settings;
}

// One record of a layout with corners: the codes the viewer looks it up by.
struct ShiftCase {
  std::string where;
  int mapKind;
  std::string fullCode, shortCode;
  std::vector<std::string> fields;
  std::size_t corners;
};

std::vector<ShiftCase> ShiftCases(const DataFolderCase& c, const ManagementFileCase& f) {
  std::vector<ShiftCase> cases;
  for (const std::string& line : DataLines(SampleRoot() / c.folder / f.name)) {
    ShiftCase s;
    s.fields = SplitFields(line);
    s.mapKind = c.mapKind;
    s.fullCode = s.fields[0];
    if (f.variant == 4) {
      s.shortCode = s.fields[89];  // kanri2kw.csv
    } else if (f.variant == 5) {
      s.shortCode = s.fields[53];  // kanri2kn.csv
    } else {
      s.shortCode = s.fullCode.substr(0, c.mapKind == 3 ? 4 : 6);
    }
    s.where = std::string(c.folder) + "/" + f.name + " " + s.fullCode;
    s.corners = static_cast<std::size_t>(f.cornerPosition);
    cases.push_back(std::move(s));
  }
  return cases;
}

double LatOf(const ShiftCase& s, int corner) {
  return DmsSeconds(s.fields, s.corners + 6 * static_cast<std::size_t>(corner));
}
double LonOf(const ShiftCase& s, int corner) {
  return DmsSeconds(s.fields, s.corners + 6 * static_cast<std::size_t>(corner) + 3);
}

TEST(SampleShifts, EverySheetHasALineInTheParameterFileOfItsKind) {
  ASSERT_TRUE(SampleReady());
  ParameterFileCache cache;
  int looked = 0;
  for (const DataFolderCase& c : DataFolderCases()) {
    for (const ManagementFileCase& f : c.files) {
      // kanri2kz.csv holds both datums and is never shifted.
      if (f.cornerPosition < 0 || f.variant == 7) continue;
      for (const ShiftCase& s : ShiftCases(c, f)) {
        SCOPED_TRACE(s.where);
        const SheetShiftResult r =
            LookupSheetShifts(ViewerSettings(s.mapKind), s.fullCode, s.shortCode,
                              {.longitude = LonOf(s, 0), .latitude = LatOf(s, 0)}, cache);
        EXPECT_EQ(r.source, ShiftSource::kDefaultFile);
        for (int k = 0; k < 4; ++k) {
          EXPECT_GE(r.shifts.latShift[k], kMinLatShift) << k;
          EXPECT_LE(r.shifts.latShift[k], kMaxLatShift) << k;
          EXPECT_GE(r.shifts.lonShift[k], kMinLonShift) << k;
          EXPECT_LE(r.shifts.lonShift[k], kMaxLonShift) << k;
        }
        ++looked;
      }
    }
  }
  EXPECT_GE(looked, 70);
}

// The shifts of the lookup are the differences of the corners where a sheet
// is given in both datums: a Tokyo-datum file beside its world-datum partner,
// or an old-frame sheet (a Tokyo-datum mesh square) given in the world datum.
TEST(SampleShifts, LookedUpShiftsAreTheDifferencesOfCornersGivenInBothDatums) {
  ASSERT_TRUE(SampleReady());
  ParameterFileCache cache;
  int compared = 0;
  auto compare = [&](const ShiftCase& world, const std::array<double, 4>& tokyoLat,
                     const std::array<double, 4>& tokyoLon) {
    SCOPED_TRACE(world.where);
    const SheetShiftResult r =
        LookupSheetShifts(ViewerSettings(world.mapKind), world.fullCode, world.shortCode,
                          {.longitude = LonOf(world, 0), .latitude = LatOf(world, 0)}, cache);
    ASSERT_EQ(r.source, ShiftSource::kDefaultFile);
    // Corners are written to a tenth of a second, 1:200,000 ones to a second.
    const double tolerance = world.mapKind == 3 ? 0.501 : 0.051;
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(LatOf(world, static_cast<int>(k)) - tokyoLat[k], r.shifts.latShift[k], tolerance)
          << "latitude of corner " << k;
      EXPECT_NEAR(LonOf(world, static_cast<int>(k)) - tokyoLon[k], r.shifts.lonShift[k], tolerance)
          << "longitude of corner " << k;
    }
    ++compared;
  };
  for (const DataFolderCase& c : DataFolderCases()) {
    const ManagementFileCase* tokyo = nullptr;
    const ManagementFileCase* world = nullptr;
    for (const ManagementFileCase& f : c.files) {
      if (f.variant == 1 && tokyo == nullptr) tokyo = &f;
      if (f.variant == 2) world = &f;
      if (f.variant != 5) continue;
      for (const ShiftCase& s : ShiftCases(c, f)) {
        const MeshRect m = MeshRectOf(s.shortCode, 1);
        compare(s, {m.north, m.south, m.south, m.north}, {m.west, m.west, m.east, m.east});
      }
    }
    if (tokyo == nullptr || world == nullptr) continue;
    const std::vector<ShiftCase> tokyoLines = ShiftCases(c, *tokyo);
    const std::vector<ShiftCase> worldLines = ShiftCases(c, *world);
    ASSERT_EQ(tokyoLines.size(), worldLines.size()) << c.folder;
    for (std::size_t i = 0; i < worldLines.size(); ++i) {
      ASSERT_EQ(tokyoLines[i].fullCode, worldLines[i].fullCode) << c.folder << " line " << i;
      std::array<double, 4> lat{}, lon{};
      for (int k = 0; k < 4; ++k) {
        lat[static_cast<std::size_t>(k)] = LatOf(tokyoLines[i], k);
        lon[static_cast<std::size_t>(k)] = LonOf(tokyoLines[i], k);
      }
      compare(worldLines[i], lat, lon);
    }
  }
  EXPECT_GE(compared, 30);
}

TEST(SampleShifts, ParameterFilesHoldFourCornerPairsOnEveryLine) {
  ASSERT_TRUE(SampleReady());
  const struct {
    const char* name;
    std::size_t codeDigits;
  } files[] = {{"25_2000.prm", 6}, {"50_2000.prm", 6}, {"200_2000.prm", 4}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const std::optional<std::string> bytes = ReadBytes(TableFolder() / f.name);
    ASSERT_TRUE(bytes.has_value());
    const ParameterFile file = ParseParameterFile(*bytes);
    ASSERT_FALSE(file.lines.empty());
    for (const ParameterLine& line : file.lines) {
      EXPECT_EQ(line.code.size(), f.codeDigits) << line.code;
      EXPECT_EQ(std::to_string(line.codeNumber), line.code);
      EXPECT_EQ(line.valueCount, 8) << line.code;
    }
  }
}

// The value of `key` as written in velmor.ini, read without the profile reader.
std::optional<double> RawIniValue(const std::string& iniUtf8, const std::string& key) {
  const std::string prefix = "\n" + key + "=";
  const std::size_t at = iniUtf8.find(prefix);
  if (at == std::string::npos) return std::nullopt;
  return RealOf(std::string_view(iniUtf8).substr(at + prefix.size()));
}

TEST(SampleShifts, NationwideValuesOfVelmorIniAreReadForEveryKind) {
  ASSERT_TRUE(SampleReady());
  const fs::path iniPath = TableFolder() / "velmor.ini";
  const std::optional<std::string> bytes = ReadBytes(iniPath);
  ASSERT_TRUE(bytes.has_value());
  const std::optional<std::string> text = Cp932ToUtf8(*bytes);
  ASSERT_TRUE(text.has_value());
  const NationwideShifts read = ReadNationwideShifts(ProfileFile::Load(iniPath));
  const char* const kinds[] = {"25000", "50000", "200000"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(kinds[i]);
    const std::optional<double> lat = RawIniValue(*text, std::string(kinds[i]) + "_緯度");
    const std::optional<double> lon = RawIniValue(*text, std::string(kinds[i]) + "_経度");
    ASSERT_TRUE(lat.has_value());
    ASSERT_TRUE(lon.has_value());
    EXPECT_DOUBLE_EQ(read.byKind[i].latitudeSeconds, *lat);
    EXPECT_DOUBLE_EQ(read.byKind[i].longitudeSeconds, *lon);
    EXPECT_GE(*lat, kMinLatShift);
    EXPECT_LE(*lat, kMaxLatShift);
    EXPECT_GE(*lon, kMinLonShift);
    EXPECT_LE(*lon, kMaxLonShift);
  }
}

}  // namespace
}  // namespace velmor::integration
