// The status bar's live readout of the cursor position: the world-datum
// latitude and longitude, the Tokyo-datum position where the sheet has one,
// the third-order mesh code and the UTM grid position, computed as the
// position tool computes its dialog's figures. The shift lookup of the
// displayed sheet is remembered, so a mouse move reads no file.
#pragma once

#include <string>

#include "geodesy/parameter_file_cache.h"
#include "geodesy/utm_projection.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/tools/sheet_position.h"

namespace velmor {

struct CursorReadout {
  bool shown = false;  // the cursor lies inside the frame of a displayed sheet
  SheetPosition position;
  long meshCode = 0;  // third-order mesh of the world-datum position
  UtmZonePoint utm;   // of the world-datum position
  std::string text;   // the status field, UTF-8; empty when nothing is shown
};

class CursorReadoutLogic {
 public:
  CursorReadoutLogic(const DisplayRecords& records, const AppPaths& paths);

  // The readout at a cursor position (client pixels). Empty with no sheet,
  // in the legend, on the 1:50,000 Hachijo sheets (which are not measured)
  // and outside the frame.
  const CursorReadout& Update(const ViewMapping& mapping, ViewPoint client);
  // The cursor left the view.
  void Clear();
  // Forgets the remembered lookup: a sheet was opened, or the parameter
  // files may have changed.
  void SheetChanged();

  const CursorReadout& current() const { return current_; }
  // The last readout that showed a position; kept while the cursor is away
  // (on the menu that copies it).
  const CursorReadout& last() const { return last_; }

 private:
  bool SameSheet() const;
  void Remember();
  SheetShiftResult ShiftAt(GeoSeconds point);

  const DisplayRecords& records_;
  const AppPaths& paths_;
  ParameterFileCache cache_{ParameterFileCache::FileChecks::kWhenAsked};
  // The sheet the lookup was made for.
  bool remembered_ = false;
  std::string fileName_, sheetCode_, tableFolder_;
  int kind_ = 0;
  ShiftLookupSettings settings_;
  SheetShiftResult found_;
  SheetShiftFinder finder_;
  CursorReadout current_, last_;
};

// The status field's text of a position ("世界測地系 北緯35°42′30.3\" ...").
std::string ReadoutText(const SheetPosition& position, long meshCode, const UtmZonePoint& utm);

// The readout as the clipboard gets it: one line per datum with decimal
// degrees and the DMS texts, then the mesh code and the UTM position.
// Empty when the readout shows nothing.
std::string ReadoutClipboardText(const CursorReadout& readout);

}  // namespace velmor
