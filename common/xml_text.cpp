/*
 * Copies text byte by byte, replacing four markup characters with entities. An '&' is escaped even
 * in "&lt;", which becomes "&amp;lt;".
 */
#include "common/xml_text.h"

namespace velmor {

std::string XmlEscaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace velmor
