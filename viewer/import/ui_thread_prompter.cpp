/*
 * Lets a worker thread put up prompts that must run on the user-interface thread. A prompt method
 * copies its texts into a callable and hands it to OnUiThread, which posts it to the context
 * object's thread and sleeps until the answer arrives or Cancel is called. The mutex, condition
 * variable and cancelled flag are held through a shared_ptr, so they outlive the prompter while a
 * posted call is still pending.
 */
#include "viewer/import/ui_thread_prompter.h"

#include <QMetaObject>
#include <QThread>
#include <string>
#include <utility>

namespace velmor {

template <typename R, typename F>
R UiThreadPrompter::OnUiThread(R fallback, F ask) {
  std::unique_lock lock(shared_->mutex);
  if (shared_->cancelled) return fallback;
  // On that thread itself it runs at once (waiting there would never end).
  if (QThread::currentThread() == context_.thread()) {
    // std::mutex is not recursive: a Cancel made on this thread while the prompt is open would
    // lock it a second time, so it is released first.
    lock.unlock();
    return ask();
  }

  // The answer lives in `call`, which outlives a worker that was released
  // while the prompt was still shown. The call is posted under the lock and
  // the user-interface thread takes the lock before it reads anything.
  struct Call {
    bool finished = false;
    R answer;
  };
  auto call = std::make_shared<Call>();
  call->answer = fallback;
  std::shared_ptr<Shared> shared = shared_;
  QMetaObject::invokeMethod(
      &context_,
      [shared, call, ask = std::move(ask)]() mutable {
        std::unique_lock uiLock(shared->mutex);
        if (!shared->cancelled) {
          // Unlocked while the prompt is open, so that Cancel can take the mutex and wake the
          // worker without waiting for the user.
          uiLock.unlock();
          R answer = ask();
          uiLock.lock();
          call->answer = std::move(answer);
        }
        call->finished = true;
        shared->changed.notify_all();
      },
      Qt::QueuedConnection);
  // Waiting releases the mutex, which lets the posted call go on.
  shared_->changed.wait(lock, [&] { return call->finished || shared_->cancelled; });
  // Cancellation wins even over an answer that has already arrived.
  return call->finished && !shared_->cancelled ? call->answer : fallback;
}

void UiThreadPrompter::Cancel() {
  std::lock_guard lock(shared_->mutex);
  shared_->cancelled = true;
  shared_->changed.notify_all();
}

void UiThreadPrompter::ShowMessage(std::string_view text, MessageIcon icon,
                                   std::string_view caption) {
  // The bool only gives the template a return type; the worker still waits until the message has
  // been closed.
  OnUiThread(false,
             [&target = target_, text = std::string(text), icon, caption = std::string(caption)] {
               target.ShowMessage(text, icon, caption);
               return true;
             });
}

bool UiThreadPrompter::AskYesNo(std::string_view text, MessageIcon icon, std::string_view caption) {
  return OnUiThread(
      false, [&target = target_, text = std::string(text), icon, caption = std::string(caption)] {
        return target.AskYesNo(text, icon, caption);
      });
}

std::optional<std::filesystem::path> UiThreadPrompter::ChooseFileToOpen(const FileChoice& choice) {
  // The typed empty optional fixes R, so a cancelled prompt looks like one where nothing was
  // chosen.
  return OnUiThread(std::optional<std::filesystem::path>(),
                    [&target = target_, choice] { return target.ChooseFileToOpen(choice); });
}

std::optional<std::filesystem::path> UiThreadPrompter::ChooseFileToSave(const FileChoice& choice) {
  return OnUiThread(std::optional<std::filesystem::path>(),
                    [&target = target_, choice] { return target.ChooseFileToSave(choice); });
}

std::optional<std::filesystem::path> UiThreadPrompter::ChooseFolder(
    std::string_view caption, const std::filesystem::path& start) {
  return OnUiThread(std::optional<std::filesystem::path>(),
                    [&target = target_, caption = std::string(caption), start] {
                      return target.ChooseFolder(caption, start);
                    });
}

bool UiThreadPrompter::OpenDocument(const std::filesystem::path& document) {
  return OnUiThread(false, [&target = target_, document] { return target.OpenDocument(document); });
}

}  // namespace velmor
