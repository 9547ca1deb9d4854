// The files that place an image written by the viewer (a BMP of the sheet, a
// PNG of the view) for GIS programs: the world file with the affine fit of
// the frame corners, a .prj and a GDAL .aux.xml naming the coordinate
// system. Each is written whole under a temporary name and renamed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "viewer/georef/affine_fit.h"
#include "viewer/georef/crs_text.h"
#include "viewer/georef/frame_georef.h"
#include "viewer/model/sheet_state.h"

namespace velmor {

struct SideFileNames {
  std::filesystem::path worldFile;  // name.bpw beside name.bmp (first, last letter, "w")
  std::filesystem::path prj;        // name.prj
  std::filesystem::path auxXml;     // name.bmp.aux.xml
};

// A name without an extension of two or more letters gets name.wld.
SideFileNames SideFilesOf(const std::filesystem::path& image);

// The sheet's code, name and map kind as metadata items (UTF-8).
MetadataItems SheetMetadata(const SheetState& sheet, int mapKind);

// The placement of a BMP written from columns firstColumn ... and rows
// firstRow ... (counted from the bottom of an image `imageHeight` rows
// high), `rows` output rows, full or half size.
OutputPlacement BmpPlacement(std::int32_t imageHeight, std::int32_t firstColumn,
                             std::int32_t firstRow, std::int32_t rows, bool halfSize);

struct WorldFilesWritten {
  double maxResidualPixels = 0.0;
  GeoDatum datum = GeoDatum::kWorld;
};

// Fits the frame corners and writes the three side files of `image`. On
// failure the message (UTF-8); then none of the three is left half written,
// and none that this call renamed into place is left.
std::variant<WorldFilesWritten, std::string> WriteWorldFiles(const std::filesystem::path& image,
                                                             const FrameGeoreference& georef,
                                                             const OutputPlacement& placement,
                                                             const MetadataItems& metadata);

// The status text after the files were written: "ワールドファイル (JGD2000
// (EPSG:4612)) を出力しました。四隅の最大残差 0.42 画素".
std::string WorldFilesStatus(const WorldFilesWritten& written);

inline constexpr char kWorldFilesFailed[] =
    "ワールドファイルを出力できませんでした。\n\n出力先のドライブを確認してください。";

}  // namespace velmor
