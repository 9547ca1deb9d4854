// The program folder of the sample installation: path.dat, index.csv, the
// help and notice texts, and the table folder tbl/ with velmor.ini, the font
// files, colour files, background map, bitmap output resources and the
// conversion parameter files.
#pragma once

#include <filesystem>
#include <string>

#include "tools/sample/background_map.h"
#include "tools/sample/param_files.h"

namespace velmor::sample {

struct DataFolders {
  std::filesystem::path data25000, data50000, data200000;  // named in path.dat
  std::filesystem::path copy25000, copy50000, copy200000;
};

struct LegendFiles {
  std::string general, old25000, new25000, k50000, northern50000, k200000;  // file names
};

// The program folder every installation starts from: help pages, notices and
// tbl/ (velmor.ini and colour tables from `resourceFolder`, fonts, background
// map, bitmap output resources). No path.dat and no conversion parameters.
void WriteDefaultProgramFolder(const std::filesystem::path& programFolder,
                               const std::filesystem::path& resourceFolder,
                               const BackgroundMap& map);

// The defaults, then the sample's own path.dat, velmor.ini, index.csv and
// conversion parameter files.
void WriteProgramFolder(const std::filesystem::path& programFolder,
                        const std::filesystem::path& resourceFolder, const DataFolders& folders,
                        const LegendFiles& legends, const BackgroundMap& map,
                        const ParameterFiles& parameters);

// suji.dat and scale.dat contents (exposed for tests of their layout).
std::string MakeDigitGlyphFile();
std::string MakeScalePictureFile();

}  // namespace velmor::sample
