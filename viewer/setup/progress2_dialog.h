// The start-up loading dialog: shows the position of a load that runs on a
// worker thread and ends (accepted) as soon as the load is done.
#pragma once

#include <QDialog>
#include <QProgressBar>
#include <QTimer>
#include <functional>

namespace velmor {

class Progress2Dialog : public QDialog {
  Q_OBJECT

 public:
  // position: 0..100, read on every tick; done: true when the load has ended.
  Progress2Dialog(std::function<int()> position, std::function<bool()> done,
                  QWidget* parent = nullptr);

  QProgressBar* bar() const { return bar_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Tick();

  std::function<int()> position_;
  std::function<bool()> done_;
  QProgressBar* bar_;
  QTimer timer_;
  int ticks_ = 0;
};

}  // namespace velmor
