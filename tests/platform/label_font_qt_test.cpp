#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>

#include "platform/qt/label_font_qt.h"

namespace velmor {
namespace {

// A Windows face that is not installed maps to a font that has the glyphs of
// Japanese text, so labels never show as empty boxes.
TEST(LabelFontQt, MissingWindowsFaceDrawsJapanese) {
  LabelFont font = DefaultLabelFont();  // "ＭＳ ゴシック"
  font.height = -16;
  const QFont qfont = ToQFont(font);
  EXPECT_EQ(qfont.pixelSize(), 16);
  const QRawFont raw = QRawFont::fromFont(qfont);
  ASSERT_TRUE(raw.isValid());
  for (const QChar c : QStringLiteral("地図表示ソフト〈〉「」")) {
    EXPECT_TRUE(raw.supportsCharacter(c)) << qfont.family().toStdString();
  }
}

TEST(LabelFontQt, HeightSignsAndDelta) {
  LabelFont font = DefaultLabelFont();
  font.height = -14;
  EXPECT_EQ(ToQFont(font, 2).pixelSize(), 16);  // magnitude enlarged
  font.height = 25;                             // cell height
  const QFont cell = ToQFont(font);
  EXPECT_NEAR(QFontMetrics(cell).height(), 25, 2);
  font.height = 0;
  font.weight = 700;
  EXPECT_EQ(ToQFont(font, 3).weight(), QFont::Bold);
}

}  // namespace
}  // namespace velmor
