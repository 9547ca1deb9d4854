/*
 * Binds the measuring, information, setup, overlay and scale-bar commands to the main window and
 * keeps the overlay commands in step with the displayed sheet. An overlay handler first asks
 * Guard, then changes the shared display records through a free function, repaints the view when
 * something changed and ends in UpdateOverlayCommands. Loading a sheet, or failing to, reaches the
 * same update through SheetOpened. The overlay painters and the scale bar call back into this
 * object, so it has to outlive their use of it.
 */
#include "viewer/shell/feature_commands.h"

#include "common/label_font.h"
#include "platform/qt/label_font_qt.h"
#include "viewer/import/import_entry.h"
#include "viewer/info/sheet_info_dialog.h"
#include "viewer/overlays/install_overlays.h"
#include "viewer/overlays/mesh_dialog.h"
#include "viewer/overlays/overlay_commands.h"
#include "viewer/scale/scale_bar_controller.h"
#include "viewer/setup/data_setup_dialog.h"
#include "viewer/setup/environment_dialog.h"
#include "viewer/setup/setup_session.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/main_frame.h"
#include "viewer/tools/measurement_tools.h"
#include "viewer/view/map_view.h"

namespace velmor {
namespace {

MagneticDeclination DisplayedDeclination(const SheetState& sheet) {
  return {sheet.declinationDegrees, sheet.declinationMinutes};
}

}  // namespace

FeatureCommands::FeatureCommands(CMainFrame& frame, AppPaths& paths, DisplayRecords& records,
                                 ViewerCatalogues& catalogues, SelectionMemory& memory,
                                 Prompter& prompter, std::function<void()> openSheet,
                                 QObject* parent)
    : QObject(parent),
      frame_(frame),
      paths_(paths),
      records_(records),
      catalogues_(catalogues),
      memory_(memory),
      prompter_(prompter),
      openSheet_(std::move(openSheet)) {
  CVelmor3View& view = *frame_.view();
  // The overlays first: the measuring marks are drawn over them.
  InstallSheetOverlays();
  // The lambda looks at hachijoNotice_ when the notice is due, not now: the member is still empty
  // here and is filled later by SetHachijoNotice.
  InstallMeasurementMarks(view, records_, paths_, prompter_).SetHachijoNotice([this] {
    if (hachijoNotice_) hachijoNotice_();
  });
  scaleBar_ = new ScaleBarController(
      view, records_, paths_, prompter_,
      [this] {
        if (hachijoNotice_) hachijoNotice_();
      },
      [this](bool checked) { frame_.action(kCmdScaleBar)->setChecked(checked); });
  // The scale bar is not a view command: it leaves a running tool alone.
  frame_.ConnectCommand(kCmdScaleBar, [this] { scaleBar_->Toggle(); });
  frame_.ConnectCommand(kCmdWorldGrid, [this] { WorldGrid(); });
  frame_.ConnectCommand(kCmdMeshLines, [this] { MeshLines(); });
  frame_.ConnectCommand(kCmdBasicDivisionLines, [this] { BasicDivisionLines(); });
  frame_.ConnectCommand(kCmdDeclinationLines, [this] { DeclinationLines(); });
  connect(&view, &CVelmor3View::sheetLoadFinished, this, &FeatureCommands::SheetOpened);
  // An unreadable sheet brings the one shown before back.
  connect(&view, &CVelmor3View::sheetLoadFailed, this, &FeatureCommands::SheetOpened);
  // Worked out anew at each call, with the same tests as UpdateOverlayCommands, so that palette
  // and menu offer the same overlays.
  view.SetPaletteButtons([this] {
    ZoomPaletteButtons buttons;
    buttons.worldGrid = true;
    buttons.scaleBar = true;
    buttons.meshLines = MeshLinesEnabled(records_.sheet, DisplayedKind());
    buttons.basicDivisionLines = BasicDivisionEnabled(records_.sheet, DisplayedKind());
    buttons.declinationLines = DeclinationLinesEnabled(DisplayedKind());
    return buttons;
  });
  frame_.ConnectCommand(kCmdMeasurePosition, [this, &view] {
    if (Guard()) StartPositionTool(records_, paths_, prompter_, view);
  });
  frame_.ConnectCommand(kCmdMeasureDistance, [this, &view] {
    if (Guard()) StartDistanceTool(records_, paths_, prompter_, view);
  });
  frame_.ConnectCommand(kCmdMeasureArea, [this, &view] {
    if (Guard()) StartAreaTool(records_, paths_, prompter_, view);
  });
  frame_.ConnectCommand(kCmdInformation, [this] { Information(); });
  frame_.ConnectCommand(kCmdMapKind, [this] { MapKind(); });
  frame_.ConnectCommand(kCmdEnvironment, [this] { Environment(); });
  // Connecting enabled every command; some depend on the kind and the sheet.
  UpdateOverlayCommands();
}

int FeatureCommands::DisplayedKind() const {
  return DisplayedMapKind(records_.view, paths_.mapKind);
}

// Looks the sheet up under the displayed kind, which can differ from paths_.mapKind while a sheet
// of another kind is on the screen.
SheetShiftResult FeatureCommands::LookupDisplayedSheet() {
  return catalogues_.LookupDisplayedSheet(paths_, records_.sheet, DisplayedKind());
}

// Apart from mesh, the sources are callbacks, not values, so the painters see the sheet and kind
// of the moment they ask. mesh is a plain pointer to meshSettings_: changed settings show without
// reinstalling the painters, but this object must live as long as they use it.
OverlaySources FeatureCommands::Sources() {
  OverlaySources sources;
  sources.mapKind = [this] { return static_cast<int>(paths_.mapKind); };
  sources.lookupSheet = [this] { return LookupDisplayedSheet(); };
  sources.mesh = &meshSettings_;
  sources.declination = [this] { return DisplayedDeclination(records_.sheet); };
  sources.basicSection = [this] { return records_.sheet.basicSectionSeconds; };
  sources.labelFont = [this] {
    LabelFont font;
    LoadLabelFont(font, paths_.tableFolder, 0);
    return ToQFont(font);
  };
  return sources;
}

void FeatureCommands::InstallSheetOverlays() {
  mapOverlays_ = InstallOverlays(*frame_.view(), records_, Sources());
}

// The flags are cleared before the update, because the check marks are copied from them.
void FeatureCommands::SheetOpened() {
  ClearUnavailableOverlays(records_.view.overlays, records_.sheet, DisplayedKind());
  UpdateOverlayCommands();
}

// setChecked does not emit triggered, the signal ConnectCommand listens to, so setting a mark here
// does not run the command again.
void FeatureCommands::UpdateOverlayCommands() {
  const OverlayFlags& flags = records_.view.overlays;
  const int kind = DisplayedKind();
  frame_.action(kCmdWorldGrid)->setChecked(flags.grid);
  frame_.action(kCmdMeshLines)->setChecked(flags.mesh);
  frame_.action(kCmdMeshLines)->setEnabled(MeshLinesEnabled(records_.sheet, kind));
  frame_.action(kCmdBasicDivisionLines)->setChecked(flags.basicDivision);
  frame_.action(kCmdBasicDivisionLines)->setEnabled(BasicDivisionEnabled(records_.sheet, kind));
  frame_.action(kCmdDeclinationLines)->setChecked(flags.declination);
  frame_.action(kCmdDeclinationLines)->setEnabled(DeclinationLinesEnabled(kind));
  ClearDeclinationStatusWhenGone();
}

// Compares the pane with the text DeclinationLines put there and forgets that text either way, so
// a later call cannot wipe a tool's prompt.
void FeatureCommands::ClearDeclinationStatusWhenGone() {
  if (records_.view.overlays.declination || declinationStatus_.isEmpty()) return;
  // Left alone when another text (a tool's prompt) has replaced it.
  if (frame_.messagePaneText() == declinationStatus_) frame_.SetMessagePane(QStringLiteral(" "));
  declinationStatus_.clear();
}

OverlayCommandContext FeatureCommands::CommandContext() {
  OverlayCommandContext context;
  context.mapKind = paths_.mapKind;
  context.lookupSheet = [this] { return LookupDisplayedSheet(); };
  context.showHachijoNotice = hachijoNotice_;
  return context;
}

void FeatureCommands::WorldGrid() {
  if (!Guard()) return;
  if (ToggleWorldGrid(records_, CommandContext(), prompter_)) frame_.view()->Invalidate();
  UpdateOverlayCommands();
}

void FeatureCommands::MeshLines() {
  if (!Guard()) return;
  const auto runDialog = [this](MeshSettings& settings, bool& shown) {
    return Cmesh::Run(settings, shown, prompter_, &frame_);
  };
  // ChooseMeshLines gets the dialog as a callback, along with meshSettings_, the same settings the
  // painters read through Sources.
  if (ChooseMeshLines(records_, meshSettings_, CommandContext(), runDialog, prompter_)) {
    frame_.view()->Invalidate();
  }
  UpdateOverlayCommands();
}

void FeatureCommands::BasicDivisionLines() {
  if (!Guard()) return;
  if (ToggleBasicDivision(records_, prompter_)) frame_.view()->Invalidate();
  UpdateOverlayCommands();
}

void FeatureCommands::DeclinationLines() {
  if (!Guard()) return;
  std::string status;
  if (ToggleDeclinationLines(records_, CommandContext(), DisplayedDeclination(records_.sheet),
                             prompter_, status)) {
    frame_.view()->Invalidate();
  }
  // An empty status leaves the pane alone. The text is stored before the update below, which needs
  // it to take the text away again once the lines are off.
  if (!status.empty()) {
    declinationStatus_ = QString::fromStdString(status);
    frame_.SetMessagePane(declinationStatus_);
  }
  UpdateOverlayCommands();
}

void FeatureCommands::SyncScaleBar() { scaleBar_->Sync(); }

// False means the view refuses the command, and a handler must then return before it changes any
// record.
bool FeatureCommands::Guard() {
  // A command is a user action: a changed parameter file takes effect now.
  catalogues_.shiftCache().CheckFilesAgain();
  return frame_.view()->GuardCommand(prompter_);
}

void FeatureCommands::Information() {
  if (!Guard()) return;
  if (!records_.view.sheetLoaded) {
    prompter_.ShowMessage("地図が選択されていません。");
    return;
  }
  ShowSheetInformation(records_.sheet, DisplayedKind(), paths_, prompter_, &frame_);
  records_.view.tools.measuredPoints = 0;
  frame_.view()->Invalidate();
}

// Drawing is suppressed while the dialog runs. A cancel puts the two saved view values back and
// repaints; OK drops the displayed sheet with its grid and scale bar, then runs the Open command
// for a new one.
void FeatureCommands::MapKind() {
  if (!Guard()) return;
  ViewState& view = records_.view;
  const std::int16_t phase = view.drawPhase;
  const bool paintReady = view.paintReady;
  view.drawPhase = kPhaseSuppressed;
  view.paintReady = false;
  SetupSession session{paths_, catalogues_, records_.sheet, memory_, prompter_, {}};
  // Set after construction because the lambda needs the session itself. It holds a reference to
  // this local, so it must not be kept beyond this call.
  session.runImport = [this, &session](const std::filesystem::path& folder) {
    return RunImportDialog(folder, session, &frame_);
  };
  const bool chosen = RunMapKindDialog(session, &frame_);
  UpdateOverlayCommands();
  if (!chosen) {
    view.drawPhase = phase;
    view.paintReady = paintReady;
    frame_.view()->Invalidate();
    return;
  }
  memory_.last200000Sheet = -1;
  view.drawPhase = kPhaseSteady;
  view.paintReady = false;
  view.overlays.scaleBar = false;
  view.overlays.scaleBarReshow = false;
  view.sheetLoaded = false;
  view.overlays.grid = false;
  view.overlays.gridLabelState = 0;
  // The scale-bar flag was cleared above without a repaint, so its window has to be removed here.
  scaleBar_->Sync();
  // No sheet is displayed now: the commands follow the chosen map kind.
  UpdateOverlayCommands();
  frame_.SetDocumentTitle(QStringLiteral(" 表示地図の指定待ち"));
  if (openSheet_) openSheet_();
}

void FeatureCommands::Environment() {
  SetupSession session{paths_, catalogues_, records_.sheet, memory_, prompter_, {}};
  RunEnvironmentDialog(session, &frame_);
}

}  // namespace velmor
