/*
 * Carries out the view commands on the sheet view and, once EnableSeamless has run, routes
 * commands between that view and the seamless map. The handlers share the display records: most
 * check for a sheet or ask Guard, change the records or the view, then call for a repaint. Opening
 * goes through OpenWith, which turns the outcome of OpenSheet into window state. While the
 * seamless mode is active, BeforeCommand sees each command first and decides whether to handle it
 * there, leave the mode or let it pass.
 */
#include "viewer/shell/view_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStatusBar>

#include "viewer/seamless/surface_readout.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/legend_loading.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/map_legend_switch.h"
#include "viewer/view/display_content_flow.h"
#include "viewer/view/map_view.h"
#include "viewer/view/sheet_title.h"

namespace velmor {
namespace {

constexpr char kNoSheet[] = "地図が選択されていません。";

}  // namespace

ViewCommands::ViewCommands(CMainFrame& frame, AppPaths& paths, DisplayRecords& records,
                           LegendStyles& legendStyles, Prompter& prompter, OpenSheetHooks hooks,
                           QObject* parent)
    : QObject(parent),
      frame_(frame),
      paths_(paths),
      records_(records),
      legendStyles_(legendStyles),
      prompter_(prompter),
      hooks_(std::move(hooks)) {
  // Lets OpenSheet ask the same guard as the commands here.
  hooks_.guardCommand = [this] { return Guard(); };
  // Without a selection hook the open command is not connected here; OpenWith can still run with a
  // selection of its caller's.
  if (hooks_.runSelection) frame_.ConnectCommand(kCmdOpen, [this] { Open(); });
  frame_.ConnectCommand(kCmdLegend, [this] { ShowLegend(); });
  frame_.ConnectCommand(kCmdMap, [this] { ShowMap(); });
  frame_.ConnectCommand(kCmdRedraw, [this] { Redraw(); });
  frame_.ConnectCommand(kCmdZoomIn, [this] { ZoomIn(); });
  frame_.ConnectCommand(kCmdZoomOut, [this] { ZoomOut(); });
  frame_.ConnectCommand(kCmdDisplayContents, [this] { DisplayContents(); });
  frame_.ConnectCommand(kCmdTrueScale, [this] { TrueScale(); });
  connect(frame_.view(), &CVelmor3View::onScreenScaleChanged, frame_.scalePane(), &QLabel::setText);
  frame_.view()->SetPrompter(&prompter_);
  // OpenWith checks the map command as soon as a load is requested, so both ends of the load set
  // the check marks again from the actual display mode.
  connect(frame_.view(), &CVelmor3View::sheetLoadFinished, this,
          &ViewCommands::UpdateCommandStates);
  connect(frame_.view(), &CVelmor3View::sheetLoadFailed, this, &ViewCommands::UpdateCommandStates);
}

// False ends the calling command before it touches the view, though ToggleSeamless has saved its
// preference by then.
bool ViewCommands::Guard() { return frame_.view()->GuardCommand(prompter_); }

bool ViewCommands::RequireSheet() {
  if (records_.view.sheetLoaded) return true;
  prompter_.ShowMessage(kNoSheet);
  return false;
}

void ViewCommands::UpdateCommandStates() {
  const bool legend = records_.view.displayMode == DisplayMode::kLegend;
  frame_.action(kCmdMap)->setChecked(!legend);
  frame_.action(kCmdLegend)->setChecked(legend);
}

void ViewCommands::Open() { OpenWith(hooks_.runSelection); }

bool ViewCommands::OpenWith(std::function<bool()> runSelection) {
  OpenSheetContext context{paths_, records_, legendStyles_, prompter_, networkWarningSuppressed_};
  // Works on a copy, so a selection passed in for this one opening does not replace the one that
  // Open uses.
  OpenSheetHooks hooks = hooks_;
  hooks.runSelection = std::move(runSelection);
  const OpenOutcome outcome = OpenSheet(context, hooks);
  // The context holds its own copy of the flag; taking it back makes a change during this opening
  // last for the next.
  networkWarningSuppressed_ = context.networkWarningSuppressed;
  switch (outcome) {
    // The load is only requested at this point: sheetOpened_ runs, and true is returned, before
    // sheetLoadFinished or sheetLoadFailed arrives.
    case OpenOutcome::kLoadRequested:
      frame_.action(kCmdMap)->setChecked(true);
      frame_.action(kCmdLegend)->setChecked(false);
      frame_.SetMessagePane(QString::fromUtf8(kLoadingStatus));
      frame_.view()->Invalidate();
      if (sheetOpened_) sheetOpened_();
      return true;
    case OpenOutcome::kSelectionCancelled:
      frame_.view()->Invalidate();
      return false;
    // The map kind command runs, but the opening is not taken up again afterwards.
    case OpenOutcome::kMapKindNeeded:
      if (mapKindCommand_) mapKindCommand_();
      return false;
    case OpenOutcome::kStopped:
      // A sheet was chosen but its legend could not be loaded: the scale bar
      // was hidden all the same, and no repaint follows to remove its window.
      if (scaleBarSync_) scaleBarSync_();
      return false;
    case OpenOutcome::kRefused:
      return false;
  }
  return false;
}

void ViewCommands::ShowLegend() {
  if (!RequireSheet()) return;
  // When the legend is already shown, the command ends without asking the guard.
  if (records_.view.displayMode == DisplayMode::kLegend || !Guard()) return;
  SwitchToLegend(records_.view);
  UpdateCommandStates();
  frame_.view()->Invalidate();
}

void ViewCommands::ShowMap() {
  // Needs no sheet check, since it acts only when the legend is on display.
  if (records_.view.displayMode != DisplayMode::kLegend || !Guard()) return;
  SwitchToMap(records_.view);
  UpdateCommandStates();
  frame_.view()->Invalidate();
}

void ViewCommands::Redraw() {
  if (!RequireSheet() || !Guard()) return;
  // Drops the measured points before the repaint, so a redraw also ends what was measured so far.
  records_.view.tools.measuredPoints = 0;
  frame_.view()->Invalidate();
}

void ViewCommands::ZoomIn() {
  if (!Guard()) return;
  frame_.view()->ZoomIn();
  if (scaleBarSync_) scaleBarSync_();
}

void ViewCommands::ZoomOut() {
  if (!Guard()) return;
  frame_.view()->ZoomOut();
}

void ViewCommands::TrueScale() {
  if (!RequireSheet()) return;
  // Legend mode is refused with a message before the guard is asked.
  if (records_.view.displayMode == DisplayMode::kLegend) {
    prompter_.ShowMessage("凡例表示では、利用できません。");
    return;
  }
  if (!Guard()) return;
  frame_.view()->ShowTrueScale();
}

void ViewCommands::DisplayContents() {
  if (RunDisplayContentCommand(paths_, records_, frame_.view()->scrollPosition(), prompter_,
                               &frame_)) {
    frame_.view()->Invalidate();
  }
}

// Call this before AddSurfaceMarks and ToggleSeamless, which use the objects made here without a
// null check. The mode comes first because the measuring tool and the scale bar are built on its
// view.
void ViewCommands::EnableSeamless(ViewerCatalogues& catalogues, SelectionMemory& memory) {
  seamlessPreferences_ = LoadSeamlessPreferences();
  seamless_ = std::make_unique<SeamlessMode>(
      *frame_.centre(), *frame_.view(),
      SelectionSession{paths_, catalogues, records_.sheet, memory, prompter_}, records_);
  // The budget goes from megabytes to bytes: 512 << 20 is 536,870,912. The cast has to come before
  // the shift, as the largest budget, 16,384, gives 17,179,869,184, which a 32-bit int cannot
  // hold.
  seamless_->SetSettings(
      {static_cast<std::size_t>(seamlessPreferences_.budgetMegabytes) << 20,
       seamlessPreferences_.oldOverNew ? OverlapOrder::kOldOverNew : OverlapOrder::kNewOverOld});
  seamless_->SetBeforeReload(
      [this] { LoadSheetLegend(paths_, records_, legendStyles_, prompter_); });
  frame_.ConnectCommand(kCmdSeamless, [this] { ToggleSeamless(); });
  frame_.action(kCmdSeamless)->setChecked(false);
  surfaceMeasure_ = new SurfaceMeasureTool(seamless_->view(), prompter_);
  connect(surfaceMeasure_, &SurfaceMeasureTool::statusChanged, &frame_,
          &CMainFrame::SetMessagePane);
  // Connected ahead of the scale bar's Sync on the same signal. Qt calls receivers in the order of
  // connection, so the measurement is stopped before the scale bar, which asks whether a tool is
  // running, reacts to the mode ending.
  connect(seamless_.get(), &SeamlessMode::activeChanged, this, [this](bool active) {
    if (!active) surfaceMeasure_->measurement().Stop();
  });
  surfaceScaleBar_ = new SurfaceScaleBar(
      seamless_->view(), records_, paths_, prompter_,
      [this] { return surfaceMeasure_->measurement().tool().has_value(); },
      [this] { frame_.action(kCmdScaleBar)->setChecked(false); });
  connect(seamless_.get(), &SeamlessMode::activeChanged, surfaceScaleBar_, &SurfaceScaleBar::Sync);
  // After the command has switched the flag on the displayed sheet.
  connect(frame_.action(kCmdScaleBar), &QAction::triggered, surfaceScaleBar_,
          &SurfaceScaleBar::Sync);
  frame_.SetBeforeCommand([this](int id) { return BeforeCommand(id); });
  // A stored preference takes effect here and not at start-up, because the mode needs a loaded
  // sheet. It also brings the mode back after BeforeCommand has abandoned it for another sheet. A
  // sheet on legend display stays in the sheet view.
  connect(frame_.view(), &CVelmor3View::sheetLoadFinished, this, [this] {
    if (seamlessPreferences_.on && !seamless_->active() &&
        records_.view.displayMode != DisplayMode::kLegend) {
      seamless_->Enter();
    }
  });
  // The seamless map repaints after a command that changes what it draws.
  for (const int id : {kCmdWorldGrid, kCmdMeshLines, kCmdDeclinationLines}) {
    connect(frame_.action(id), &QAction::triggered, this, [this] {
      if (seamless_->active()) seamless_->view().viewport()->update();
    });
  }
  connect(&seamless_->view(), &SeamlessView::readoutChanged, &frame_, &CMainFrame::SetReadoutText);
  connect(seamless_.get(), &SeamlessMode::activeChanged, this, &ViewCommands::ShowSeamlessState);
  connect(seamless_.get(), &SeamlessMode::shownSheetChanged, this,
          &ViewCommands::ShowSeamlessState);
}

void ViewCommands::AddSurfaceMarks() { surfaceMeasure_->AddMarksPainter(); }

void ViewCommands::ToggleSeamless() {
  // The direction comes from whether the mode is active now, not from the stored preference, which
  // can be on while the mode waits for a sheet.
  const bool on = !seamless_->active();
  seamlessPreferences_.on = on;
  // Writes all the preferences, so a stored budget that was out of range is replaced by the
  // default in use.
  SaveSeamlessPreferences(seamlessPreferences_);
  if (on) {
    // Without a sheet the mode starts with the next one opened.
    if (records_.view.sheetLoaded && Guard()) seamless_->Enter();
  } else {
    seamless_->Leave();
  }
  // Sets the check mark to what really happened: with no sheet, or when the guard refuses, the
  // preference is on but the mark stays off.
  ShowSeamlessState();
}

// True means the command was carried out on the seamless map and its usual handler is not needed;
// false lets that handler run. Leaving or abandoning the mode here does not touch the saved
// preference.
bool ViewCommands::BeforeCommand(int commandId) {
  if (!seamless_ || !seamless_->active()) return false;
  switch (commandId) {
    case kCmdMeasureDistance:
      surfaceMeasure_->measurement().Start(MeasureKind::kDistance);
      return true;
    case kCmdMeasureArea:
      surfaceMeasure_->measurement().Start(MeasureKind::kArea);
      return true;
    case kCmdCopyPosition:
      CopySurfacePosition();
      return true;
    // The seamless command has to pass untouched: if the mode were left here, ToggleSeamless would
    // find it inactive and turn it on again.
    case kCmdSeamless:
    case kCmdInformation:
    case kCmdEnvironment:
    case kCmdExit:
    case kCmdHelp:
    case kCmdOverviewPage:
    case kCmdAbout:
    case kCmdUsageNotice:
    case kCmdWorldGrid:
    case kCmdMeshLines:
    case kCmdDeclinationLines:
    case kCmdOpenGpsData:
    case kCmdGpsDataList:
    case kCmdScaleBar:
      return false;  // these read the displayed sheet or nothing of the view, or draw on both maps
    case kCmdOpen:
    case kCmdFindSheet:
    case kCmdMapKind:
      seamless_->Abandon();  // another sheet follows
      return false;
    default:
      // The recent sheets are a range of ids, so they are tested here instead of as cases; they
      // open another sheet, like the group above.
      if (commandId >= kCmdRecentSheet1 && commandId <= kCmdRecentSheetLast) {
        seamless_->Abandon();
      } else {
        // This is the fallback for ids not listed: zooming in, for example, first leaves the mode
        // and then acts on the sheet view. A new command that should keep the seamless map open
        // needs a case above.
        seamless_->Leave();  // the command works on the sheet view
      }
      return false;
  }
}

void ViewCommands::CopySurfacePosition() {
  const std::string text =
      SurfaceCopyText(seamless_->view().lastReadout(), surfaceMeasure_->measurement());
  // With nothing to copy, the clipboard keeps its old content.
  if (text.empty()) {
    frame_.SetMessagePane(QStringLiteral("コピーする座標がありません。"));
    return;
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// Runs when the mode starts or ends and when the shown sheet changes, so the title follows the
// sheet in the records. Once the mode is inactive only the check mark is updated; the title and
// message pane stay as they are.
void ViewCommands::ShowSeamlessState() {
  const bool active = seamless_->active();
  frame_.action(kCmdSeamless)->setChecked(active);
  if (!active) return;
  frame_.SetDocumentTitle(QString::fromStdString(SheetTitle(TitleNamesOf(records_.sheet))));
  // A running tool keeps its own text.
  if (!surfaceMeasure_->measurement().tool()) frame_.SetMessagePane(seamless_->StatusText());
}

}  // namespace velmor
