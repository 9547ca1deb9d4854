/*
 * Splits an argument at its first '=' and finds an option's value, moving the caller's index only
 * when the value is a separate argument.
 */
#include "common/long_option.h"

namespace velmor {

LongOption SplitLongOption(const std::string& argument) {
  const std::size_t equals = argument.find('=');
  // Without a leading "--" an '=' is ordinary text, so "a=b" stays whole.
  if (!argument.starts_with("--") || equals == std::string::npos) return {argument, std::nullopt};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::optional<std::string> TakeOptionValue(const LongOption& option,
                                           const std::vector<std::string>& arguments,
                                           std::size_t& at) {
  if (option.value) return option.value;
  if (at + 1 >= arguments.size()) return std::nullopt;
  return arguments[++at];
}

}  // namespace velmor
