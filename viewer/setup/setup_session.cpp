/*
 * Checks and completes folder texts for the setup dialogs: one helper refuses names outside
 * Shift-JIS, the other adds the closing slash.
 */
#include "viewer/setup/setup_session.h"

#include "common/cp932.h"

namespace velmor {

bool AcceptFolderForPathFile(const std::string& folder, Prompter& prompter) {
  if (Utf8ToCp932(folder)) return true;
  prompter.ShowMessage("指定されたフォルダ(" + folder +
                       ")の名前には、Shift-JIS で表せない文字が含まれています。\n\n"
                       "別のフォルダを指定してください。");
  return false;
}

std::string WithTrailingSlash(std::string folder) {
  // Emptiness is tested first because back() is undefined on an empty string.
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

}  // namespace velmor
