// A Prompter for worker threads: every prompt is shown by the prompter of the
// user-interface thread, which the calling worker waits for. Cancel releases
// a waiting worker at once, so that the user-interface thread can wait for
// the worker even while it shows one of its prompts.
#pragma once

#include <QObject>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/prompter.h"

namespace velmor {

class UiThreadPrompter : public Prompter {
 public:
  // `context` lives on the user-interface thread; `target` is used there only.
  UiThreadPrompter(Prompter& target, QObject& context)
      : target_(target), context_(context), shared_(std::make_shared<Shared>()) {}

  void ShowMessage(std::string_view text, MessageIcon icon, std::string_view caption) override;
  bool AskYesNo(std::string_view text, MessageIcon icon, std::string_view caption) override;
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseFolder(std::string_view caption,
                                                    const std::filesystem::path& start) override;
  bool OpenDocument(const std::filesystem::path& document) override;

  // From now on no prompt is shown: a worker waiting for one and every later
  // prompt get No, or no choice. Call on the user-interface thread.
  void Cancel();

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool cancelled = false;
  };

  // Runs `ask` (which holds copies of everything it shows) on the thread of
  // the context object and returns its answer, or `fallback` once cancelled.
  template <typename R, typename F>
  R OnUiThread(R fallback, F ask);

  Prompter& target_;
  QObject& context_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace velmor
