// The result dialog (変換結果): which conversion finished, where the result
// file is, and its lines in a list. OK only.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <filesystem>

namespace velmor {

class ResultDialog : public QDialog {
  Q_OBJECT

 public:
  ResultDialog(int target, const std::filesystem::path& resultFile, QWidget* parent = nullptr);

  const QListWidget* lines() const { return lines_; }

 private:
  QListWidget* lines_ = nullptr;
};

}  // namespace velmor
