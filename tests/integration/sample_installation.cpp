/*
 * Locates the sample installation, lists the expected contents of its data folders and reads its
 * text files for the integration tests. A management file goes through DataLines into lines and
 * through SplitFields into fields; the corner positions in DataFolderCases then tell DmsSeconds
 * and CornerRegions where in a record to read. Region codes found that way can serve
 * FindSheetImage as subfolder names. Both tables are built on first use and stay unchanged, so
 * references to them hold until the process ends.
 */
#include "tests/integration/sample_installation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/sample_copy.h"

namespace velmor::integration {
namespace {

namespace fs = std::filesystem;

const fs::path& Root() { return testing::SampleCopyRoot(); }

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char above 0x7F can have, hence the
  // cast to unsigned.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

}  // namespace

const fs::path& SampleRoot() { return Root(); }
fs::path ProgramFolder() { return Root() / "program"; }
fs::path TableFolder() { return Root() / "program" / "tbl"; }
// The empty root is ruled out first, because the program folder would then be the relative path
// "program", looked up in the working directory.
bool SampleReady() { return !Root().empty() && fs::is_directory(ProgramFolder()); }

const std::vector<DataFolderCase>& DataFolderCases() {
  // Layout positions: corners and pixel positions of each record layout.
  constexpr int kKanriCorners = 12, kKanriPixels = 44;   // 1:25,000 kanri.csv, kanri2k.csv
  // In every layout with pixels, the pixel position is the corner position plus 32: four corners
  // of six fields, then eight more fields. Here the corners fill fields 17 to 40 and the pixels
  // start at 49.
  constexpr int kNewCorners = 17, kNewPixels = 49;       // kanri2kw.csv
  constexpr int kOldCorners = 13, kOldPixels = 45;       // kanri2kn.csv
  constexpr int k50000Corners = 11, k50000Pixels = 43;   // 1:50,000
  constexpr int k200000Corners = 8, k200000Pixels = 40;  // 1:200,000 kanri.csv, kanri2k.csv
  constexpr int kBothCorners = 17, kBothPixels = 49;     // kanri2kz.csv (Tokyo corners)
  constexpr int kNoPixels = -1;
  static const std::vector<DataFolderCase> cases = {
      {"data25000_new",
       1,
       0,
       18,
       {{"kanri2kt.csv", 3, -1, kNoPixels},
        {"kanri2kw.csv", 4, kNewCorners, kNewPixels},
        {"kanri2kn.csv", 5, kOldCorners, kOldPixels}}},
      {"data25000_upper",
       1,
       0,
       4,
       {{"KANRI2KT.CSV", 3, -1, kNoPixels},
        {"KANRI2KW.CSV", 4, kNewCorners, kNewPixels},
        {"KANRI2KN.CSV", 5, kOldCorners, kOldPixels}}},
      {"data25000_old52", 1, -1, 4, {{"kanri.csv", 1, kKanriCorners, kKanriPixels}}},
      {"data25000_old60",
       1,
       -1,
       4,
       {{"kanri.csv", 1, kKanriCorners, kKanriPixels},
        {"kanri2k.csv", 2, kKanriCorners, kKanriPixels}}},
      {"data25000_all",
       1,
       2,
       6,
       {{"kanri2kw_all.csv", 4, kNewCorners, kNewPixels},
        {"kanri2kn_all.csv", 5, kOldCorners, kOldPixels}}},
      {"data50000",
       2,
       -1,
       0,
       {{"kanri.csv", 1, k50000Corners, k50000Pixels},
        {"kanri2k.csv", 2, k50000Corners, k50000Pixels}}},
      {"data200000",
       3,
       -1,
       0,
       {{"kanri.csv", 1, k200000Corners, k200000Pixels},
        {"kanri2k.csv", 2, k200000Corners, k200000Pixels},
        {"kanri2kz.csv", 7, kBothCorners, kBothPixels},
        // The nationwide file of the converter has the regional layout.
        {"kanridat.csv", 1, k200000Corners, k200000Pixels}}},
  };
  return cases;
}

const std::vector<UnfoundImage>& UnfoundImages() {
  static const std::vector<UnfoundImage> unfound = {
      {"data25000_new", "533926", nullptr},
      {"data25000_new", "533927", nullptr},
      {"data25000_new", "533934", "elsewhere/5339"},
      {"data50000", "523966", nullptr},
      {"data200000", "5338", nullptr},
  };
  return unfound;
}

std::optional<std::string> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// An unreadable file gives the same empty list as one with only a header, so a caller that loops
// over the result has to count what it checked.
std::vector<std::string> DataLines(const fs::path& path) {
  std::vector<std::string> lines;
  const std::optional<std::string> text = ReadBytes(path);
  if (!text) return lines;
  std::istringstream in(*text);
  std::string line;
  for (bool header = true; std::getline(in, line); header = false) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!header && !line.empty()) lines.push_back(line);
  }
  return lines;
}

// Starts with one field, so n separators give n + 1 fields and empty ones are kept: "a,,b" gives
// "a", "" and "b". A lead byte that ends the line is kept as a single byte.
std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (IsLeadByte(b) && i + 1 < line.size()) {
      fields.back() += line.substr(i, 2);
      ++i;
    } else if (b == ',') {
      fields.emplace_back();
    } else {
      fields.back() += line[i];
    }
  }
  return fields;
}

long IntegerOf(std::string_view text) {
  return std::strtol(std::string(text).c_str(), nullptr, 10);
}

double RealOf(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

double DmsSeconds(const std::vector<std::string>& fields, std::size_t position) {
  if (position + 2 >= fields.size()) return 0.0;
  return RealOf(fields[position]) * 3600.0 + RealOf(fields[position + 1]) * 60.0 +
         RealOf(fields[position + 2]);
}

MeshRect MeshRectOf(std::string_view code, int mapKind) {
  const int pp = static_cast<int>(IntegerOf(code.substr(0, 2)));
  const int uu = static_cast<int>(IntegerOf(code.substr(2, 2)));
  // A first-order mesh is 2400 seconds high and 3600 wide, split 8 by 8 into meshes of 300 by 450.
  // Code "533926" gives south 53 * 2400 + 2 * 300 = 127800 and west 139 * 3600 + 6 * 450 = 503100;
  // north is 128100 for kind 1 and 128400 for kind 2.
  MeshRect r{pp * 2400.0, (100 + uu) * 3600.0, (pp + 1) * 2400.0, (101 + uu) * 3600.0};
  if (code.size() >= 6) {
    const int q = code[4] - '0';
    const int v = code[5] - '0';
    const double rows = mapKind == 2 ? 2.0 : 1.0;
    r.south = pp * 2400.0 + q * 300.0;
    r.west = (100 + uu) * 3600.0 + v * 450.0;
    r.north = r.south + 300.0 * rows;
    r.east = r.west + 450.0 * rows;
  }
  return r;
}

std::optional<fs::path> FindSheetImage(const fs::path& dataFolder, int mapKind,
                                       std::string_view fileName,
                                       const std::vector<std::int32_t>& folderCodes) {
  const std::string wanted = Lower(std::string(fileName) + ".tif");
  auto findIn = [&wanted](const fs::path& folder) -> std::optional<fs::path> {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
      if (e.is_regular_file() && Lower(e.path().filename().string()) == wanted) return e.path();
    }
    return std::nullopt;
  };
  if (mapKind == 3) return findIn(dataFolder);
  // Folders are tried in the order of the codes and the first match wins; a missing folder is
  // passed over, and a repeated code only repeats the search.
  for (const std::int32_t code : folderCodes) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d", static_cast<int>(code));
    if (auto found = findIn(dataFolder / name)) return found;
  }
  return std::nullopt;
}

std::vector<std::int32_t> CornerRegions(const std::vector<std::string>& fields,
                                        std::size_t cornerPosition) {
  double x[4], y[4];
  for (int k = 0; k < 4; ++k) {
    const std::size_t p = cornerPosition + 6 * static_cast<std::size_t>(k);
    // In units of 30 seconds of latitude and 45 of longitude, counted from 100 degrees east, a
    // first-order mesh measures 80 by 80.
    y[k] = DmsSeconds(fields, p) / 30.0;
    x[k] = (DmsSeconds(fields, p + 3) - 360000.0) / 45.0;
  }
  const double cx = (x[0] + x[1] + x[2] + x[3]) / 4.0;
  const double cy = (y[0] + y[1] + y[2] + y[3]) / 4.0;
  std::vector<std::int32_t> codes;
  for (int k = 0; k < 4; ++k) {
    // A corner on a mesh edge would otherwise fall into the neighbouring mesh. A north edge at 36
    // degrees has y = 4320, and 4320 / 80 gives row 54; moved toward the centre, 4319.9 / 80 gives
    // 53. The result keeps corner order and repeats a code when corners share a mesh.
    const double px = x[k] + (cx > x[k] ? 0.1 : -0.1);
    const double py = y[k] + (cy > y[k] ? 0.1 : -0.1);
    codes.push_back(static_cast<std::int32_t>(std::floor(py / 80.0) * 100 + std::floor(px / 80.0)));
  }
  return codes;
}

}  // namespace velmor::integration
