// The commands of the converter's main dialog that show messages or ask
// questions; the dialog maps its buttons to them and refreshes its edits
// from the state afterwards.
#pragma once

#include <functional>

#include "converter/converter_state.h"
#include "converter/run_conversion.h"
#include "geodesy/parameter_file_cache.h"
#include "platform/prompter.h"

namespace velmor {

// The messages of a CheckSourceFields result for the target; true for 1
// (a Tokyo-datum file of the target's kind).
bool AcceptSourceFields(int result, int target, const std::filesystem::path& sourceFile,
                        Prompter& prompter);

// Button 1011: the open-file dialog, the extension rule and the field check.
// True when the source file changed.
bool ChooseSourceFile(ConverterState& state, Prompter& prompter);

// Button 1012: the save-file dialog. True when the output file changed.
bool ChooseOutputFile(ConverterState& state, Prompter& prompter);

struct ConversionOutcome {
  enum class Kind {
    kRefused,    // a check stopped the command (its message was shown)
    kFailed,     // the conversion ran and reported -1 or -3
    kConverted,  // the output was written
  };
  Kind kind = Kind::kRefused;
  ConversionReport report;
};

// Button 1013 (変換実行): the checks in their order, then the conversion.
// `busy` is called with true before the conversion runs and with false after
// it (the wait cursor). A conversion whose result file could not be written
// shows that message itself.
ConversionOutcome ExecuteConversion(ConverterState& state, Prompter& prompter,
                                    ParameterFileCache& cache,
                                    const std::function<void(bool)>& busy = {});

// The messages of a CheckParameterFile result for map kind 1 to 3; true when
// the file is accepted for that kind.
bool AcceptParameterFile(int result, int mapKind, const std::filesystem::path& parameterFile,
                         Prompter& prompter);

// Buttons 1014 and 1017: program folder + kconvinf.htm or keiido.htm with
// the desktop's handler.
void OpenHelpPage(const ConverterState& state, std::string_view pageName, Prompter& prompter);

}  // namespace velmor
