#include "platform/open_document.h"

namespace velmor {

bool OpenDocumentOrReport(Prompter& prompter, const std::filesystem::path& document) {
  if (prompter.OpenDocument(document)) return true;
  prompter.ShowMessage(document.string() + " を開けません。");
  return false;
}

}  // namespace velmor
