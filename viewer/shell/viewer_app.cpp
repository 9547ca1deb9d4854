#include "viewer/shell/viewer_app.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <filesystem>

#include "common/cp932.h"
#include "common/label_font.h"
#include "common/text_lines.h"
#include "platform/qt/label_font_qt.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/text_notice_dialog.h"
#include "viewer/shell/about_dialog.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/map_view.h"
#include "viewer/shell/path_file.h"
#include "viewer/setup/progress2_dialog.h"

namespace velmor {

ViewerApp::ViewerApp(Prompter* prompter, QObject* parent) : QObject(parent) {
  frame_ = std::make_unique<CMainFrame>(paths_);
  // The main window loads the default colour tables relative to the current
  // directory, before the program folder is fixed.
  LoadDefaultColours("tbl", layerColours_);
  if (prompter == nullptr) {
    ownPrompter_ = std::make_unique<QtPrompter>(frame_.get(), QStringLiteral("Velmor"));
    prompter = ownPrompter_.get();
  }
  prompter_ = prompter;
  if (!frame_->view()->imageBuffer().ready()) {
    prompter_->ShowMessage("メモリがとれません。\n\nソフトを終了します。");
  }
  connect(frame_->view(), &CVelmor3View::exitRequested, this, [this] { exitRequested_ = true; });
  ConnectHelpCommands();
}

ViewerApp::~ViewerApp() { Shutdown(); }

void ViewerApp::Start() {
  frame_->show();
  QCoreApplication::processEvents();  // the first paint
  if (exitRequested_) return;
  EstablishSettings(paths_, *prompter_, settingsRead_);
  if (shutDown_) return;
  StartupCatalogueSteps steps;
  steps.discoverKanriFiles = [this](AppPaths& paths) { catalogues_.Discover(paths); };
  steps.loadBasicManagementFiles = [this](AppPaths& paths) {
    catalogues_.StartBasicLoad(paths);
    Progress2Dialog dialog([this] { return catalogues_.basicLoadProgress(); },
                           [this] { return catalogues_.basicLoadDone(); }, frame_.get());
    dialog.exec();
  };
  RunCatalogueStartup(paths_, steps);
  if (shutDown_) return;
  frame_->action(kCmdMap)->setChecked(true);
  frame_->action(kCmdLegend)->setChecked(false);
  frame_->view()->ResetFirstDraw();
  frame_->update();
}

void ViewerApp::Shutdown(bool interactive) {
  if (shutDown_) return;
  shutDown_ = true;
  if (!settingsRead_ || paths_.programFolder.empty()) return;
  std::vector<std::string> failures;
  if (const std::error_code error = WritePathFile(paths_)) {
    failures.push_back("path.dat: " + error.message());
  }
  for (std::string& message : catalogues_.WriteBasicFiles(paths_)) failures.push_back(message);
  for (const std::string& message : failures) {
    if (interactive) {
      prompter_->ShowMessage(message);
    } else {
      std::fprintf(stderr, "velmor4: %s\n", message.c_str());
    }
  }
}

void ViewerApp::ShutdownAndQuit() {
  Shutdown();
  QApplication::closeAllWindows();
  QCoreApplication::exit(0);
}

void ViewerApp::OpenProgramDocument(const char* fileName) {
  const std::filesystem::path document = std::filesystem::path(paths_.programFolder) / fileName;
  if (!prompter_->OpenDocument(document)) {
    prompter_->ShowMessage(document.string() + " を開けません。");
  }
}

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
