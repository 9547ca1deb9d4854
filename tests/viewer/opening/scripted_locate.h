// Locate dialogs and drives played from a script in tests.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/prompter.h"
#include "viewer/opening/locate_image.h"

namespace velmor::opening_test {

// Presses form one queue shared by all dialogs: what one dialog leaves over, the next one uses.
class ScriptedLocateDialogs : public LocateDialogs {
 public:
  enum class Press { kChooseFile, kDiscInserted, kCancel };
  struct Shown {
    bool askedForDisc;
    std::string target, label;
  };

  explicit ScriptedLocateDialogs(Prompter& prompter) : prompter_(prompter) {}
  // The optional callback runs just before its press takes effect, while the dialog counts as
  // open, so a test can change files or drives at that moment.
  void Queue(Press press, std::function<void()> before = {}) {
    presses_.push_back({press, std::move(before)});
  }
  const std::vector<Shown>& shown() const { return shown_; }

  LocateAnswer AskForFile(const std::string& target) override { return Run(false, target, {}); }
  LocateAnswer AskForDisc(const std::string& target, const std::string& label) override {
    return Run(true, target, label);
  }

 private:
  // Presses buttons until one ends the dialog, as a user would.
  LocateAnswer Run(bool disc, const std::string& target, const std::string& label) {
    // Recorded before any press, so a cancelled dialog shows up in shown() too.
    shown_.push_back({disc, target, label});
    while (!presses_.empty()) {
      // Copied out because pop_front destroys the element. The callback may then queue further
      // presses.
      auto [press, before] = presses_.front();
      presses_.pop_front();
      if (before) before();
      if (press == Press::kCancel) break;
      // In a file dialog this press does nothing and the loop takes the next one.
      if (press == Press::kDiscInserted && disc) return {LocateAnswerKind::kDiscInserted, {}};
      if (press == Press::kChooseFile) {
        // Without a chosen file the dialog stays open for the next press; an empty queue ends it
        // as cancelled.
        if (auto chosen = ChooseLocatedFile(prompter_, target)) {
          return {LocateAnswerKind::kFileChosen, *chosen};
        }
      }
    }
    return {LocateAnswerKind::kCancelled, {}};
  }

  Prompter& prompter_;
  std::deque<std::pair<Press, std::function<void()>>> presses_;
  std::vector<Shown> shown_;
};

// Answers alike for every path. The label shows only while cdRom is true.
class FakeDrives : public DriveQueries {
 public:
  bool cdRom = false;
  std::string label;
  bool IsCdRom(const std::filesystem::path&) override { return cdRom; }
  std::string VolumeLabel(const std::filesystem::path&) override { return cdRom ? label : ""; }
};

}  // namespace velmor::opening_test
