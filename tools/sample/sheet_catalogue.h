// The sample's sheets: which sheets exist in which data folder, with their
// names, dates and frames, and the frame geometry (corners in both datums,
// UTM values and image pixel positions) that the images and the management
// files share.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/sample/geo_math.h"
#include "tools/sample/tiff_writer.h"

namespace velmor::sample {

enum class Scale { k25000, k50000, k200000 };

// Old frames are Tokyo-datum mesh squares; new frames (1:25,000 only) are
// world-datum mesh squares whose outer frame may reach beyond the square.
enum class FrameKind { kOld, kNew };

enum class ImagePlacement {
  kDataFolder,       // in the folder of the sheet's own region (or the data folder)
  kMissing,          // catalogued without an image
  kNeighbourFolder,  // in the region folder of its north-east corner
  kElsewhere,        // in a folder outside the data folder (to be located by hand)
};

struct GeoRect {
  double west, south, east, north;  // seconds of arc
};

struct CivilDate {
  int year, month, day;
};

// An inset printed inside the sheet away from its true place. Both the
// printed rectangle and the true south-west corner are in the sheet's frame
// datum (Tokyo for old frames, world for new frames).
struct SubSheet {
  std::string name;     // UTF-8
  std::string reading;  // UTF-8
  std::string romaji;
  GeoRect drawn;
  double trueWest, trueSouth;  // seconds
};

struct Sheet {
  Scale scale = Scale::k25000;
  std::string code;      // six-digit (1:25,000, 1:50,000) or four-digit mesh code
  std::string fileName;  // image name without ".tif"
  std::string name, reading, romaji, number;  // name, reading and sheet number in UTF-8
  FrameKind frame = FrameKind::kOld;
  GeoRect basic{};                // the mesh square in the frame datum
  double outerEastSeconds = 0;    // new frames: outer frame beyond the basic section
  std::array<bool, 8> extends{};  // NW, N, NE, E, SE, S, SW, W
  int northernFlag = 0;           // 1:50,000: 0 general, 1 style of 1917, 2 style of 1989
  std::vector<SubSheet> subSheets;
  ImagePlacement placement = ImagePlacement::kDataFolder;
  ByteOrder byteOrder = ByteOrder::kLittleEndian;
  std::array<std::string, 4> survey;  // survey history texts
  CivilDate published{}, created{};
};

struct SheetGeometry {
  std::array<LatLon, 4> tokyo;       // frame corners NW, SW, SE, NE, Tokyo datum
  std::array<LatLon, 4> world;       // the same in the world datum
  std::array<LatLon, 4> basicWorld;  // basic section (new frames)
  LatLon centreShift{};              // world minus Tokyo at the frame centre
  double zoneMeridianDeg = 0;
  std::array<EastNorth, 4> utm{};
  std::array<int, 4> px{}, py{};    // image pixel positions of the corners
  int width = 0, height = 0;        // image size
  double originE = 0, originN = 0;  // UTM of the image's top-left pixel
  double metresPerPixel = 0;
  double utmPixelFactor = 0;  // pixels per metre of the catalogue's UTM fields
};

struct SheetSet {
  std::vector<Sheet> newDisc;        // 1:25,000, kanri2kt/kw/kn.csv
  std::vector<Sheet> upperCaseDisc;  // 1:25,000, the same files in upper case
  std::vector<Sheet> old52;          // 1:25,000 kanri.csv of 52 fields
  std::vector<Sheet> old60;          // 1:25,000 kanri.csv of 60 fields with kanri2k.csv
  std::vector<Sheet> nationwide;     // kanri2kw_all.csv / kanri2kn_all.csv
  std::vector<Sheet> sheets50000;
  std::vector<Sheet> sheets200000;
};

SheetSet MakeSheetSet();

SheetGeometry ComputeGeometry(const Sheet& sheet, bool small);

// Era text "H%d.%d.%d" from 8 January 1989 on, "S%d.%d.%d" before.
std::string EraDate(const CivilDate& date);

// Frame-datum rectangle of the sheet's frame (outer frame for new frames).
GeoRect FrameRect(const Sheet& sheet);

}  // namespace velmor::sample
