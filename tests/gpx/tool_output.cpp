/*
 * Runs a shell command through popen, collects its output until end of file and takes the exit
 * status from pclose.
 */
#include "tests/gpx/tool_output.h"

#include <sys/wait.h>

#include <cstdio>

namespace velmor::testing {

ToolOutput RunTool(const std::string& command) {
  ToolOutput output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.text.append(buffer, got);
  const int status = ::pclose(pipe);
  output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

std::string Quoted(const std::string& text) {
  std::string out = "'";
  // Single quotes allow no escape inside them, so a'b becomes 'a'\''b'.
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace velmor::testing
