/*
 * Makes the small files that place an image on the map: a world file, a .prj and an .aux.xml next
 * to it. WriteWorldFiles fits an affine transform to the frame, takes the names from SideFilesOf
 * and writes the three as one set; WorldFilesStatus words the result. BmpPlacement and
 * SheetMetadata supply values for its placement and metadata arguments.
 */
#include "viewer/georef/world_files.h"

#include <array>
#include <system_error>

#include "common/atomic_file.h"
#include "common/cp932.h"

namespace velmor {

SideFileNames SideFilesOf(const std::filesystem::path& image) {
  SideFileNames names;
  const std::string extension = image.extension().string();  // ".bmp"
  std::filesystem::path world = image;
  if (extension.size() >= 3) {
    const char w = extension.back() >= 'A' && extension.back() <= 'Z' ? 'W' : 'w';
    // First and last letter of the extension plus w, in the case of the last letter: ".bmp" gives
    // ".bpw", ".TIF" gives ".TFW", ".tiff" gives ".tfw".
    world.replace_extension(std::string{'.', extension[1], extension.back(), w});
  } else {
    // With fewer than two letters there is nothing to build from, so the name is extended: "sheet"
    // gives "sheet.wld".
    world += ".wld";
  }
  names.worldFile = world;
  names.prj = image;
  names.prj.replace_extension(".prj");
  names.auxXml = image;
  // Appended to the full name, unlike the .prj: "sheet.bmp" gives "sheet.bmp.aux.xml" but
  // "sheet.prj".
  names.auxXml += ".aux.xml";
  return names;
}

MetadataItems SheetMetadata(const SheetState& sheet, int mapKind) {
  // The file name stands in for a sheet without a code.
  const std::string code = sheet.sheetCode.empty() ? sheet.fileName : sheet.sheetCode;
  const char* kinds[] = {"25000", "50000", "200000"};
  MetadataItems items{{"SHEET_CODE", Cp932ToUtf8Lossy(code)},
                      {"SHEET_NAME", Cp932ToUtf8Lossy(sheet.name)}};
  // Kinds count from 1, so 2 gives "50000"; a kind outside 1 to 3 gets no scale item.
  if (mapKind >= 1 && mapKind <= 3) items.emplace_back("MAP_SCALE", kinds[mapKind - 1]);
  return items;
}

OutputPlacement BmpPlacement(std::int32_t imageHeight, std::int32_t firstColumn,
                             std::int32_t firstRow, std::int32_t rows, bool halfSize) {
  const double step = halfSize ? 2.0 : 1.0;
  // The image row of the top output row; a half-size row is one image row,
  // placed at the centre of the two it stands for.
  const double topRow = imageHeight - 1.0 - (firstRow + step * (rows - 1));
  // With 1000 image rows, firstRow 100 and 50 output rows, full size gives topRow 850 and a top of
  // 850; half size gives topRow 801 and a top of 800.5.
  return {static_cast<double>(firstColumn), topRow + 0.5 - step / 2, step};
}

std::variant<WorldFilesWritten, std::string> WriteWorldFiles(const std::filesystem::path& image,
                                                             const FrameGeoreference& georef,
                                                             const OutputPlacement& placement,
                                                             const MetadataItems& metadata) {
  // A frame that allows no fit is refused before any file is opened.
  const std::optional<AffineFit> fit = FitFrame(georef, placement);
  if (!fit) return std::string(kDegenerateFrame);
  const SideFileNames names = SideFilesOf(image);
  const std::array<std::pair<std::filesystem::path, std::string>, 3> files{{
      {names.worldFile, WorldFileText(fit->transform)},
      {names.prj, PrjWkt(georef.datum) + "\n"},
      {names.auxXml, AuxXmlText(georef.datum, metadata)},
  }};
  // All three are written and synced before the first is renamed into place;
  // a rename that fails takes back the ones renamed before it.
  std::array<AtomicOutputFile, 3> out;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (out[i].Open(files[i].first) ||
        out[i].Write(files[i].second.data(), files[i].second.size()) || out[i].Finish()) {
      return std::string(kWorldFilesFailed);
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (out[i].Commit()) {
      std::error_code ignored;
      // Removes only the files already renamed, those before i. Errors are ignored because the
      // failure is reported either way.
      for (std::size_t j = 0; j < i; ++j) std::filesystem::remove(files[j].first, ignored);
      return std::string(kWorldFilesFailed);
    }
  }
  return WorldFilesWritten{fit->maxResidualPixels, georef.datum};
}

std::string WorldFilesStatus(const WorldFilesWritten& written) {
  return "ワールドファイル (" + DatumLabel(written.datum) + ") を出力しました。" +
         ResidualText(written.maxResidualPixels);
}

}  // namespace velmor
