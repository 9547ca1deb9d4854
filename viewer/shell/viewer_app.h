// The application object of the viewer: owns the process-wide records and the
// main window, runs start-up after the window is shown and shutdown once.
#pragma once

#include <QObject>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/prompter.h"
#include "viewer/display/layer_colours.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/shell/path_file.h"
#include "viewer/shell/startup.h"

namespace velmor {

class CMainFrame;
class QtPrompter;
class ViewCommands;
class FeatureCommands;
class OutputCommands;
class PrintCommands;
class TracksCommands;
class SearchCommands;
class RecentCommands;
struct SelectionMemory;

class ViewerApp : public QObject {
  Q_OBJECT

 public:
  // prompter: where messages go; nullptr for message boxes on the main window.
  explicit ViewerApp(Prompter* prompter = nullptr, QObject* parent = nullptr);
  ~ViewerApp() override;

  // Creates and shows the main window, paints it once and runs start-up with
  // the catalogue steps (discovery, then the basic management files).
  // `velmorIniRead`: the program folder's velmor.ini when choosing the folder
  // read it already.
  void Start(const ProfileFile* velmorIniRead = nullptr);
  // Writes what the viewer keeps between runs; runs once, later calls do
  // nothing. Before path.dat has been read nothing is written, so that an
  // early end cannot replace it with empty settings.
  // Write failures are shown when `interactive`, else printed to stderr.
  void Shutdown(bool interactive = false);
  // Shutdown (not interactive: the session is ending), then the event loops
  // end, modal ones included.
  void ShutdownAndQuit();
  // `--open`: searches the sheets for the text and opens what it finds.
  void OpenAtStart(const std::string& textUtf8);
  // GPX files named on the command line.
  void OpenGpsFilesAtStart(const std::vector<std::filesystem::path>& files);
  // `--seamless`: つなぎ表示 for the sheets opened in this run.
  void StartInSeamless();
  bool shutDown() const { return shutDown_; }
  // True once the view asked to end the program (no image memory).
  bool exitRequested() const { return exitRequested_; }

  AppPaths& paths() { return paths_; }
  CMainFrame* frame() const { return frame_.get(); }
  Prompter& prompter() { return *prompter_; }
  ViewerCatalogues& catalogues() { return catalogues_; }
  LayerColours& layerColours() { return records_.colours; }
  DisplayRecords& records() { return records_; }

 private:
  void ConnectHelpCommands();
  void ConnectViewCommands();
  bool RunSelection();
  // The notice dialog for the sheets of the Hachijō islands region (caution.txt).
  void ShowHachijoNotice();
  void OpenProgramDocument(const char* fileName);

  AppPaths paths_;
  ViewerCatalogues catalogues_;
  DisplayRecords records_;  // view state, images, layer colours, displayed sheet
  std::shared_ptr<SelectionMemory> selectionMemory_;
  std::unique_ptr<CMainFrame> frame_;
  std::unique_ptr<QtPrompter> ownPrompter_;
  std::unique_ptr<ViewCommands> viewCommands_;
  std::unique_ptr<FeatureCommands> featureCommands_;
  std::unique_ptr<OutputCommands> outputCommands_;
  std::unique_ptr<PrintCommands> printCommands_;
  std::unique_ptr<TracksCommands> tracksCommands_;
  std::unique_ptr<SearchCommands> searchCommands_;
  std::unique_ptr<RecentCommands> recentCommands_;
  bool networkWarningSuppressed_ = false;  // the network warning's check box, for this run
  Prompter* prompter_ = nullptr;
  bool settingsRead_ = false;
  PathFileStart pathFileStart_;  // kept unless read whole or changed
  bool exitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace velmor
