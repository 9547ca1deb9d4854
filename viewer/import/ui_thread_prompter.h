// A Prompter for worker threads: every prompt is shown by the prompter of the
// user-interface thread, which the calling worker waits for.
#pragma once

#include <QObject>

#include "platform/prompter.h"

namespace velmor {

class UiThreadPrompter : public Prompter {
 public:
  // `context` lives on the user-interface thread; `target` is used there only.
  UiThreadPrompter(Prompter& target, QObject& context) : target_(target), context_(context) {}

  void ShowMessage(std::string_view text, MessageIcon icon, std::string_view caption) override;
  bool AskYesNo(std::string_view text, MessageIcon icon, std::string_view caption) override;
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseFolder(std::string_view caption,
                                                    const std::filesystem::path& start) override;
  bool OpenDocument(const std::filesystem::path& document) override;

 private:
  template <typename F>
  void OnUiThread(F&& f);

  Prompter& target_;
  QObject& context_;
};

}  // namespace velmor
