/*
 * Turns text into one-bit ink masks with Qt. The constructor settles the two font family names
 * once; Render then splits the text into characters, works out a pen position for each, paints
 * them white on black and thresholds the picture. Layout comes before painting because the pen
 * positions also decide the image size. Render may be called from several threads, as one mutex
 * covers the whole call.
 */
#include "tools/sample/text_renderer.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace velmor::sample {
namespace {

// The family of the first font file that exists and loads; empty when none.
std::string LoadFamily(std::initializer_list<const char*> files) {
  for (const char* file : files) {
    if (!std::filesystem::exists(file)) continue;
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    if (id < 0) continue;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) return families.front().toStdString();
  }
  return {};
}

// The family when the font database knows it by that name; empty otherwise.
std::string InstalledFamily(const char* family) {
  return QFontDatabase::families().contains(QString::fromUtf8(family)) ? family : std::string();
}

QFont FontOf(const std::string& family, int pixelSize) {
  QFont font(QString::fromStdString(family));
  font.setPixelSize(std::max(1, pixelSize));
  // Without NoFontMerging Qt would fill in glyphs the family lacks from some other installed font,
  // and the pixels would then depend on the machine.
  font.setStyleStrategy(
      static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoFontMerging));
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  return font;
}

}  // namespace

TextRenderer::TextRenderer() {
  gothic_ = LoadFamily({"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"});
  if (gothic_.empty()) gothic_ = InstalledFamily("IPAGothic");
  if (gothic_.empty()) {
    throw std::runtime_error("no Japanese font found (install fonts-ipafont-gothic)");
  }
  mincho_ = LoadFamily({"/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
                        "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf"});
  if (mincho_.empty()) mincho_ = InstalledFamily("IPAMincho");
  if (mincho_.empty()) mincho_ = gothic_;
}

GlyphMask TextRenderer::Render(const std::string& utf8, const TextStyle& style) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const QFont font = FontOf(style.face == Typeface::kMincho ? mincho_ : gothic_, style.pixelSize);
  const QFontMetrics metrics(font);
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  std::vector<QString> chars;
  // Going through UCS-4 keeps a character outside the basic plane, which takes two UTF-16 units,
  // as one entry with one pen position.
  for (const char32_t c : text.toUcs4()) chars.push_back(QString::fromUcs4(&c, 1));
  GlyphMask mask;
  if (chars.empty()) return mask;

  // Pen positions (left, baseline) of every character.
  std::vector<QPoint> pens;
  const int em = std::max(1, style.pixelSize);
  if (style.vertical) {
    mask.width = em;
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const int advance = metrics.horizontalAdvance(chars[i]);
      const int top = static_cast<int>(i) * (em + style.spacing);
      // Centres the glyph in its em box, with the baseline measured from the box top: em 12,
      // ascent 10 and descent 2 put it 10 pixels down.
      pens.emplace_back((em - advance) / 2, top + (em + metrics.ascent() - metrics.descent()) / 2);
    }
    // No spacing follows the last character: three of em 12 with spacing 2 make 3 * 14 - 2 = 40
    // pixels.
    mask.height = static_cast<int>(chars.size()) * (em + style.spacing) - style.spacing;
  } else {
    int x = 0;
    for (const QString& c : chars) {
      pens.emplace_back(x, metrics.ascent());
      x += metrics.horizontalAdvance(c) + style.spacing;
    }
    // Negative spacing can use up the whole advance; at least one column is kept so that the image
    // stays valid.
    mask.width = std::max(1, x - style.spacing);
    mask.height = metrics.height();
  }

  QImage image(mask.width, mask.height, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    // The painter lives in its own block so that it has finished with the image before the pixels
    // are read.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (std::size_t i = 0; i < chars.size(); ++i) painter.drawText(pens[i], chars[i]);
  }
  mask.ink.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
  for (int y = 0; y < mask.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < mask.width; ++x) {
      mask.ink[static_cast<std::size_t>(y) * mask.width + x] = qRed(row[x]) >= 128 ? 1 : 0;
    }
  }
  return mask;
}

}  // namespace velmor::sample
