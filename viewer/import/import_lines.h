// The management files an import reads from a folder, pass by pass, and the
// work-area entry made of one of their data lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/model/candidate_list.h"

namespace velmor {

// The layout of the lines of one pass and the frame type of its sheets.
enum class PassLayout {
  kKanri,     // kanri.csv / kanri2K.csv: old-data-layout sheets, frame type 0
  kOldFrame,  // kanri2kn.csv / kanri2kn_all.csv: frame type 2
  kNewFrame,  // kanri2kw.csv / kanri2kw_all.csv: frame type 1
};

struct ImportPass {
  PassLayout layout;
  std::string fileName;  // as the system names it in its messages
};

// kanri.csv when it opens, else kanri2K.csv when it opens, else the old-frame
// file and then the new-frame file (the nationwide editions in arrangement 2).
std::vector<ImportPass> ImportPasses(const std::filesystem::path& folder, int arrangement);

// A data line as the viewer's own files hold it, which no reader there takes
// quotes in: double quotes enclose stretches in which commas do not
// separate; they are removed, and a comma inside such a stretch becomes a
// full-width comma, so that every field keeps its position. A line without
// quotes is returned byte for byte.
std::string UnquotedLine(std::string_view line);

// The work-area entry of a data line: file name, display flag, name keys,
// names, survey history, dates and sheet code at the positions of the
// layout, read from the line's unquoted form, which is kept in sourceLine.
SheetCandidate ImportEntryFromLine(std::string_view line, PassLayout layout);

}  // namespace velmor
