// velmor4: viewer for scanned topographic map sheets.
#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/qt/qt_translations.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/shutdown_signals.h"
#include "viewer/shell/version.h"
#include "viewer/shell/viewer_app.h"

namespace {

constexpr const char kUsage[] =
    "Usage: velmor4 [--folder DIR] [Qt options]\n"
    "Viewer for scanned topographic map sheets.\n"
    "The program folder (path.dat, tbl/, help pages) is the current directory.\n\n"
    "  --folder DIR  change into DIR first and use it as the program folder\n"
    "  --help        show this text and exit\n"
    "  --version     show the version and exit\n";

}  // namespace

int main(int argc, char* argv[]) {
  const char* folder = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("velmor4 %s\n", velmor::kVelmorVersion);
      return 0;
    }
    if (std::strcmp(argv[i], "--folder") == 0) {
      if (i + 1 >= argc) {
        std::fputs("velmor4: --folder needs a folder\n", stderr);
        return 2;
      }
      folder = argv[++i];
    }
  }
  if (folder != nullptr && ::chdir(folder) != 0) {
    std::fprintf(stderr, "velmor4: cannot change into %s: %s\n", folder, std::strerror(errno));
    return 2;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velmor4"));
  QApplication::setApplicationVersion(QString::fromUtf8(velmor::kVelmorVersion));
  QApplication::setWindowIcon(QIcon());
  velmor::InstallQtJapaneseTranslations(app);

  velmor::ViewerApp viewer;
  velmor::ShutdownSignals shutdownSignals;
  QObject::connect(&shutdownSignals, &velmor::ShutdownSignals::shutdownRequested, &viewer,
                   &velmor::ViewerApp::ShutdownAndQuit);
  // Before the session manager ends the desktop session.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &viewer,
                   [&viewer](QSessionManager&) { viewer.Shutdown(); });
  viewer.Start();
  if (viewer.shutDown()) return 0;   // a signal ended start-up
  if (viewer.exitRequested()) return 1;  // no image memory
  const int result = app.exec();
  viewer.Shutdown(/*interactive=*/true);
  return result;
}
