/*
 * Cuts the file name after its first separator, so "a/b/c.x" becomes "b/c.x", and converts both
 * names from CP932.
 */
#include "viewer/view/sheet_title.h"

#include "common/cp932.h"

namespace velmor {

TitleNames TitleNamesOf(const SheetState& sheet) {
  std::string display = sheet.imageFileName;
  const std::size_t separator = display.find_first_of("/\\");
  if (separator != std::string::npos) display.erase(0, separator + 1);
  return {Cp932ToUtf8Lossy(display), Cp932ToUtf8Lossy(sheet.name)};
}

}  // namespace velmor
