// Turns a label font record into a QFont. Windows faces that are not installed
// ("ＭＳ ゴシック", "ＭＳ 明朝", ...) map to installed Japanese fonts, so that
// Japanese text is never drawn as empty boxes.
#pragma once

#include <QFont>
#include <QString>

#include "common/label_font.h"

namespace velmor {

// The installed family to use for a face name (UTF-8 or as stored).
QString InstalledFamilyFor(const QString& faceName, bool fixedPitch);

// heightDelta enlarges the magnitude of a non-zero height (callers use 1 to 3).
QFont ToQFont(const LabelFont& font, int heightDelta = 0);

}  // namespace velmor
