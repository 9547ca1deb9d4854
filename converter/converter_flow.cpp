#include "converter/converter_flow.h"

#include <cctype>
#include <string>

#include "converter/converter_messages.h"
#include "converter/same_file.h"
#include "converter/source_checks.h"

namespace velmor {
namespace ct = converter_text;
namespace {

void Tell(Prompter& prompter, std::string_view text) {
  prompter.ShowMessage(text, MessageIcon::kWarning, ct::kCaption);
}

bool Ask(Prompter& prompter, std::string_view text) {
  return prompter.AskYesNo(text, MessageIcon::kQuestion, ct::kCaption);
}

// A chosen source keeps the extension "csv" or "CSV"; any other becomes
// ".csv", and a name without one gets it. When only the case of the new
// name differs from an existing file, that file is meant.
std::filesystem::path WithCsvExtension(const std::filesystem::path& chosen) {
  const std::string extension = chosen.extension().string();
  if (extension == ".csv" || extension == ".CSV") return chosen;
  std::filesystem::path renamed = chosen;
  renamed.replace_extension(".csv");
  return FileInFolder(renamed.parent_path(), renamed.filename().string());
}

bool EndsInCsv(const std::filesystem::path& file) {
  const std::string text = file.string();
  if (text.size() < 4) return false;
  std::string last = text.substr(text.size() - 4);
  for (char& c : last) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return last == ".CSV";
}

// False, with the message, when the source is not CP932 text. A source that
// cannot be opened passes: the checks after this one report it.
bool AcceptSourceEncoding(const std::filesystem::path& sourceFile, Prompter& prompter) {
  const long line = CheckSourceEncoding(sourceFile);
  if (line <= 0) return true;
  Tell(prompter, ct::NotCp932Source(sourceFile.string(), line));
  return false;
}

}  // namespace

bool AcceptSourceFields(int result, int target, const std::filesystem::path& sourceFile,
                        Prompter& prompter) {
  const std::string path = sourceFile.string();
  switch (result) {
    case 1:
      return true;
    case 2:
      Tell(prompter, ct::WithPath(ct::kWorldDatumFile, path));
      return false;
    case -1:
      Tell(prompter, ct::WithPath(ct::kNotKanriFile, path));
      return false;
    default:
      Tell(prompter, ct::WithPath(ct::NotKanriOfKind(ct::MapKindOfTarget(target)), path));
      return false;
  }
}

bool ChooseSourceFile(ConverterState& state, Prompter& prompter) {
  FileChoice choice;
  choice.caption = ct::kSourceDialogCaption;
  choice.start = state.sourceFolder;
  choice.filter = state.target == 4 ? ct::kSourceFilterKanridat : ct::kSourceFilterKanri;
  choice.defaultExtension = "csv";
  const std::optional<std::filesystem::path> chosen = prompter.ChooseFileToOpen(choice);
  if (!chosen) return false;
  const std::filesystem::path file = WithCsvExtension(*chosen);
  if (!AcceptSourceEncoding(file, prompter)) return false;
  if (!AcceptSourceFields(CheckSourceFields(file, state.target), state.target, file, prompter)) {
    return false;
  }
  state.sourceFile = file;
  state.sourceFolder = file.parent_path();
  return true;
}

bool ChooseOutputFile(ConverterState& state, Prompter& prompter) {
  FileChoice choice;
  choice.caption = ct::kOutputDialogCaption;
  choice.start = state.outputFolder;
  choice.filter = ct::kOutputFilter;
  choice.defaultExtension = "csv";
  const std::optional<std::filesystem::path> chosen = prompter.ChooseFileToSave(choice);
  if (!chosen) return false;
  state.outputFile = *chosen;
  state.outputFolder = chosen->parent_path();
  return true;
}

ConversionOutcome ExecuteConversion(ConverterState& state, Prompter& prompter,
                                    ParameterFileCache& cache,
                                    const std::function<void(bool)>& busy) {
  ConversionOutcome outcome;
  if (state.sourceFile.empty()) {
    Tell(prompter, ct::kNoSourceFile);
    return outcome;
  }
  if (state.outputFile.empty()) {
    Tell(prompter, ct::kNoOutputFile);
    return outcome;
  }
  if (!EndsInCsv(state.outputFile)) {
    if (!Ask(prompter, ct::kAskCsvExtension)) return outcome;
    state.outputFile += ".csv";
  }
  // The output (or the result file beside it) must not replace the source.
  if (IsSameFile(state.outputFile, state.sourceFile) ||
      IsSameFile(ResultFilePath(state.outputFile), state.sourceFile)) {
    Tell(prompter, ct::kOutputIsSource);
    return outcome;
  }
  if (PathIsTaken(state.outputFile) && !Ask(prompter, ct::kAskOverwrite)) return outcome;

  // Read as CP932 bytes, another encoding would also mislead the kind check.
  if (!AcceptSourceEncoding(state.sourceFile, prompter)) return outcome;
  const int kind = InferSourceKind(state.sourceFile);
  if (kind != ct::MapKindOfTarget(state.target)) {
    if (kind >= 1 && kind <= 3) {
      Tell(prompter, ct::SourceIsOfKind(kind));
    } else if (kind == -2) {
      Tell(prompter, ct::kSourceMissing);
    } else {
      Tell(prompter, ct::kSourceNotLusena);
    }
    return outcome;
  }
  // A source that never went through the file dialog (the default name of a
  // folder) gets the same field check, so a world-datum file is not shifted
  // a second time.
  if (!AcceptSourceFields(CheckSourceFields(state.sourceFile, state.target), state.target,
                          state.sourceFile, prompter)) {
    return outcome;
  }

  ConversionRequest request;
  request.sourceFile = state.sourceFile;
  request.outputFile = state.outputFile;
  request.target = state.target;
  request.lookup = LookupSettingsOf(state);
  request.texts = {state.texts.fromReplacementFile, state.texts.fromDefaultFile,
                   state.texts.noParameters};
  if (busy) busy(true);
  outcome.report = RunConversion(request, cache);
  if (busy) busy(false);

  if (outcome.report.code == -1) {
    Tell(prompter, ct::kRunSourceMissing);
    outcome.kind = ConversionOutcome::Kind::kFailed;
  } else if (outcome.report.code == -3) {
    Tell(prompter, ct::kRunCannotCreate);
    outcome.kind = ConversionOutcome::Kind::kFailed;
  } else {
    outcome.kind = ConversionOutcome::Kind::kConverted;
    if (!outcome.report.resultFileWritten) {
      prompter.ShowMessage(std::string(ct::ResultHeadline(state.target)) + "\n\n" +
                               ct::WithPath(ct::kNoResultFile, outcome.report.resultFile.string()),
                           MessageIcon::kWarning, ct::kCaption);
    }
  }
  return outcome;
}

bool AcceptParameterFile(int result, int mapKind, const std::filesystem::path& parameterFile,
                         Prompter& prompter) {
  const std::string path = parameterFile.string();
  if (result < 0) {
    Tell(prompter, ct::WithPath(ct::kNotParameterFile, path));
    return false;
  }
  if (result == 3 && mapKind != 3) {
    Tell(prompter, ct::WithPath(ct::NotParametersOfKind(mapKind), path));
    return false;
  }
  if (result == 1 && mapKind == 3) {
    Tell(prompter, ct::WithPath(ct::NotParametersOfKind(3), path));
    return false;
  }
  return true;
}

void OpenHelpPage(const ConverterState& state, std::string_view pageName, Prompter& prompter) {
  const std::filesystem::path page = FileInFolder(state.programFolder, pageName);
  // The desktop's handler reports a missing page itself; a handler that
  // cannot be started at all would leave the user without any word.
  if (!prompter.OpenDocument(page)) {
    Tell(prompter, ct::WithPath(ct::kCannotOpenDocument, page.string()));
  }
}

}  // namespace velmor
