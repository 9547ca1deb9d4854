/*
 * Checks that a file is read into lines without their line ends and cut to a byte width (the
 * 7-byte last line keeps 2 bytes at width 3), and that a missing file gives no value.
 */
#include "common/text_lines.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmor {
namespace {

TEST(TextLines, StripsLineEndsAndCutsLongLines) {
  const std::string path = ::testing::TempDir() + "text_lines.txt";
  std::ofstream(path, std::ios::binary) << "one\r\ntwo\n\x92\x6e\x90\x7d"
                                           "abc";
  const auto lines = ReadTextLines(path, 3);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "\x92\x6e"}));
  EXPECT_FALSE(ReadTextLines(::testing::TempDir() + "none.txt", 299));
}

}  // namespace
}  // namespace velmor
