// Test double of Prompter: records every prompt and plays back queued answers.
// A prompt without a queued answer gets No / cancel, and is still recorded.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/prompter.h"

namespace velmor {

class ScriptedPrompter : public Prompter {
 public:
  enum class Kind { kMessage, kQuestion, kOpenFile, kSaveFile, kFolder, kDocument };
  struct Record {
    Kind kind;
    std::string text;  // message or question text, caption for choices, path for documents
    MessageIcon icon = MessageIcon::kNone;
    std::string caption;
  };

  void QueueAnswer(bool yes) { answers_.push_back(yes); }
  void QueuePath(std::filesystem::path path) { paths_.push_back(std::move(path)); }
  void QueueCancel() { paths_.push_back(std::nullopt); }
  void SetOpenDocumentResult(bool ok) { openDocumentResult_ = ok; }

  const std::vector<Record>& records() const { return records_; }
  // The texts of the messages and questions, in order.
  std::vector<std::string> Texts() const;
  void Clear() { records_.clear(); }

  void ShowMessage(std::string_view text, MessageIcon icon, std::string_view caption) override;
  bool AskYesNo(std::string_view text, MessageIcon icon, std::string_view caption) override;
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseFolder(std::string_view caption,
                                                    const std::filesystem::path& start) override;
  bool OpenDocument(const std::filesystem::path& document) override;

 private:
  std::optional<std::filesystem::path> NextPath();

  std::vector<Record> records_;
  std::deque<bool> answers_;
  std::deque<std::optional<std::filesystem::path>> paths_;
  bool openDocumentResult_ = true;
};

}  // namespace velmor
