/*
 * Serves the prompter interface without waiting for a user: message text goes to the stream,
 * yes/no questions get the answer fixed at construction, and file or folder choices come back
 * empty.
 */
#include "converter/stream_prompter.h"

namespace velmor {

void StreamPrompter::ShowMessage(std::string_view text, MessageIcon /*icon*/,
                                 std::string_view /*caption*/) {
  err_ << text << '\n';
}

bool StreamPrompter::AskYesNo(std::string_view text, MessageIcon /*icon*/,
                              std::string_view /*caption*/) {
  err_ << text << '\n';
  return answerYes_;
}

// Callers see an empty choice as a cancelled dialog; ReplacementSession::ChooseParameterFile then
// returns false and keeps its file.
std::optional<std::filesystem::path> StreamPrompter::ChooseFileToOpen(const FileChoice&) {
  return std::nullopt;
}

std::optional<std::filesystem::path> StreamPrompter::ChooseFileToSave(const FileChoice&) {
  return std::nullopt;
}

std::optional<std::filesystem::path> StreamPrompter::ChooseFolder(std::string_view,
                                                                  const std::filesystem::path&) {
  return std::nullopt;
}

bool StreamPrompter::OpenDocument(const std::filesystem::path&) { return false; }

}  // namespace velmor
