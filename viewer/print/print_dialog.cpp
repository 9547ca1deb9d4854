/*
 * Builds the settings form and translates between its widgets and a PrintOptions value. The
 * widgets themselves hold the choices: options() reads them, SetOptions() writes them, and
 * UpdatePages() hands a fresh reading to the caller's page counter and shows the result. The
 * constructor creates the widgets, fills them through SetOptions() and only then connects their
 * signals, so opening the dialog counts the pages once.
 */
#include "viewer/print/print_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "viewer/print/print_texts.h"

namespace velmor {
namespace {

// Hands back the pointer it was given with its type unchanged, so a widget can be created, named
// and stored in one expression. The object name is what findChild() looks a widget up by.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Two exclusive choices side by side in a box.
QGroupBox* ChoiceBox(const QString& title, QRadioButton* first, QRadioButton* second,
                     QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* layout = new QHBoxLayout(box);
  auto* group = new QButtonGroup(box);
  // The buttons arrive without a parent. The box takes ownership of them here, while the button
  // group only keeps them exclusive.
  for (QRadioButton* button : {first, second}) {
    button->setParent(box);
    group->addButton(button);
    layout->addWidget(button);
  }
  return box;
}

// Works from the right, so an inserted comma never shifts a position still to come: 1000000
// becomes 1000,000 and then 1,000,000. Numbers of up to three digits stay as they are.
QString GroupedScale(int denominator) {
  QString digits = QString::number(denominator);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
  return digits;
}

}  // namespace

PrintDialog::PrintDialog(const QString& caption, const PrintOptions& options, int paperScale,
                         std::function<std::size_t(const PrintOptions&)> pagesFor, QWidget* parent)
    : QDialog(parent), pagesFor_(std::move(pagesFor)) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  viewExtent_ = Named(new QRadioButton(QStringLiteral("表示範囲")), "viewExtent");
  wholeSheet_ = Named(new QRadioButton(QStringLiteral("地図全域")), "wholeSheet");
  layout->addWidget(ChoiceBox(QStringLiteral("印刷範囲"), viewExtent_, wholeSheet_, this));

  auto* paperBox = new QGroupBox(QStringLiteral("用紙"), this);
  auto* paperLayout = new QHBoxLayout(paperBox);
  paper_ = Named(new QComboBox(paperBox), "paper");
  // The order of the items matters: options() and SetOptions() take index 0 for A4 and index 1 for
  // A3.
  paper_->addItem(QStringLiteral("A4"));
  paper_->addItem(QStringLiteral("A3"));
  portrait_ = Named(new QRadioButton(QStringLiteral("縦")), "portrait");
  landscape_ = Named(new QRadioButton(QStringLiteral("横")), "landscape");
  auto* orientation = new QButtonGroup(paperBox);
  paperLayout->addWidget(paper_);
  for (QRadioButton* button : {portrait_, landscape_}) {
    button->setParent(paperBox);
    orientation->addButton(button);
    paperLayout->addWidget(button);
  }
  layout->addWidget(paperBox);

  fitToPage_ = Named(new QRadioButton(QStringLiteral("用紙に合わせる")), "fitToPage");
  const QString trueText = paperScale > 0
                               ? QStringLiteral("原寸（1:%1）").arg(GroupedScale(paperScale))
                               : QStringLiteral("原寸");
  trueScale_ = Named(new QRadioButton(trueText), "trueScale");
  // Without a paper scale the button stays visible but cannot be chosen. SetOptions() relies on
  // this enabled state, so it has to be set before that call.
  trueScale_->setEnabled(paperScale > 0);
  layout->addWidget(ChoiceBox(QStringLiteral("縮尺"), fitToPage_, trueScale_, this));

  overlays_ =
      Named(new QCheckBox(QStringLiteral("表示中のグリッド線などを入れる"), this), "overlays");
  scaleBar_ = Named(new QCheckBox(QStringLiteral("縮尺目盛りを入れる"), this), "scaleBar");
  layout->addWidget(overlays_);
  layout->addWidget(scaleBar_);
  pagesLabel_ = Named(new QLabel(this), "pages");
  layout->addWidget(pagesLabel_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Kept options may ask for the true scale although this sheet has none. They are shown as fitted
  // to the page, and options() then reports that choice.
  PrintOptions shown = options;
  if (paperScale <= 0) shown.scale = PrintScale::kFitToPage;
  // Needs every widget above, the pages label included, because it ends in UpdatePages().
  SetOptions(shown);
  for (QRadioButton* button :
       {viewExtent_, wholeSheet_, portrait_, landscape_, fitToPage_, trueScale_}) {
    // Switching a pair toggles both of its buttons, so UpdatePages() runs twice for one click and
    // the later count stands. The two check boxes are not connected, since the layout counted in
    // print_flow.cpp reads neither overlays nor scaleBar.
    connect(button, &QRadioButton::toggled, this, &PrintDialog::UpdatePages);
  }
  connect(paper_, &QComboBox::currentIndexChanged, this, &PrintDialog::UpdatePages);
}

// Reads one button of each pair, as the other is its opposite.
PrintOptions PrintDialog::options() const {
  PrintOptions options;
  options.extent = wholeSheet_->isChecked() ? PrintExtent::kWholeSheet : PrintExtent::kView;
  options.paper = paper_->currentIndex() == 1 ? PaperSize::kA3 : PaperSize::kA4;
  options.orientation =
      landscape_->isChecked() ? PaperOrientation::kLandscape : PaperOrientation::kPortrait;
  options.scale = trueScale_->isChecked() ? PrintScale::kTrueScale : PrintScale::kFitToPage;
  options.overlays = overlays_->isChecked();
  options.scaleBar = scaleBar_->isChecked();
  return options;
}

void PrintDialog::SetOptions(const PrintOptions& options) {
  {
    // Silences only the combo box. Once connected, the radio buttons can still start a count with
    // half of the options set, so the call after this block, made with all of them in place, has
    // to come last.
    const QSignalBlocker blockPaper(paper_);
    (options.extent == PrintExtent::kWholeSheet ? wholeSheet_ : viewExtent_)->setChecked(true);
    paper_->setCurrentIndex(options.paper == PaperSize::kA3 ? 1 : 0);
    (options.orientation == PaperOrientation::kLandscape ? landscape_ : portrait_)
        ->setChecked(true);
    // setChecked() also works on a disabled button, so the enabled state is tested here to keep an
    // unavailable true scale from being selected.
    const bool trueScale = options.scale == PrintScale::kTrueScale && trueScale_->isEnabled();
    (trueScale ? trueScale_ : fitToPage_)->setChecked(true);
    overlays_->setChecked(options.overlays);
    scaleBar_->setChecked(options.scaleBar);
  }
  UpdatePages();
}

QString PrintDialog::pagesText() const { return pagesLabel_->text(); }

// Keeps the count for pageCount() as well as showing it; ChooseOptions() takes 0 to mean that
// nothing can be laid out. An empty pagesFor_ also gives 0.
void PrintDialog::UpdatePages() {
  pages_ = pagesFor_ ? pagesFor_(options()) : 0;
  pagesLabel_->setText(QString::fromStdString(PrintPagesText(pages_)));
}

}  // namespace velmor
