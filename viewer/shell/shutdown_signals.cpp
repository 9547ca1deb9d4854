/*
 * Carries process signals into the Qt event loop: the handler writes a byte to a socket pair, a
 * notifier wakes the loop, and shutdownRequested is emitted from ordinary code. The pair is
 * global, so only one ShutdownSignals may exist at a time.
 */
#include "viewer/shell/shutdown_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>

namespace velmor {
namespace {

int g_signalPipe[2] = {-1, -1};  // written by the handler, read by the event loop

void OnSignal(int signalNumber) {
  const char byte = static_cast<char>(signalNumber);
  // A signal handler may call only async-signal-safe functions; write is one, emitting a Qt signal
  // is not.
  [[maybe_unused]] ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

}  // namespace

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
  // Non-blocking ends keep the handler from stalling on a full buffer and let the read loop end
  // once the data is drained. On failure the signals keep their previous actions.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0) {
    return;
  }
  auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this] {
    char buffer[16];
    // Emptying the socket merges signals that arrived together into one request.
    while (::read(g_signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    emit shutdownRequested();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // Installed last, when the pair and its notifier are ready.
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signalNumber, &action, nullptr);
}

ShutdownSignals::~ShutdownSignals() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  // The default actions return before the sockets close, so that a later signal does not write to
  // a closed descriptor.
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signalNumber, &action, nullptr);
  for (int& fd : g_signalPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

}  // namespace velmor
