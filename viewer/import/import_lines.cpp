/*
 * Chooses the management files to read from an import folder and turns their data lines into
 * work-area entries. ImportEntryFromLine first sends a line through UnquotedLine, so that commas
 * within quotes no longer separate, then splits it and takes each field from the position its
 * layout gives.
 */
#include "viewer/import/import_lines.h"

#include <array>

#include "catalogue/data_source.h"
#include "catalogue/kanri_file.h"
#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_text.h"

namespace velmor {
namespace {

// Positions 0 to 98 are all any layout reads.
constexpr std::size_t kPositions = kLayoutNewFrame.fileCreationDate + 1;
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

// The first file that opens wins and is then the only pass. The two frame files are returned
// without a test, so the caller has to cope with either of them missing.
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
  const KanriLayout& at = layout == PassLayout::kNewFrame   ? kLayoutNewFrame
                          : layout == PassLayout::kOldFrame ? kLayoutOldFrame
                                                            : kLayoutKanri25000;
  // Fields the layout does not have keep the entry's cleared values.
  auto take = [&f](std::string& text, int position) {
    // A negative position marks a field the layout lacks; used as an index, it would fall outside
    // the array.
    if (position >= 0) text = f[static_cast<std::size_t>(position)];
  };
  SheetCandidate e;
  // The unquoted form is kept so that a later split at plain commas finds the same positions as
  // this one.
  e.sourceLine = line;
  e.frameType = layout == PassLayout::kNewFrame ? 1 : layout == PassLayout::kOldFrame ? 2 : 0;
  take(e.fileName, at.fileName);
  // Both names start out from the same field.
  take(e.altFileName, at.fileName);
  // A kanri.csv sheet is displayed, and its file name is its sheet code.
  e.displayFlag = at.displayFlag >= 0 ? ReadInt16(f[at.displayFlag]) : 1;
  if (at.nameKey1 >= 0) e.nameKey1 = ReadNameKey(f[at.nameKey1]);
  if (at.nameKey2 >= 0) e.nameKey2 = ReadNameKey(f[at.nameKey2]);
  take(e.name, at.names[0]);
  take(e.name2, at.names[1]);
  take(e.name3, at.names[2]);
  take(e.name4, at.names[3]);
  take(e.surveyBasic, at.survey[0]);
  take(e.surveyResurvey, at.survey[1]);
  take(e.surveyRevision, at.survey[2]);
  take(e.surveyPartial, at.survey[3]);
  take(e.publicationDate, at.publicationDate);
  take(e.sheetCode, at.sheetCode >= 0 ? at.sheetCode : at.fileName);
  take(e.fileCreationDate, at.fileCreationDate);
  return e;
}

}  // namespace velmor
