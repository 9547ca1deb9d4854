// velmor4: viewer for scanned topographic map sheets.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/program_folder.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/qt_translations.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/program_folder_setup.h"
#include "viewer/shell/shutdown_signals.h"
#include "viewer/shell/version.h"
#include "viewer/shell/viewer_app.h"
#include "viewer/shell/viewer_arguments.h"

// Settles the arguments first, so that help, version and argument errors end the program before Qt
// is started and work without a display. After that come the application object, the program
// folder and the viewer, in this order, and the event loop. A missing or unusable program folder
// and a failed viewer start return 1.
int main(int argc, char* argv[]) {
  const velmor::ViewerArguments arguments =
      velmor::ParseViewerArguments(std::vector<std::string>(argv + 1, argv + argc));
  switch (arguments.mode) {
    case velmor::ViewerArguments::Mode::kHelp:
      std::fputs(velmor::ViewerUsageText().c_str(), stdout);
      return 0;
    case velmor::ViewerArguments::Mode::kVersion:
      std::fputs(velmor::ViewerVersionText().c_str(), stdout);
      return 0;
    case velmor::ViewerArguments::Mode::kError:
      std::fprintf(stderr, "velmor4: %s\n詳しくは velmor4 --help を参照してください。\n",
                   arguments.error.c_str());
      return velmor::kViewerExitWrongArguments;
    case velmor::ViewerArguments::Mode::kRun:
      break;
  }

  // Qt sees no arguments: every one was ours.
  int qtArgc = 1;
  // QApplication needs its argc and argv for its whole life; qtArgc is declared before `app` and
  // so outlives it.
  const std::unique_ptr<QApplication> app = velmor::StartGuiApplication(qtArgc, argv, "velmor4");
  // Per-user settings go to $XDG_CONFIG_HOME/velmor4/velmor4.conf.
  QApplication::setOrganizationName(QStringLiteral("velmor4"));
  QApplication::setApplicationName(QStringLiteral("velmor4"));
  QApplication::setApplicationVersion(QString::fromUtf8(velmor::kVelmorVersion));
  QApplication::setDesktopFileName(QStringLiteral("velmor4"));
  QApplication::setWindowIcon(
      QIcon::fromTheme(QStringLiteral("velmor4"), QIcon(QStringLiteral(":/icons/velmor4.png"))));
  velmor::InstallQtJapaneseTranslations(*app);

  // The program folder becomes the current directory: path.dat and the
  // colour tables are read relative to it.
  std::optional<velmor::ProfileFile> velmorIni;  // when choosing the folder read it
  {
    // Has no parent, as no main window has been made yet, and is gone before the viewer is
    // created.
    velmor::QtPrompter qtPrompter(nullptr, velmor::CMainFrame::ProgramTitle());
    velmor::Prompter& startPrompter = qtPrompter;
    const std::optional<std::filesystem::path> folder = velmor::EstablishProgramFolder(
        {velmor::ProcessProgramFolderPlaces(
            arguments.folder,
            {VELMOR_BIN_TO_DEFAULTS, VELMOR_BUILD_PROGRAM_DIR, VELMOR_BUILD_DEFAULTS})},
        startPrompter, &velmorIni);
    if (!folder) return 1;
    std::error_code error;
    // The overload with an error code does not throw, so a folder that cannot be entered leads to
    // a message and an orderly exit.
    std::filesystem::current_path(*folder, error);
    if (error) {
      startPrompter.ShowMessage(folder->string() + ": " + error.message() +
                                "\n\nソフトを終了します。");
      return 1;
    }
  }

  // Created after the change of directory, so relative paths already resolve in the program
  // folder. Being declared after `app`, it is also destroyed before it.
  velmor::ViewerApp viewer;
  velmor::ShutdownSignals shutdownSignals;
  // Connected before Start, so that a signal arriving during start-up is also acted on.
  QObject::connect(&shutdownSignals, &velmor::ShutdownSignals::shutdownRequested, &viewer,
                   &velmor::ViewerApp::ShutdownAndQuit);
  // Before the session manager ends the desktop session.
  QObject::connect(app.get(), &QGuiApplication::commitDataRequest, &viewer,
                   [&viewer](QSessionManager&) { viewer.Shutdown(); });
  if (arguments.seamless) viewer.StartInSeamless();
  viewer.Start(velmorIni ? &*velmorIni : nullptr);
  // Qt ignores a quit request made before exec, so without this test the event loop would start
  // after the viewer had shut down. It precedes the failure test, so a requested end returns 0
  // even if both are set.
  if (viewer.shutDown()) return 0;       // a signal ended start-up
  if (viewer.exitRequested()) return 1;  // no image memory
  if (arguments.open) viewer.OpenAtStart(*arguments.open);
  if (!arguments.gpsFiles.empty()) viewer.OpenGpsFilesAtStart(arguments.gpsFiles);
  const int result = QApplication::exec();
  // May be a second call, since commitDataRequest can already have run Shutdown while the loop was
  // active; Shutdown has to allow for that.
  viewer.Shutdown(/*interactive=*/true);
  return result;
}
