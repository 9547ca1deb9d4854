// The prompt interface: every message, question and file or folder choice of
// the programs goes through it, so that dialog flows run in tests without a
// screen (ScriptedPrompter) and on the desktop with Qt (QtPrompter).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

enum class MessageIcon { kNone, kInformation, kWarning, kError, kQuestion };

// A file-dialog filter in the Windows form "TIFﾌｧｲﾙ(*.tif)|*.tif|全て(*.*)|*.*||".
struct FileChoice {
  std::string caption;           // UTF-8; empty for the platform's default
  std::filesystem::path start;   // folder or file to start in
  std::string filter;            // UTF-8, Windows form
  std::string defaultExtension;  // without the dot, e.g. "tif"
};

class Prompter {
 public:
  virtual ~Prompter() = default;

  // Texts and captions are UTF-8. An empty caption means the program's own.
  virtual void ShowMessage(std::string_view text, MessageIcon icon = MessageIcon::kWarning,
                           std::string_view caption = {}) = 0;
  // True for Yes.
  virtual bool AskYesNo(std::string_view text, MessageIcon icon = MessageIcon::kQuestion,
                        std::string_view caption = {}) = 0;
  virtual std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice& choice) = 0;
  virtual std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice& choice) = 0;
  virtual std::optional<std::filesystem::path> ChooseFolder(std::string_view caption,
                                                            const std::filesystem::path& start) = 0;
  // Opens a document with the desktop's default handler; false when that failed.
  virtual bool OpenDocument(const std::filesystem::path& document) = 0;
};

}  // namespace velmor
