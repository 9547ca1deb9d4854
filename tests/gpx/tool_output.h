// Runs a command-line tool of the test machine and gives back what it printed.
#pragma once

#include <string>

namespace velmor::testing {

struct ToolOutput {
  int status = -1;   // the exit status, -1 when it could not run
  std::string text;  // standard output
};

// `command` is run by /bin/sh; quote file names with Quoted.
ToolOutput RunTool(const std::string& command);
std::string Quoted(const std::string& text);

}  // namespace velmor::testing
