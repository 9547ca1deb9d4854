#include "catalogue/discovery.h"

#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_file.h"

namespace velmor {
namespace {

// The replacement path in replacement mode, else data folder + name.
std::filesystem::path Pick(const KanriSource& source, const std::filesystem::path& replacement,
                           const char* dataFolderName) {
  if (source.replacementMode) return replacement;
  return source.dataFolder / dataFolderName;
}

}  // namespace

int DiscoverKanriFiles(const KanriSource& source, int& arrangement25000) {
  const ReplacementPaths& r = source.replacement;
  if (FileOpens(Pick(source, r.sheetNames, "kanri2kt.csv"), /*nonEmpty=*/true)) {
    arrangement25000 = kArrangementSheetNames;
    return FileOpens(Pick(source, r.newFrame, "kanri2kw.csv")) ? kMapKind25000 : kMapKindNone;
  }
  for (const std::filesystem::path& path :
       {Pick(source, r.tokyo, "kanri.csv"), Pick(source, r.world, "kanri2K.csv")}) {
    if (FileOpens(path)) return MapKindOfKanriFile(path);
  }
  if (FileOpens(Pick(source, r.combined200000, "kanri2KZ.csv"), /*nonEmpty=*/true)) {
    return kMapKind200000;
  }
  if (FileOpens(Pick(source, r.newFrame, "kanri2KW.csv")) ||
      FileOpens(Pick(source, r.oldFrame, "kanri2KN.csv"))) {
    arrangement25000 = kArrangementFrameFiles;
    return kMapKind25000;
  }
  if (FileOpens(source.dataFolder / "kanri2KW_ALL.csv")) {
    arrangement25000 = kArrangementNationwide;
    return kMapKind25000;
  }
  return kMapKindNone;
}

void ResetLegendStylesOnKindChange(int currentKind, int discoveredKind, LegendStyles& styles) {
  if (currentKind == kMapKindNone || currentKind == discoveredKind) return;
  if (currentKind == kMapKind25000 || currentKind == kMapKind200000) {
    styles.currentSheet = 0;
    styles.lastLoaded = 0;
  } else if (currentKind == kMapKind50000) {
    styles.lastLoaded = styles.currentSheet;
  }
}

}  // namespace velmor
