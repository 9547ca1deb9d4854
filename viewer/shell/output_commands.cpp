/*
 * Connects the output commands to the frame and runs each one behind Guard. Whole-sheet and PNG
 * commands produce their output at once from a context built for that run, while the file range
 * commands only start the range tool, whose callback writes the file once a range is handed over.
 * One tool serves both bitmap and GeoTIFF, so the commands tell the callback their choice through
 * rangeForGeoTiff_. The handlers capture this, so the object must live as long as they can be
 * called.
 */
#include "viewer/shell/output_commands.h"

#include <cstdio>

#include "viewer/georef/georef_output.h"
#include "viewer/output/bitmap_output.h"
#include "viewer/range/range_tools.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/main_frame.h"
#include "viewer/view/map_view.h"

namespace velmor {

OutputCommands::OutputCommands(CMainFrame& frame, AppPaths& paths, DisplayRecords& records,
                               ViewerCatalogues& catalogues, Prompter& prompter,
                               std::function<void()> hachijoNotice,
                               std::function<void()> syncScaleBar, QObject* parent)
    : QObject(parent),
      frame_(frame),
      paths_(paths),
      records_(records),
      catalogues_(catalogues),
      prompter_(prompter),
      hachijoNotice_(std::move(hachijoNotice)) {
  // The range callback uses range_, which is assigned only when InstallRangeTools returns, so it
  // must not be called during the installation.
  range_ = &InstallRangeTools(
      *frame_.view(), records_, prompter_,
      [this](const BitmapRange& range) {
        // Read when the range arrives, not when the tool starts: the last file range command that
        // passed the guard decides the format.
        if (rangeForGeoTiff_) {
          GeoTiffOutputContext context = GeoTiffContext();
          RunGeoTiffOutput({range.firstColumn, range.firstRow, range.width, range.height}, context,
                           &frame_);
          return;
        }
        BitmapOutputContext context = Context();
        // Context() also serves the whole-sheet bitmap, so the tool's scale bar state is added
        // here, for a range alone.
        context.scaleBarWasShown = range_->scaleBarHiddenForOutput();
        RunBitmapOutput(range, context);
      },
      [this](const QString& text) { frame_.SetMessagePane(text); });
  range_->SetScaleBarHider(std::move(syncScaleBar));
  frame_.ConnectCommand(kCmdRangeToClipboard, [this] {
    if (Guard()) range_->StartClipboardRange();
  });
  frame_.ConnectCommand(kCmdViewToClipboard, [this] {
    if (Guard()) range_->CopyWholeView();
  });
  frame_.ConnectCommand(kCmdRangeToBmp, [this] {
    if (!Guard()) return;
    // Set after the guard, so a refused command leaves the earlier choice as it was.
    rangeForGeoTiff_ = false;
    range_->StartBitmapRange();
  });
  frame_.ConnectCommand(kCmdRangeToGeoTiff, [this] {
    if (!Guard()) return;
    rangeForGeoTiff_ = true;
    range_->StartBitmapRange();
  });
  frame_.ConnectCommand(kCmdWholeToGeoTiff, [this] {
    if (!Guard()) return;
    GeoTiffOutputContext context = GeoTiffContext();
    RunWholeSheetGeoTiffOutput(context, &frame_);
  });
  frame_.ConnectCommand(kCmdViewToPng, [this] {
    if (!Guard()) return;
    // The values are matched by position; the last two callbacks both take a string, the first for
    // the message pane and the second for stderr.
    ViewPngContext context{
        *frame_.view(),
        records_,
        paths_,
        prompter_,
        [this] { return LookupDisplayedSheet(); },
        [this](const std::string& text) { frame_.SetMessagePane(QString::fromStdString(text)); },
        [](const std::string& line) { std::fprintf(stderr, "velmor4: %s\n", line.c_str()); }};
    RunViewPngOutput(context);
  });
  frame_.ConnectCommand(kCmdWholeToBmp, [this] {
    if (!Guard()) return;
    BitmapOutputContext context = Context();
    RunWholeSheetBitmapOutput(context);
  });
}

// The parameter files are checked even when the view then refuses the command.
bool OutputCommands::Guard() {
  // A command is a user action: a changed parameter file takes effect now.
  catalogues_.shiftCache().CheckFilesAgain();
  return frame_.view()->GuardCommand(prompter_);
}

// The map kind goes through DisplayedMapKind instead of straight from paths_.mapKind, so the view
// state has a say in it.
SheetShiftResult OutputCommands::LookupDisplayedSheet() {
  return catalogues_.LookupDisplayedSheet(paths_, records_.sheet,
                                          DisplayedMapKind(records_.view, paths_.mapKind));
}

GeoTiffOutputContext OutputCommands::GeoTiffContext() {
  GeoTiffOutputContext context(records_, frame_.view()->imageBuffer(), paths_, geoTiffSettings_,
                               prompter_);
  // The lookup runs when the output flow calls it, not while the context is built.
  context.lookupSheet = [this] { return LookupDisplayedSheet(); };
  context.setStatus = [this](const std::string& text) {
    frame_.SetMessagePane(QString::fromStdString(text));
  };
  context.log = [](const std::string& line) {
    std::fprintf(stderr, "velmor4: %s\n", line.c_str());
  };
  return context;
}

BitmapOutputContext OutputCommands::Context() {
  BitmapOutputContext context(records_, frame_.view()->imageBuffer(), paths_, settings_, prompter_);
  context.lookupSheet = [this] { return LookupDisplayedSheet(); };
  context.log = [](const std::string& line) {
    std::fprintf(stderr, "velmor4: %s\n", line.c_str());
  };
  context.hachijoNotice = hachijoNotice_;
  context.setStatus = [this](const std::string& text) {
    frame_.SetMessagePane(QString::fromStdString(text));
  };
  context.invalidate = [this] { frame_.view()->Invalidate(); };
  // Passed on at each run, so lines given to SetTrackLines after construction are included; until
  // then the function is empty.
  context.trackLines = trackLines_;
  context.parent = &frame_;
  return context;
}

}  // namespace velmor
