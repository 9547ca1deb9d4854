/*
 * Builds the main window first and then the command objects around it, handing them references to
 * the same paths, records and catalogues, so that they work on one shared state. Commands reach
 * each other through callbacks that capture this and look the member up when they run, which lets
 * an earlier object call one created later. Start shows the window, lets it paint, then reads the
 * settings and the catalogues, and stops early when an exit or a shutdown came in between.
 * Shutdown saves the geometry and the kept files at most once.
 */
#include "viewer/shell/viewer_app.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <filesystem>

#include "common/cp932.h"
#include "common/label_font.h"
#include "common/text_file.h"
#include "common/text_lines.h"
#include "platform/open_document.h"
#include "platform/qt/label_font_qt.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/text_notice_dialog.h"
#include "viewer/opening/mount_table.h"
#include "viewer/seamless/surface_painters.h"
#include "viewer/setup/network_warning_dialog.h"
#include "viewer/setup/progress2_dialog.h"
#include "viewer/shell/about_dialog.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/feature_commands.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/output_commands.h"
#include "viewer/shell/path_file.h"
#include "viewer/shell/print_commands.h"
#include "viewer/shell/recent_commands.h"
#include "viewer/shell/search_commands.h"
#include "viewer/shell/selection_runner.h"
#include "viewer/shell/shutdown_files.h"
#include "viewer/shell/tracks_commands.h"
#include "viewer/shell/user_settings.h"
#include "viewer/shell/view_commands.h"
#include "viewer/tracks/track_layer.h"
#include "viewer/view/map_view.h"

namespace velmor {

ViewerApp::ViewerApp(Prompter* prompter, QObject* parent) : QObject(parent) {
  // The window is given references to paths_ and records_. Both are declared before frame_ in the
  // class, so they are still alive when the window is destroyed.
  frame_ = std::make_unique<CMainFrame>(paths_, records_);
  // The main window loads the default colour tables relative to the current
  // directory, before the program folder is fixed.
  LoadDefaultColours("tbl", records_.colours);
  // The fallback prompter needs the window as its parent, so it can be made only once frame_
  // exists. A prompter passed in stays owned by the caller and has to outlive this object, because
  // Shutdown in the destructor may still use it.
  if (prompter == nullptr) {
    ownPrompter_ = std::make_unique<QtPrompter>(frame_.get(), CMainFrame::ProgramTitle());
    prompter = ownPrompter_.get();
  }
  prompter_ = prompter;
  // Construction goes on after this message. The program ends through exitRequested_, which Start
  // tests after the first paint.
  if (!frame_->view()->imageBuffer().ready()) {
    prompter_->ShowMessage("メモリがとれません。\n\nソフトを終了します。");
  }
  connect(frame_->view(), &CVelmor3View::exitRequested, this, [this] { exitRequested_ = true; });
  // ConnectViewCommands dereferences both selectionMemory_ and prompter_, so they have to be set
  // before it is called.
  selectionMemory_ = NewSelectionMemory();
  ConnectHelpCommands();
  ConnectViewCommands();
}

// The body runs before the members are destroyed, so the window and catalogues that Shutdown reads
// still exist. After an earlier Shutdown this call returns at once.
ViewerApp::~ViewerApp() { Shutdown(); }

void ViewerApp::Start(const ProfileFile* velmorIniRead) {
  // Restored geometry has to be protected before the window is activated, or the first activation
  // would replace it with the work area size.
  if (RestoreWindowGeometry(*frame_)) frame_->KeepGeometryOnFirstActivation();
  frame_->show();
  // Without a window manager nothing activates the new window; the first
  // activation sizes it to the work area.
  frame_->activateWindow();
  QCoreApplication::processEvents();  // the first paint
  if (exitRequested_) return;
  EstablishSettings(paths_, *prompter_, settingsRead_, &pathFileStart_, velmorIniRead);
  // The steps around these tests can run dialogs with their own event loops, and ShutdownAndQuit
  // may be called from inside one. Start then returns into a program that is already shut down and
  // must not go on loading.
  if (shutDown_) return;
  StartupCatalogueSteps steps;
  steps.discoverKanriFiles = [this](AppPaths& paths) { catalogues_.Discover(paths); };
  steps.loadBasicManagementFiles = [this](AppPaths& paths) {
    // The load is started first. The modal dialog then follows it through the two callbacks, and
    // exec holds this step back until the dialog closes, so the rest of the start-up does not run
    // ahead of it.
    catalogues_.StartBasicLoad(paths);
    Progress2Dialog dialog([this] { return catalogues_.basicLoadProgress(); },
                           [this] { return catalogues_.basicLoadDone(); }, frame_.get());
    dialog.exec();
  };
  RunCatalogueStartup(paths_, steps, &pathFileStart_);
  if (shutDown_) return;
  frame_->action(kCmdMap)->setChecked(true);
  frame_->action(kCmdLegend)->setChecked(false);
  featureCommands_->UpdateOverlayCommands();  // the map kind read from path.dat
  frame_->view()->ResetFirstDraw();
  frame_->update();
}

void ViewerApp::Shutdown(bool interactive) {
  if (shutDown_) return;
  // Set before any work, so a second call made while a message box is open below does nothing. It
  // is set even when nothing is written, which also makes Start stop at its next test.
  shutDown_ = true;
  if (!settingsRead_ || paths_.programFolder.empty()) return;
  SaveWindowGeometry(*frame_);
  // Each returned string is one failure, and a failure does not end the shutdown. The
  // non-interactive path prints instead of opening a box, which would wait for an answer while the
  // session is ending.
  for (const std::string& message : WriteShutdownFiles(paths_, pathFileStart_, catalogues_)) {
    if (interactive) {
      prompter_->ShowMessage(message);
    } else {
      std::fprintf(stderr, "velmor4: %s\n", message.c_str());
    }
  }
}

void ViewerApp::ShutdownAndQuit() {
  // The geometry has to be saved while the window is still open, so Shutdown comes before the
  // windows are closed.
  Shutdown();
  QApplication::closeAllWindows();
  QCoreApplication::exit(0);
}

void ViewerApp::OpenProgramDocument(const char* fileName) {
  OpenDocumentOrReport(*prompter_, std::filesystem::path(paths_.programFolder) / fileName);
}

// The order of creation matters where an object is passed by reference: the search commands take
// *viewCommands_ and the recent commands take *searchCommands_. The lambdas are free of this order
// as long as they are not run before the constructor has finished.
void ViewerApp::ConnectViewCommands() {
  OpenSheetHooks hooks;
  hooks.runSelection = [this] { return RunSelection(); };
  hooks.showHachijoNotice = [this] { ShowHachijoNotice(); };
  hooks.dataFolder.driveOf = [](const std::filesystem::path& folder) {
    // The mount table is read again on each call, so a folder mounted while the viewer runs is
    // judged by the current table. A table without an entry for the folder gives kUnknown, unlike
    // a missing table, which gives kLocal.
    const std::optional<std::string> table = ReadFileBytes("/proc/self/mountinfo");
    if (!table) return FolderDrive::kLocal;  // no mount table: take the folder as local
    const std::vector<MountEntry> mounts = ParseMountInfo(*table);
    std::error_code error;
    const MountEntry* mount = MountOf(mounts, std::filesystem::absolute(folder, error));
    if (mount == nullptr) return FolderDrive::kUnknown;
    return DriveTypeOf(*mount) == DriveType::kRemote ? FolderDrive::kRemote : FolderDrive::kLocal;
  };
  hooks.dataFolder.discover = [this](const AppPaths& paths) { return catalogues_.Discover(paths); };
  hooks.dataFolder.confirmNetworkFolder = [this] {
    // Once the flag is true the test stops there: no dialog opens and the network folder counts as
    // confirmed.
    return networkWarningSuppressed_ ||
           RunNetworkWarningDialog(networkWarningSuppressed_, frame_.get());
  };
  viewCommands_ = std::make_unique<ViewCommands>(
      *frame_, paths_, records_, catalogues_.legendStyles(), *prompter_, std::move(hooks));
  featureCommands_ =
      std::make_unique<FeatureCommands>(*frame_, paths_, records_, catalogues_, *selectionMemory_,
                                        *prompter_, [this] { viewCommands_->Open(); });
  viewCommands_->SetMapKindCommand([this] { featureCommands_->MapKind(); });
  viewCommands_->SetScaleBarSync([this] { featureCommands_->SyncScaleBar(); });
  outputCommands_ = std::make_unique<OutputCommands>(
      *frame_, paths_, records_, catalogues_, *prompter_, [this] { ShowHachijoNotice(); },
      [this] { featureCommands_->SyncScaleBar(); });
  featureCommands_->SetHachijoNotice([this] { ShowHachijoNotice(); });
  tracksCommands_ =
      std::make_unique<TracksCommands>(*frame_, paths_, records_, catalogues_, *prompter_);
  outputCommands_->SetTrackLines([this] { return tracksCommands_->BitmapLines(); });
  // A print draws the layers of the map as the view does, in its order: the
  // overlays, then the GPS tracks (not the marks of a running tool).
  std::vector<OverlayPainter> printed = featureCommands_->mapOverlays();
  // This list is fixed here and moved into the print commands. A painter added to the map later
  // does not reach the prints unless it is appended here too.
  printed.push_back(tracksCommands_->layer().painter());
  printCommands_ =
      std::make_unique<PrintCommands>(*frame_, paths_, records_, *prompter_, std::move(printed));
  searchCommands_ = std::make_unique<SearchCommands>(
      *frame_, paths_, catalogues_, records_, *selectionMemory_, *prompter_, *viewCommands_,
      [this] { featureCommands_->UpdateOverlayCommands(); });
  recentCommands_ = std::make_unique<RecentCommands>(*frame_, *searchCommands_, paths_,
                                                     *selectionMemory_, *prompter_);
  viewCommands_->SetSheetOpened([this] { recentCommands_->Record(); });
  // seamless() returns null until this call has made the seamless mode, so it has to come before
  // the view is fetched below.
  viewCommands_->EnableSeamless(catalogues_, *selectionMemory_);
  SeamlessView& seamless = viewCommands_->seamless()->view();
  InstallSurfaceOverlays(seamless, records_, featureCommands_->Sources());
  if (TrackLayer* tracks = TrackLayerOf(*frame_->view())) {
    InstallSurfaceTracks(seamless, *tracks);
    // The seamless view is the context object of the connection. Qt drops the connection when that
    // view is destroyed, so the captured reference is not used afterwards.
    QObject::connect(tracks, &TrackLayer::listChanged, &seamless,
                     [&seamless] { seamless.viewport()->update(); });
  }
  viewCommands_->AddSurfaceMarks();
}

void ViewerApp::StartInSeamless() { viewCommands_->TurnOnSeamless(); }

void ViewerApp::OpenAtStart(const std::string& textUtf8) {
  if (searchCommands_) searchCommands_->OpenAtStart(textUtf8);
}

void ViewerApp::OpenGpsFilesAtStart(const std::vector<std::filesystem::path>& files) {
  if (tracksCommands_) tracksCommands_->OpenFiles(files);
}

void ViewerApp::ShowHachijoNotice() {
  LabelFont font;
  LoadLabelFont(font, paths_.tableFolder, 0);
  QStringList lines;
  const auto text = ReadTextLines(std::filesystem::path(paths_.programFolder) / "caution.txt", 299);
  // A file that cannot be read counts as no lines: the dialog still opens, with its title and an
  // empty text. The lines are converted from CP932, and the lossy conversion lets a bad byte pass
  // without stopping the notice.
  for (const std::string& line : text.value_or(std::vector<std::string>{})) {
    lines << QString::fromStdString(Cp932ToUtf8Lossy(line));
  }
  TextNoticeDialog dialog(QStringLiteral("八丈所属諸島の図葉について"), lines, ToQFont(font, 1),
                          frame_.get());
  dialog.exec();
}

bool ViewerApp::RunSelection() {
  return RunSelectionDialog(paths_, catalogues_, records_.sheet, *selectionMemory_, *prompter_,
                            frame_.get());
}

// The handlers read paths_ when a command is chosen, not when they are connected. That is why they
// can be connected in the constructor, before the program folder is known.
void ViewerApp::ConnectHelpCommands() {
  frame_->ConnectCommand(kCmdHelp, [this] { OpenProgramDocument("manual.htm"); });
  frame_->ConnectCommand(kCmdOverviewPage, [this] { OpenProgramDocument("index.htm"); });
  frame_->ConnectCommand(kCmdAbout, [this] {
    AboutDialog dialog(frame_.get());
    dialog.exec();
  });
  frame_->ConnectCommand(kCmdUsageNotice, [this] {
    LabelFont font;
    LoadLabelFont(font, paths_.tableFolder, 0);
    QStringList lines;
    const auto text = ReadTextLines(std::filesystem::path(paths_.programFolder) / "soft.txt", 299);
    for (const std::string& line : text.value_or(std::vector<std::string>{})) {
      lines << QString::fromStdString(Cp932ToUtf8Lossy(line));
    }
    TextNoticeDialog dialog(QStringLiteral("ルセナの利用について"), lines, ToQFont(font, 2),
                            frame_.get());
    dialog.exec();
  });
}

}  // namespace velmor
