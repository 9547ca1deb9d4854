/*
 * Checks the INI reader: text is parsed or loaded into a profile, then looked up by section and
 * key with a default and a buffer size. The literals are UTF-8 and are converted first, because
 * the profile holds CP932 bytes.
 */
#include "common/profile_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/cp932.h"

namespace velmor {
namespace {

// Needs text that CP932 can express, since the conversion result is dereferenced directly.
ProfileFile ParseUtf8(const std::string& utf8) { return ProfileFile::Parse(*Utf8ToCp932(utf8)); }

TEST(ProfileFile, FindsKeysInShiftJisSections) {
  const ProfileFile profile = ParseUtf8(
      "; comment\r\n"
      "[全国変換値]\r\n"
      "25000_緯度 = 11.5 \r\n"
      "25000_経度=\"-11.75\"\r\n"
      "[Other]\r\n"
      "25000_緯度=99\r\n");
  EXPECT_EQ(profile.GetString("全国変換値", "25000_緯度", "12.0", 99), "11.5");
  EXPECT_EQ(profile.GetString("全国変換値", "25000_経度", "-12.0", 99), "-11.75");
  EXPECT_EQ(profile.GetString("全国変換値", "50000_緯度", "12.0", 99), "12.0");
  EXPECT_EQ(profile.GetString("無い", "25000_緯度", "d", 99), "d");
  EXPECT_EQ(profile.GetString("other", "25000_緯度", "d", 99), "99");  // ASCII case ignored
}

TEST(ProfileFile, CutsToTheBufferWithoutSplittingACharacter) {
  const ProfileFile profile = ParseUtf8("[s]\nk=ab地図\n");
  // One byte of the size is kept back, so size 4 leaves 3 bytes, which would end on 0x92, the
  // first half of 地.
  EXPECT_EQ(profile.GetString("s", "k", "", 5), "ab\x92\x6e");  // 4 bytes fit in 5
  EXPECT_EQ(profile.GetString("s", "k", "", 4), "ab");          // half of 地 is dropped
  EXPECT_EQ(profile.GetString("s", "k", "", 1), "");
  EXPECT_EQ(profile.GetString("s", "k", "", 0), "");
  EXPECT_EQ(profile.GetString("s", "none", "123456", 4), "123");
}

TEST(ProfileFile, MissingFileGivesDefaults) {
  const ProfileFile profile = ProfileFile::Load("/nonexistent/velmor.ini");
  EXPECT_EQ(profile.GetString("全国変換値", "25000_緯度", "12.0", 99), "12.0");
}

TEST(ProfileFile, LoadsFromDiskAndFirstEntryWins) {
  const std::string path = ::testing::TempDir() + "profile_test.ini";
  // The temporary stream closes at the end of this statement, so the file is complete before Load.
  // [a] matches [A] without regard to case, yet neither x=2 nor x=3 replaces x=1.
  std::ofstream(path, std::ios::binary) << "[A]\nx=1\nx=2\n[a]\nx=3";
  const ProfileFile profile = ProfileFile::Load(path);
  EXPECT_EQ(profile.GetString("A", "X", "", 10), "1");
}

}  // namespace
}  // namespace velmor
