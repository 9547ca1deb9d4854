/*
 * Builds a colour editor that writes straight into the caller's Rgb. The step buttons, the basic
 * colours and the typed values all end in SetColour, which stores the colour and calls Refresh to
 * bring the edit boxes, bars and current swatch into line. A copy of the first colour is kept for
 * the comparison swatch and for reject. Accepting needs no copying back, since the caller's value
 * already holds the result.
 */
#include "viewer/view/colour_picker.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <functional>

#include "viewer/view/display_content_layout.h"

namespace velmor {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

// A painted area: a swatch or a channel bar.
class PaintedBox : public QWidget {
 public:
  // The callback runs at each repaint, so a swatch shows whatever its captured members hold at
  // that moment; update() is enough to refresh it. Whatever it captures must outlive the widget.
  PaintedBox(std::function<void(QPainter&, QRect)> paint, QWidget* parent)
      : QWidget(parent), paint_(std::move(paint)) {
    setMinimumSize(40, 18);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paint_(painter, rect());
  }

 private:
  std::function<void(QPainter&, QRect)> paint_;
};

std::int16_t ChannelOf(Rgb c, int channel) {
  return channel == 0 ? c.red : channel == 1 ? c.green : c.blue;
}

}  // namespace

// The caller's colour is held by reference and must outlive the dialog, while remembered_ is
// copied before anything can change it. Widgets are children of the dialog, so Qt deletes them
// with it.
ColourPicker::ColourPicker(Rgb& colour, const QString& layerName, bool paletteDisplay,
                           QWidget* parent)
    : QDialog(parent), colour_(colour), remembered_(colour) {
  setWindowTitle(QStringLiteral("色の設定"));
  setObjectName(paletteDisplay ? QStringLiteral("Ccol255") : QStringLiteral("Ccol256"));
  auto* layout = new QGridLayout(this);
  auto* name = new QLineEdit(layerName, this);
  name->setObjectName(QStringLiteral("edit274"));
  name->setReadOnly(true);
  layout->addWidget(name, 0, 0, 1, 6);
  auto* text = new QLabel(QString::fromStdString(ColourText(remembered_)), this);
  text->setObjectName(QStringLiteral("text341"));
  layout->addWidget(text, 1, 0, 1, 4);
  auto* before =
      new PaintedBox([this](QPainter& p, QRect r) { p.fillRect(r, ToQColor(remembered_)); }, this);
  currentSwatch_ =
      new PaintedBox([this](QPainter& p, QRect r) { p.fillRect(r, ToQColor(colour_)); }, this);
  layout->addWidget(before, 1, 4);
  layout->addWidget(currentSwatch_, 1, 5);

  const Channel channels[] = {Channel::kRed, Channel::kGreen, Channel::kBlue};
  const QColor barColours[] = {Qt::red, Qt::green, Qt::blue};
  for (int c = 0; c < 3; ++c) {
    const int row = 2 + c;
    // Binds channel and delta while the row is built, but reads colour_ only when clicked, so
    // repeated clicks add up.
    auto step = [this, channel = channels[c]](int delta) {
      return [this, channel, delta] { SetColour(StepChannel(colour_, channel, delta)); };
    };
    const std::pair<const char*, int> buttons[] = {{"《", -10}, {"〈", -1}, {"〉", 1}, {"》", 10}};
    // Column 2 is left free for the bar and column 5 for the edit box.
    const int columns[] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
      auto* button = new QPushButton(QString::fromUtf8(buttons[i].first), this);
      // An auto-default button would take Enter as a click when focused, and keyPressEvent would
      // not get to apply the typed values.
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, step(buttons[i].second));
      layout->addWidget(button, row, columns[i]);
    }
    bars_[c] = new PaintedBox(
        [this, c, colour = barColours[c]](QPainter& p, QRect r) {
          p.fillRect(r, Qt::white);
          // Multiplying before the integer division keeps the proportion: a 128 pixel bar at value
          // 128 is filled for 128 * 128 / 255 = 64 pixels.
          p.fillRect(QRect(r.left(), r.top(), r.width() * ChannelOf(colour_, c) / 255, r.height()),
                     colour);
        },
        this);
    bars_[c]->setMinimumWidth(128);
    layout->addWidget(bars_[c], row, 2);
    edits_[c] = new QLineEdit(this);
    edits_[c]->setObjectName(QStringLiteral("edit%1").arg(271 + c));
    layout->addWidget(edits_[c], row, 5);
  }
  auto* basic = new QGridLayout();
  const std::vector<Rgb> colours = BasicColours(paletteDisplay);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb c = colours[i];
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("button%1").arg(218 + static_cast<int>(i)));
    button->setAutoDefault(false);
    button->setFixedSize(22, 18);
    button->setStyleSheet(
        QStringLiteral("background-color: rgb(%1,%2,%3); border: 1px solid black;")
            .arg(c.red)
            .arg(c.green)
            .arg(c.blue));
    connect(button, &QPushButton::clicked, this, [this, c] { SetColour(c); });
    // Ten colours to a row: index 20 goes to row 2, column 0.
    basic->addWidget(button, static_cast<int>(i) / 10, static_cast<int>(i) % 10);
  }
  layout->addLayout(basic, 5, 0, 1, 6);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("button245"));
  ok->setAutoDefault(false);
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
  cancel->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &ColourPicker::reject);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 6, 0, 1, 6);
  Refresh();
}

void ColourPicker::SetColour(Rgb colour) {
  colour_ = colour;
  Refresh();
}

// Text in the edit boxes takes effect only through this call; OK by itself accepts colour_ as it
// stands.
void ColourPicker::ApplyTypedValues() {
  SetColour({ParseChannel(edits_[0]->text().toStdString()),
             ParseChannel(edits_[1]->text().toStdString()),
             ParseChannel(edits_[2]->text().toStdString())});
}

void ColourPicker::keyPressEvent(QKeyEvent* event) {
  // Enter takes the typed values wherever the focus is and keeps the picker
  // open; only the OK button closes it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    ApplyTypedValues();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Escape and closing the window also arrive here, so these ways out restore the colour just as the
// cancel button does.
void ColourPicker::reject() {
  colour_ = remembered_;
  QDialog::reject();
}

// Rewrites all three edit boxes, so text typed but not yet applied is replaced, also when a step
// button changed just one channel. Values are padded to three places, 7 becoming two blanks and a
// 7.
void ColourPicker::Refresh() {
  for (int c = 0; c < 3; ++c) {
    edits_[c]->setText(QString::asprintf("%3d", ChannelOf(colour_, c)));
    bars_[c]->update();
  }
  currentSwatch_->update();
}

}  // namespace velmor
