/*
 * Prepares the converter state, then runs the main dialog on it until the user closes it.
 */
#include "converter/ui/converter_application.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <system_error>

#include "converter/converter_messages.h"
#include "converter/converter_state.h"
#include "converter/ui/converter_dialog.h"
#include "geodesy/parameter_file_cache.h"
#include "platform/qt/qt_prompter.h"

namespace velmor {

int RunConverterDialog() {
  const std::string_view caption = converter_text::kCaption;
  // Start-up needs the prompter before the dialog exists, so it begins without a parent and gets
  // the dialog as one later.
  QtPrompter prompter(nullptr,
                      QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  std::error_code error;
  std::filesystem::path current = std::filesystem::current_path(error);
  ConverterState state;
  // A failed current-directory query is passed on as no folder, not as an empty path.
  StartConverter(state, prompter,
                 error ? std::nullopt : std::optional<std::filesystem::path>(current));
  ParameterFileCache cache;
  ConverterDialog dialog(state, prompter, cache);
  prompter.SetParent(&dialog);
  dialog.exec();
  return 0;
}

}  // namespace velmor
