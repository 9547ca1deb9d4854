// One argument of a GNU-style command line ("--name value" or "--name=value"),
// shared by the command lines of both programs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

struct LongOption {
  std::string name;                  // "--folder" of "--folder=DIR", else the whole argument
  std::optional<std::string> value;  // "DIR" of "--folder=DIR"
};

LongOption SplitLongOption(const std::string& argument);

// The value of an option that takes one: its "=value", else the argument
// after `at` (and `at` moves onto it). None when the command line ends.
std::optional<std::string> TakeOptionValue(const LongOption& option,
                                           const std::vector<std::string>& arguments,
                                           std::size_t& at);

}  // namespace velmor
