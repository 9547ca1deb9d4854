// The viewer writes path.dat on a normal exit and when it is sent SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/support/scoped_program_folder.h"

namespace velmor {
namespace {

constexpr const char kPathDat[] = "2\n/d/25/\n/d/50/\n/d/200/\n/c/25/\n/c/50/\n/c/200/\n1\n2\n3\n";

pid_t StartViewer(const std::filesystem::path& folder) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::execl(VELMOR4_BINARY, VELMOR4_BINARY, "--folder", folder.c_str(), nullptr);
    ::_exit(127);
  }
  return pid;
}

TEST(Shutdown, SigtermWritesPathDat) {
  ScopedProgramFolder folder("shutdown_term");
  // Different line ends on disk: the rewrite proves the viewer wrote the file.
  std::string crlf = kPathDat;
  for (std::size_t i = 0; (i = crlf.find('\n', i)) != std::string::npos; i += 2)
    crlf.insert(i, "\r");
  folder.Write("path.dat", crlf);
  const pid_t pid = StartViewer(folder.path());
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal instead of shutting down";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(folder.Read("path.dat"), kPathDat);
}

}  // namespace
}  // namespace velmor
