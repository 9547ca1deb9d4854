// Candidates from the records that the catalogue's parsers give, one
// conversion per record type: the field layouts live in the catalogue, the
// cuts to the candidate's text buffers and the corner rules of the
// selection dialogs live here.
#pragma once

#include <string_view>

#include "catalogue/derived_values.h"
#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_records.h"
#include "viewer/model/candidate_list.h"

namespace velmor {

// A record of the viewer's catalogues or of kanri2kw.csv / kanri2kn.csv
// with its derived values set: frame type, display flag, name keys, texts
// (cut to the full buffers), file names, and the frame and folder codes the
// record derived. The fifth folder code and the record source are left to
// the caller.
SheetCandidate CandidateFromRecord(const KANRI2K& record);

// Whether the corners of a plain management file line hold world-datum
// positions (kanri2k.csv and the world-datum replacement files), and the
// shift lookup that brings them back to the Tokyo datum.
struct CornerDatumOf {
  bool world = false;
  const ShiftLookup& lookup;
};

// A 1:25,000 kanri.csv / kanri2k.csv line as ParseKanriLine reads it for the
// program folder: frame type 0, the texts cut like every plain management
// file reader of the dialogs, the file creation date of a world-datum line
// and the corners in grid units at the Tokyo datum. Frame codes are set by
// SetFrameCodes.
SheetCandidate CandidateFromKanriRecord(const KANRI2K& record, const CornerDatumOf& datum);

// A 1:50,000 kanri.csv / kanri2k.csv line (frame type 0).
SheetCandidate CandidateFrom50000Line(const Sheet50000Line& line, const CornerDatumOf& datum);

// A 1:200,000 kanri.csv / kanri2k.csv line (frame type 0, display flag 1):
// its first three history texts are the survey fields, the fourth is the
// publication date.
SheetCandidate CandidateFrom200000Line(const Sheet200000Line& line, const CornerDatumOf& datum);

// A kanri2kz.csv line: file names as given, the frame at its Tokyo-datum
// corners, the display flag and the name keys of the line.
SheetCandidate CandidateFromKanri2kzLine(std::string_view line);

}  // namespace velmor
