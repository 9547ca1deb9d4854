// The replacement parameter dialog of one map kind (the target's; the
// nationwide target counts as 1:200,000): it remembers the kind's switch and
// file when it opens, changes the file at once when one is chosen or
// cleared, and on Cancel puts the remembered values back.
#pragma once

#include <filesystem>
#include <string>

#include "converter/converter_state.h"
#include "platform/prompter.h"

namespace velmor {

class ReplacementSession {
 public:
  explicit ReplacementSession(ConverterState& state);

  int mapKind() const { return mapKind_; }
  // Group box 1021 (UTF-8).
  std::string GroupTitle() const;
  // Whether radio button 1002 "使用する" starts checked.
  bool replacementInUse() const { return state_.useReplacement[mapKind_ - 1]; }
  const std::filesystem::path& parameterFile() const {
    return state_.replacementFiles[mapKind_ - 1];
  }

  // Button 1013: choose and check a parameter file. True when it was taken.
  bool ChooseParameterFile(Prompter& prompter);
  // Button 1016: empty the file after a yes. True when it was emptied.
  bool ClearParameterFile(Prompter& prompter);
  // OK with the state of radio button 1002.
  void Accept(bool useReplacement);
  void Cancel();

 private:
  ConverterState& state_;
  int mapKind_;
  bool rememberedSwitch_;
  std::filesystem::path rememberedFile_;
};

}  // namespace velmor
