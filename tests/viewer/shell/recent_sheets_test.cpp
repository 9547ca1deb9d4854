/*
 * Checks the list of recently opened sheets as plain data, without window or settings: adding puts
 * a sheet in front, removing takes out the matching one, and normalizing repairs a stored list.
 * All three rest on the same idea of when two entries are the same sheet, in which the display
 * name plays no part.
 */
#include "viewer/shell/recent_sheets.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

RecentSheet Sheet(const std::string& fileName, int mapKind = 1, const std::string& folder = "/d/",
                  std::int16_t key1 = 1, std::int16_t key2 = 0) {
  return RecentSheet{.mapKind = mapKind,
                     .dataFolder = folder,
                     .fileName = fileName,
                     .nameKey1 = key1,
                     .nameKey2 = key2,
                     .displayName = "name " + fileName};
}

std::vector<std::string> Files(const std::vector<RecentSheet>& list) {
  std::vector<std::string> files;
  for (const RecentSheet& r : list) files.push_back(r.fileName);
  return files;
}

TEST(RecentSheets, MostRecentFirstEachOnceAtMostEight) {
  std::vector<RecentSheet> list;
  for (const char* f : {"a", "b", "c"}) AddRecentSheet(list, Sheet(f));
  EXPECT_EQ(Files(list), (std::vector<std::string>{"c", "b", "a"}));

  // Opening a listed sheet again moves it to the front, with its newer name.
  RecentSheet again = Sheet("a");
  again.displayName = "renamed";
  AddRecentSheet(list, again);
  EXPECT_EQ(Files(list), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(list.front().displayName, "renamed");

  // Six more sheets on top of a, c, b make nine, so the oldest, b, falls off the end.
  for (const char* f : {"d", "e", "f", "g", "h", "i"}) AddRecentSheet(list, Sheet(f));
  EXPECT_EQ(Files(list), (std::vector<std::string>{"i", "h", "g", "f", "e", "d", "a", "c"}));
}

TEST(RecentSheets, TheSameFileNameOfAnotherKindFolderOrKeysIsAnotherSheet) {
  std::vector<RecentSheet> list;
  AddRecentSheet(list, Sheet("533945"));
  // Each call changes one of the kind, the folder and the two keys against the first sheet, so all
  // of them must take part in the comparison.
  AddRecentSheet(list, Sheet("533945", 2));
  AddRecentSheet(list, Sheet("533945", 1, "/other/"));
  AddRecentSheet(list, Sheet("533945", 1, "/d/", 2));
  AddRecentSheet(list, Sheet("533945", 1, "/d/", 1, 3));
  EXPECT_EQ(list.size(), 5u);

  RemoveRecentSheet(list, Sheet("533945", 1, "/other/"));
  ASSERT_EQ(list.size(), 4u);
  for (const RecentSheet& r : list) EXPECT_EQ(r.dataFolder == "/other/", false);
}

TEST(RecentSheets, NormalizingDropsInvalidDuplicateAndSurplusEntries) {
  // Kinds 0 and 4 and the empty file name are invalid, and the second a is a duplicate. They must
  // go before the list is cut to eight: cutting these 13 entries first would leave only a, b, c
  // and d.
  std::vector<RecentSheet> stored = {Sheet("a"), Sheet("x", 0), Sheet("y", 4),
                                     Sheet(""),  Sheet("a"),    Sheet("b")};
  for (const char* f : {"c", "d", "e", "f", "g", "h", "i"}) stored.push_back(Sheet(f));
  EXPECT_EQ(Files(NormalizeRecentSheets(stored)),
            (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
}

}  // namespace
}  // namespace velmor
