// The bitmap output commands without the widgets: checks, the overlay lines,
// the output dialog (run through an injected runner), the write and its
// report. The desktop entry points in bitmap_output.h supply the dialog and
// the wait cursor.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "geodesy/sheet_shifts.h"
#include "platform/prompter.h"
#include "viewer/display/image_buffer.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/output/bitmap_range.h"
#include "viewer/output/bmp_dialog_logic.h"
#include "viewer/output/bmp_output_settings.h"
#include "viewer/overlays/overlay_drawing.h"

class QWidget;

namespace velmor {

// Everything the commands read and change; owned by the caller.
struct BitmapOutputContext {
  BitmapOutputContext(DisplayRecords& records, const ImageBuffer& imageBuffer,
                      const AppPaths& paths, BmpOutputSettings& settings, Prompter& prompter)
      : records(records),
        imageBuffer(imageBuffer),
        paths(paths),
        settings(settings),
        prompter(prompter) {}

  DisplayRecords& records;         // view state, image description, colours, sheet
  const ImageBuffer& imageBuffer;  // the decoded sheet
  const AppPaths& paths;           // map kind, program and table folders
  BmpOutputSettings& settings;     // kept for the rest of the run
  Prompter& prompter;
  // Looks the displayed sheet up with its Tokyo-datum north-west corner.
  std::function<SheetShiftResult()> lookupSheet;
  // The notice dialog about the 1:50,000 sheets of first-order mesh 4739.
  std::function<void()> hachijoNotice;
  // Status bar pane 0 (UTF-8).
  std::function<void(const std::string&)> setStatus;
  // Redraws the map view.
  std::function<void()> invalidate;
  // The loaded GPS tracks in image pixels of the sheet; none without tracks.
  std::function<std::vector<Segment>()> trackLines;
  // A line for the log (UTF-8): where the world file went and its residual.
  std::function<void(const std::string&)> log;
  // The range tool hides the scale bar before the output; it tells here
  // whether the bar was shown, so the scale option starts checked.
  bool scaleBarWasShown = false;
  QWidget* parent = nullptr;  // of the dialog and its message boxes
};

// Runs the dialog on the logic; true for OK.
using BmpDialogRunner = std::function<bool(BmpDialogLogic&)>;
// Runs the write (returning its result) while the wait cursor is shown.
using BusyRunner = std::function<int(const std::function<int()>&)>;

// Results: 1 written, 0 refused or cancelled, -1 the file could not be written.
int RunBitmapOutputFlow(const BitmapRange& range, BitmapOutputContext& context,
                        const BmpDialogRunner& runDialog, const BusyRunner& busy = {});
// Command 32781: the whole image; the caller has run the command guard.
int RunWholeSheetBitmapOutputFlow(BitmapOutputContext& context, const BmpDialogRunner& runDialog,
                                  const BusyRunner& busy = {});

}  // namespace velmor
