/*
 * Edits one map kind's replacement switch and parameter file directly in the shared converter
 * state. Choosing or clearing a file changes that state at once, while the switch changes only on
 * Accept. Cancel writes back the pair copied by the constructor, so a session must be built before
 * the edits it should undo.
 */
#include "converter/replacement_session.h"

#include "converter/converter_flow.h"
#include "converter/converter_messages.h"
#include "converter/source_checks.h"

namespace velmor {
namespace ct = converter_text;

// Members initialise in declaration order, so mapKind_ is ready before the two copies index with
// it. Kinds count from 1 and the arrays from 0.
ReplacementSession::ReplacementSession(ConverterState& state)
    : state_(state),
      mapKind_(ct::MapKindOfTarget(state.target)),
      rememberedSwitch_(state.useReplacement[mapKind_ - 1]),
      rememberedFile_(state.replacementFiles[mapKind_ - 1]) {}

std::string ReplacementSession::GroupTitle() const { return ct::ReplacementGroupTitle(mapKind_); }

bool ReplacementSession::ChooseParameterFile(Prompter& prompter) {
  FileChoice choice;
  choice.caption = ct::ParameterDialogCaption(mapKind_);
  const std::filesystem::path& current = parameterFile();
  choice.start = current.empty() ? state_.tableFolder : current.parent_path();
  choice.filter = ct::ParameterFilter(mapKind_);
  choice.defaultExtension = "prm";
  const std::optional<std::filesystem::path> chosen = prompter.ChooseFileToOpen(choice);
  if (!chosen) return false;
  // The path is stored only after acceptance, so a refused file leaves the previous one in place.
  if (!AcceptParameterFile(CheckParameterFile(*chosen, mapKind_), mapKind_, *chosen, prompter)) {
    return false;
  }
  state_.replacementFiles[mapKind_ - 1] = *chosen;
  return true;
}

bool ReplacementSession::ClearParameterFile(Prompter& prompter) {
  if (!prompter.AskYesNo(ct::kAskClearParameterFile, MessageIcon::kQuestion, ct::kCaption)) {
    return false;
  }
  state_.replacementFiles[mapKind_ - 1].clear();
  return true;
}

void ReplacementSession::Accept(bool useReplacement) {
  state_.useReplacement[mapKind_ - 1] = useReplacement;
}

void ReplacementSession::Cancel() {
  state_.useReplacement[mapKind_ - 1] = rememberedSwitch_;
  state_.replacementFiles[mapKind_ - 1] = rememberedFile_;
}

}  // namespace velmor
