#include "viewer/import/import_lines.h"

#include <array>

#include "catalogue/data_source.h"
#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"

namespace velmor {
namespace {

// Positions 0 to 98 are all any layout reads.
constexpr std::size_t kPositions = 99;
using QuotedFields = std::array<std::string, kPositions>;

QuotedFields SplitQuoted(std::string_view line) {
  QuotedFields fields;
  std::size_t cursor = 0;
  for (std::string& field : fields) field = NextQuotedField(line, cursor);
  return fields;
}

// CP932 full-width comma.
constexpr std::string_view kFullWidthComma = "\x81\x43";

}  // namespace

std::string UnquotedLine(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  bool quoted = false;
  bool hadQuote = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (StartsTwoByteCharacter(line, i)) {
      out += line.substr(i, 2);
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
      hadQuote = true;
    } else if (c == ',' && quoted) {
      out += kFullWidthComma;
    } else {
      out += c;
    }
  }
  return hadQuote ? out : std::string(line);
}

std::vector<ImportPass> ImportPasses(const std::filesystem::path& folder, int arrangement) {
  if (FileOpens(folder / "kanri.csv")) return {{PassLayout::kKanri, "kanri.csv"}};
  if (FileOpens(folder / "kanri2K.csv")) return {{PassLayout::kKanri, "kanri2K.csv"}};
  const bool nationwide = arrangement == kArrangementNationwide;
  return {{PassLayout::kOldFrame, nationwide ? "kanri2kn_all.csv" : "kanri2kn.csv"},
          {PassLayout::kNewFrame, nationwide ? "kanri2kw_all.csv" : "kanri2kw.csv"}};
}

SheetCandidate ImportEntryFromLine(std::string_view quotedLine, PassLayout layout) {
  const std::string line = UnquotedLine(quotedLine);
  const QuotedFields f = SplitQuoted(line);
  SheetCandidate e;
  e.sourceLine = line;
  e.fileName = f[0];
  e.altFileName = f[0];
  switch (layout) {
    case PassLayout::kNewFrame:
      e.frameType = 1;
      e.displayFlag = ReadInt16(f[1]);
      e.nameKey1 = ReadNameKey(f[2]);
      e.nameKey2 = ReadNameKey(f[3]);
      e.name = f[4];
      e.name2 = f[5];
      e.name3 = f[6];
      e.name4 = f[7];
      e.surveyBasic = f[8];
      e.surveyResurvey = f[9];
      e.publicationDate = f[10];
      e.sheetCode = f[89];
      e.fileCreationDate = f[98];
      break;
    case PassLayout::kOldFrame:
      e.frameType = 2;
      e.displayFlag = ReadInt16(f[1]);
      e.name = f[2];
      e.name2 = f[3];
      e.name3 = f[4];
      e.name4 = f[5];
      e.surveyBasic = f[6];
      e.surveyResurvey = f[7];
      e.surveyRevision = f[8];
      e.surveyPartial = f[9];
      e.publicationDate = f[12];
      e.sheetCode = f[53];
      e.fileCreationDate = f[62];
      break;
    case PassLayout::kKanri:
      e.frameType = 0;
      e.displayFlag = 1;
      e.name = f[1];
      e.name2 = f[2];
      e.name3 = f[3];
      e.name4 = f[4];
      e.surveyBasic = f[5];
      e.surveyResurvey = f[6];
      e.surveyRevision = f[7];
      e.surveyPartial = f[8];
      e.publicationDate = f[11];
      e.sheetCode = f[0];
      e.fileCreationDate = f[60];
      break;
  }
  return e;
}

}  // namespace velmor
