// SIGTERM, SIGINT and SIGHUP end the event loop like the exit command, so
// that a desktop logout or a kill runs the normal shutdown and loses nothing.
#pragma once

#include <QObject>

namespace velmor {

class ShutdownSignals : public QObject {
  Q_OBJECT

 public:
  explicit ShutdownSignals(QObject* parent = nullptr);
  ~ShutdownSignals() override;

 signals:
  void shutdownRequested();
};

}  // namespace velmor
