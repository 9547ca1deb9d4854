#pragma once

#include <string>

namespace velmor {

// Text made safe for XML element content and double-quoted attribute values.
std::string XmlEscaped(const std::string& text);

}  // namespace velmor
