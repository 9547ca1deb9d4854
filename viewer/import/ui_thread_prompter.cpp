#include "viewer/import/ui_thread_prompter.h"

#include <QMetaObject>
#include <QThread>

namespace velmor {

// Runs `f` on the thread of the context object and waits for it. On that
// thread itself it runs at once (a blocking call there would never return).
template <typename F>
void UiThreadPrompter::OnUiThread(F&& f) {
  if (QThread::currentThread() == context_.thread()) {
    f();
  } else {
    QMetaObject::invokeMethod(&context_, std::forward<F>(f), Qt::BlockingQueuedConnection);
  }
}

void UiThreadPrompter::ShowMessage(std::string_view text, MessageIcon icon,
                                   std::string_view caption) {
  OnUiThread([&] { target_.ShowMessage(text, icon, caption); });
}

bool UiThreadPrompter::AskYesNo(std::string_view text, MessageIcon icon, std::string_view caption) {
  bool yes = false;
  OnUiThread([&] { yes = target_.AskYesNo(text, icon, caption); });
  return yes;
}

std::optional<std::filesystem::path> UiThreadPrompter::ChooseFileToOpen(const FileChoice& choice) {
  std::optional<std::filesystem::path> chosen;
  OnUiThread([&] { chosen = target_.ChooseFileToOpen(choice); });
  return chosen;
}

std::optional<std::filesystem::path> UiThreadPrompter::ChooseFileToSave(const FileChoice& choice) {
  std::optional<std::filesystem::path> chosen;
  OnUiThread([&] { chosen = target_.ChooseFileToSave(choice); });
  return chosen;
}

std::optional<std::filesystem::path> UiThreadPrompter::ChooseFolder(
    std::string_view caption, const std::filesystem::path& start) {
  std::optional<std::filesystem::path> chosen;
  OnUiThread([&] { chosen = target_.ChooseFolder(caption, start); });
  return chosen;
}

bool UiThreadPrompter::OpenDocument(const std::filesystem::path& document) {
  bool opened = false;
  OnUiThread([&] { opened = target_.OpenDocument(document); });
  return opened;
}

}  // namespace velmor
