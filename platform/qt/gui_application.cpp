#include "platform/qt/gui_application.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velmor {
namespace {

// The program starting up; set only while its QApplication is built.
std::atomic<const char*> startingProgram{nullptr};

// Qt reports a display it cannot reach with warnings of the qt.qpa categories
// and then a fatal message; they become one line of our own.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr,
                 "%s: 画面に接続できません (DISPLAY、WAYLAND_DISPLAY または QT_QPA_PLATFORM "
                 "を確かめてください)。\n",
                 startingProgram.load());
    std::_Exit(kExitNoDisplay);
  }
  if (context.category != nullptr && std::strncmp(context.category, "qt.qpa.", 7) == 0) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

std::unique_ptr<QApplication> StartGuiApplication(int& argc, char** argv, const char* program) {
  startingProgram = program;
  const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  startingProgram = nullptr;
  return application;
}

}  // namespace velmor
