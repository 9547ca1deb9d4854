/*
 * Appends a record for each prompt, then replies from state queued beforehand. Yes/no answers have
 * their own queue, while the three path choosers share another, so paths are handed out in call
 * order whichever chooser asks. Messages take nothing from either queue, and opening a document
 * returns a standing flag.
 */
#include "platform/scripted_prompter.h"

namespace velmor {

std::vector<std::string> ScriptedPrompter::Texts() const {
  std::vector<std::string> texts;
  for (const Record& r : records_) {
    if (r.kind == Kind::kMessage || r.kind == Kind::kQuestion) texts.push_back(r.text);
  }
  return texts;
}

void ScriptedPrompter::ShowMessage(std::string_view text, MessageIcon icon,
                                   std::string_view caption) {
  records_.push_back({Kind::kMessage, std::string(text), icon, std::string(caption)});
}

bool ScriptedPrompter::AskYesNo(std::string_view text, MessageIcon icon, std::string_view caption) {
  records_.push_back({Kind::kQuestion, std::string(text), icon, std::string(caption)});
  if (answers_.empty()) return false;
  const bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

// An exhausted queue and a queued cancel look alike to the caller, but the latter uses up its
// entry: after QueueCancel and one QueuePath, three choices give cancel, the path, cancel. The
// front is copied out before pop_front destroys it.
std::optional<std::filesystem::path> ScriptedPrompter::NextPath() {
  if (paths_.empty()) return std::nullopt;
  std::optional<std::filesystem::path> path = paths_.front();
  paths_.pop_front();
  return path;
}

std::optional<std::filesystem::path> ScriptedPrompter::ChooseFileToOpen(const FileChoice& choice) {
  records_.push_back({Kind::kOpenFile, choice.caption, MessageIcon::kNone, choice.caption});
  return NextPath();
}

std::optional<std::filesystem::path> ScriptedPrompter::ChooseFileToSave(const FileChoice& choice) {
  records_.push_back({Kind::kSaveFile, choice.caption, MessageIcon::kNone, choice.caption});
  return NextPath();
}

std::optional<std::filesystem::path> ScriptedPrompter::ChooseFolder(
    std::string_view caption, const std::filesystem::path& /*start*/) {
  records_.push_back(
      {Kind::kFolder, std::string(caption), MessageIcon::kNone, std::string(caption)});
  return NextPath();
}

bool ScriptedPrompter::OpenDocument(const std::filesystem::path& document) {
  records_.push_back({Kind::kDocument, document.string(), MessageIcon::kNone, {}});
  return openDocumentResult_;
}

}  // namespace velmor
