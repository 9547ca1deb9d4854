// A modal notice that paints the lines of a text file (soft.txt) with the
// label font: text from 5 % of the width plus one average character width,
// first line at 15 % of the height plus half a line, each further line one
// text height + 2 lower, on a transparent background. OK closes it.
#pragma once

#include <QDialog>
#include <QFont>
#include <QStringList>

namespace velmor {

class TextNoticeDialog : public QDialog {
  Q_OBJECT

 public:
  TextNoticeDialog(const QString& caption, QStringList lines, const QFont& font,
                   QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList lines_;
  QFont font_;
};

}  // namespace velmor
