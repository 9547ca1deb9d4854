// Prompter of the command-line mode: messages and questions are written to a
// stream (standard error), questions are answered yes only when the user
// said so in advance (--yes); there are no file dialogs or documents.
#pragma once

#include <ostream>

#include "platform/prompter.h"

namespace velmor {

class StreamPrompter : public Prompter {
 public:
  StreamPrompter(std::ostream& err, bool answerYes) : err_(err), answerYes_(answerYes) {}

  void ShowMessage(std::string_view text, MessageIcon icon, std::string_view caption) override;
  // Writes the question; yes with --yes, otherwise no, which stops the command.
  bool AskYesNo(std::string_view text, MessageIcon icon, std::string_view caption) override;
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseFolder(std::string_view caption,
                                                    const std::filesystem::path& start) override;
  bool OpenDocument(const std::filesystem::path& document) override;

 private:
  std::ostream& err_;
  bool answerYes_;
};

}  // namespace velmor
