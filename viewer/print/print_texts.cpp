/*
 * Builds the footer line and the page-count sentence of a print from the sheet's state and the
 * print layout, keeping no state of its own; PrintFooterText joins the sheet title, the datum and
 * the scale text.
 */
#include "viewer/print/print_texts.h"

#include <cmath>

#include "viewer/display/image_decoder.h"
#include "viewer/view/sheet_title.h"

namespace velmor {
namespace {

std::string GroupedDigits(long long value) {
  std::string digits = std::to_string(value);
  // Works from the right so that the positions still to come stay valid: 1234567 becomes 1234,567
  // and then 1,234,567. Three digits or fewer get no comma.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

}  // namespace

std::string SheetDatumText(const SheetState& sheet) {
  const bool world = sheet.recordFileKind == 3 || sheet.frameType == 1 || sheet.frameType == 2;
  return world ? "世界測地系" : "日本測地系";
}

std::string PrintScaleText(const PrintLayout& layout) {
  if (!std::isfinite(layout.denominator) || layout.denominator < 1) return {};
  if (layout.trueScale) {
    return "縮尺 1:" + GroupedDigits(std::llround(layout.denominator));
  }
  // Unit of the second leading digit: 36842 gives 1000, so 36.842 rounds to 37 and the text shows
  // 37,000.
  const double magnitude = std::pow(10.0, std::floor(std::log10(layout.denominator)) - 1);
  const double rounded = std::max(1.0, std::round(layout.denominator / magnitude) * magnitude);
  return "縮尺 約1:" + GroupedDigits(std::llround(rounded));
}

std::string PrintFooterText(const SheetState& sheet, const PrintLayout& layout, int page) {
  std::string text = SheetTitle(TitleNamesOf(sheet)) + "　" + SheetDatumText(sheet) + "　" +
                     PrintScaleText(layout);
  if (layout.pages.size() > 1) {
    text += "　" + std::to_string(page + 1) + "/" + std::to_string(layout.pages.size());
  }
  return text;
}

std::string PrintPagesText(std::size_t pages) {
  if (pages <= 1) return {};
  return "用紙 " + std::to_string(pages) + " 枚に分けて印刷します。";
}

}  // namespace velmor
