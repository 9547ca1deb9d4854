// Opening a document with the desktop's default handler, telling the user
// when no program could open it.
#pragma once

#include <filesystem>

#include "platform/prompter.h"

namespace velmor {

// Opens `document`; when that fails shows "<document> を開けません。".
// Returns whether it was opened.
bool OpenDocumentOrReport(Prompter& prompter, const std::filesystem::path& document);

}  // namespace velmor
