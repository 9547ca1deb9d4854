// The print settings dialog of 印刷, 印刷プレビュー and PDFに出力: the part of
// the map (the view or the whole sheet), the paper and its orientation, the
// scale (fitted to the page or the sheet's paper scale), the lines shown and
// the scale bar, with the number of pages a print at the paper scale takes.
#pragma once

#include <QDialog>
#include <cstddef>
#include <functional>

#include "viewer/print/print_layout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace velmor {

class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  // `pagesFor` gives the pages a print with the given options takes (0 when
  // it cannot be laid out); `paperScale` is the sheet's paper scale, 0 when
  // the sheet cannot be printed at it.
  PrintDialog(const QString& caption, const PrintOptions& options, int paperScale,
              std::function<std::size_t(const PrintOptions&)> pagesFor, QWidget* parent = nullptr);

  PrintOptions options() const;
  void SetOptions(const PrintOptions& options);
  // The pages of the options shown now, and the text that tells them.
  std::size_t pageCount() const { return pages_; }
  QString pagesText() const;

 private:
  void UpdatePages();

  std::function<std::size_t(const PrintOptions&)> pagesFor_;
  std::size_t pages_ = 0;
  QRadioButton* viewExtent_ = nullptr;
  QRadioButton* wholeSheet_ = nullptr;
  QComboBox* paper_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QRadioButton* fitToPage_ = nullptr;
  QRadioButton* trueScale_ = nullptr;
  QCheckBox* overlays_ = nullptr;
  QCheckBox* scaleBar_ = nullptr;
  QLabel* pagesLabel_ = nullptr;
};

}  // namespace velmor
