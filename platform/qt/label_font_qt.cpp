#include "platform/qt/label_font_qt.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <cstdlib>

#include "common/cp932.h"

namespace velmor {
namespace {

bool IsInstalled(const QString& family) {
  return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

bool IsMinchoFace(const QString& face) {
  return face.contains(QStringLiteral("明朝")) || face.contains("Mincho", Qt::CaseInsensitive);
}

QString FirstInstalled(const QStringList& candidates) {
  for (const QString& family : candidates) {
    if (IsInstalled(family)) return family;
  }
  return {};
}

}  // namespace

QString InstalledFamilyFor(const QString& faceName, bool fixedPitch) {
  if (IsInstalled(faceName)) return faceName;
  const bool proportional = faceName.contains(QStringLiteral("Ｐ")) || !fixedPitch;
  QStringList candidates;
  if (IsMinchoFace(faceName)) {
    candidates = proportional ? QStringList{"IPAPMincho", "IPAMincho"}
                              : QStringList{"IPAMincho", "IPAPMincho"};
  }
  candidates += proportional ? QStringList{"IPAPGothic", "IPAGothic"}
                             : QStringList{"IPAGothic", "IPAPGothic"};
  candidates +=
      QStringList{"Noto Sans CJK JP", "Noto Sans Mono CJK JP", "TakaoGothic", "VL Gothic"};
  QString family = FirstInstalled(candidates);
  if (family.isEmpty()) {
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    if (!japanese.isEmpty()) family = japanese.front();
  }
  return family;
}

QFont ToQFont(const LabelFont& font, int heightDelta) {
  const QString face = QString::fromStdString(Cp932ToUtf8Lossy(font.faceName));
  const bool fixedPitch = (font.pitchAndFamily & 0x03) == 1;
  QFont qfont(InstalledFamilyFor(face, fixedPitch));
  qfont.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
  qfont.setFixedPitch(fixedPitch);
  int height = font.height;
  if (height != 0) height += height < 0 ? -heightDelta : heightDelta;
  if (height < 0) {
    qfont.setPixelSize(-height);  // character height (em)
  } else if (height > 0) {
    // Cell height: the em is the cell less the internal leading.
    QFont probe = qfont;
    probe.setPixelSize(100);
    const int cell = QFontMetrics(probe).height();
    qfont.setPixelSize(std::max(1, height * 100 / std::max(1, cell)));
  }
  if (font.weight > 0)
    qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
  qfont.setItalic(font.italic != 0);
  qfont.setUnderline(font.underline != 0);
  qfont.setStrikeOut(font.strikeOut != 0);
  return qfont;
}

}  // namespace velmor
