/*
 * Checks the order, lookup and replacement rules of HashArray and of the two row lists CKanri2ktn
 * and CMapn. Small builders make records whose name field serves as a tag, so a test can insert,
 * update or remove and then read the resulting order back as a list of tags. The hash table is
 * also driven by random operations beside a plain vector that applies the same rules by linear
 * search, and the two are compared after each step. The list tests add date comparison across
 * Japanese eras.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "catalogue/hash_array.h"
#include "catalogue/sheet_name_list.h"

namespace velmor {
namespace {

KANRI2K Record(const std::string& fileName, int displayFlag, const std::string& tag = "",
               std::int16_t key1 = -1, std::int16_t key2 = -1) {
  KANRI2K r;
  r.fileName = fileName;
  r.displayFlag = static_cast<std::int16_t>(displayFlag);
  r.nameKey1 = key1;
  r.nameKey2 = key2;
  r.name = tag;
  return r;
}

std::vector<std::string> Tags(const HashArray& table) {
  std::vector<std::string> tags;
  for (std::size_t i = 0; i < table.Count(); ++i) tags.push_back(table.At(i).name);
  return tags;
}

TEST(HashArray, BucketsOfFileNames) {
  EXPECT_EQ(HashArray::BucketIndexOf("3622"), 0);
  // The first two digits less 36, plus 24 times the next two less 22: 5954 gives 23 + 768 = 791,
  // the highest bucket, and 533945 gives 17 + 408 = 425. Digits after the fourth play no part.
  EXPECT_EQ(HashArray::BucketIndexOf("5954"), 23 + 24 * 32);  // 791
  EXPECT_EQ(HashArray::BucketIndexOf("533945"), (53 - 36) + 24 * (39 - 22));
  // One below and one above the limits of either digit pair, then names too short, not numeric, or
  // with signs where digits belong.
  for (const char* outside : {"3522", "6054", "3621", "5955", "", "53", "abcd", "-1-1"}) {
    EXPECT_EQ(HashArray::BucketIndexOf(outside), std::nullopt) << outside;
  }
  HashArray table;
  EXPECT_FALSE(table.Insert(Record("9999", 1)));
  EXPECT_FALSE(table.InsertBuilt([](KANRI2K& r) {
    r = Record("9999", 1);
    return true;
  }));
  // A record its builder declines is not kept either.
  EXPECT_FALSE(table.InsertBuilt([](KANRI2K& r) {
    r = Record("533945", 1);
    return false;
  }));
  EXPECT_EQ(table.Count(), 0u);
  EXPECT_EQ(table.FindIndex("533945", -1, -1), -1);
}

TEST(HashArray, DisplayedRecordGoesFirstInEitherOrder) {
  struct Case {
    std::vector<KANRI2K> inserts;
    std::vector<std::string> order;
  };
  // Only the first four digits choose a bucket, so 533945 and 533946 share one and their relative
  // order is the insertion rules' doing.
  const Case cases[] = {
      {{Record("533945", 1, "shown"), Record("533945", 0, "hidden", 1, 1)}, {"shown", "hidden"}},
      {{Record("533945", 0, "hidden", 1, 1), Record("533945", 1, "shown")}, {"shown", "hidden"}},
      // An undisplayed record goes just after the first displayed one.
      {{Record("533945", 1, "a"), Record("533946", 1, "b"), Record("533945", 0, "h", 2, 2)},
       {"a", "h", "b"}},
      // A displayed record goes before the first record of the same name.
      {{Record("533946", 1, "b"), Record("533945", 0, "h", 2, 2), Record("533945", 1, "a")},
       {"b", "a", "h"}},
      // An undisplayed record without a displayed partner is appended.
      {{Record("533945", 0, "h1", 1, 1), Record("533946", 1, "b"), Record("533945", 0, "h2", 2, 2)},
       {"h1", "b", "h2"}},
  };
  for (const Case& c : cases) {
    HashArray table;
    for (const KANRI2K& r : c.inserts) ASSERT_TRUE(table.Insert(r));
    EXPECT_EQ(Tags(table), c.order);
  }
}

// The insertion rules on one plain list, for comparison: the table keeps
// the first record of every name at hand, and must order as this does.
struct ReferenceBucket {
  std::vector<KANRI2K> records;
  // Placement depends on two different tests of the flag: any nonzero record goes before its first
  // namesake, but an undisplayed one follows only a namesake whose flag is exactly 1. With a lone
  // flag-2 record present, a flag-0 record of that name is therefore appended. Nothing checks the
  // keys, so duplicates can pile up.
  void Insert(KANRI2K r) {
    auto at = records.end();
    if (r.displayFlag != 0) {
      at = std::find_if(records.begin(), records.end(),
                        [&](const KANRI2K& o) { return o.fileName == r.fileName; });
    } else {
      auto shown = std::find_if(records.begin(), records.end(), [&](const KANRI2K& o) {
        return o.fileName == r.fileName && o.displayFlag == 1;
      });
      if (shown != records.end()) at = shown + 1;
    }
    records.insert(at, std::move(r));
  }
  auto Find(const KANRI2K& r) {
    return std::find_if(records.begin(), records.end(), [&](const KANRI2K& o) {
      return o.fileName == r.fileName && o.nameKey1 == r.nameKey1 && o.nameKey2 == r.nameKey2;
    });
  }
};

TEST(HashArray, OrderMatchesThePlainRulesThroughInsertsUpdatesAndRemovals) {
  std::uint32_t seed = 7;
  // Unsigned arithmetic wraps, which this generator relies on. The seed runs on from round to
  // round, so rounds differ.
  const auto next = [&seed](std::uint32_t n) { return (seed = seed * 1664525u + 1013904223u) % n; };
  for (int round = 0; round < 40; ++round) {
    HashArray table;
    ReferenceBucket reference;  // every name falls in bucket 533945's
    for (int step = 0; step < 200; ++step) {
      // Three names times six first keys make 18 identities, few enough that 200 steps bring many
      // duplicates and hits; flags range over 0 to 2.
      KANRI2K r = Record("53394" + std::to_string(next(3)), static_cast<int>(next(3)),
                         "t" + std::to_string(step), static_cast<std::int16_t>(next(6)),
                         static_cast<std::int16_t>(-1));
      const std::uint32_t action = next(10);
      // Looked up before either side changes; reference.Insert invalidates it, but the insert
      // branch does not use it.
      const auto found = reference.Find(r);
      if (action < 7) {
        // Records copied in and records built where they are kept take the
        // same places.
        if (step % 2 == 0) {
          ASSERT_TRUE(table.Insert(r));
        } else {
          ASSERT_TRUE(table.InsertBuilt([&r](KANRI2K& built) {
            built = r;
            return true;
          }));
        }
        reference.Insert(r);
      } else if (action < 9) {
        EXPECT_EQ(table.Update(r), found != reference.records.end());
        // An update keeps the place of the old record, even when the display flag changes.
        if (found != reference.records.end()) *found = r;
      } else {
        EXPECT_EQ(table.Remove(r.fileName, r.nameKey1, r.nameKey2),
                  found != reference.records.end());
        if (found != reference.records.end()) reference.records.erase(found);
      }
      std::vector<std::string> expected;
      for (const KANRI2K& o : reference.records) expected.push_back(o.name);
      ASSERT_EQ(Tags(table), expected) << "round " << round << " step " << step;
      // Searched anew because an insert or erase above invalidates the earlier iterator. The table
      // must report the first of several duplicates, and its index equals the bucket position
      // because a single bucket is in use.
      const auto first = reference.Find(r);
      EXPECT_EQ(table.FindIndex(r.fileName, r.nameKey1, r.nameKey2),
                first == reference.records.end() ? -1 : first - reference.records.begin());
    }
    const HashArray copy = table;  // a copy keeps the order and its own index
    // Emptying and refilling the source would show up in the copy's lookups if the two shared an
    // index.
    table.Clear();
    copy.ForEach([&](const KANRI2K& o) { table.Insert(o); });
    EXPECT_EQ(Tags(copy).size(), reference.records.size());
    if (!reference.records.empty()) {
      const KANRI2K& last = reference.records.back();
      EXPECT_EQ(copy.FindIndex(last.fileName, last.nameKey1, last.nameKey2),
                static_cast<int>(std::distance(reference.records.begin(), reference.Find(last))));
    }
  }
}

TEST(HashArray, EnumerationStartsAtTheHighestBucket) {
  HashArray table;
  table.Insert(Record("362201", 1, "low"));
  table.Insert(Record("595401", 1, "high"));
  table.Insert(Record("533945", 1, "mid"));
  table.Insert(Record("533901", 1, "mid2"));
  // The buckets are 0, 791 and 425, walked downward; mid and mid2 share 425 and keep their
  // insertion order.
  EXPECT_EQ(Tags(table), (std::vector<std::string>{"high", "mid", "mid2", "low"}));
  EXPECT_EQ(table.At(4).fileName, "");  // out of range: an empty record
  std::vector<std::string> visited;
  table.ForEach([&](const KANRI2K& r) { visited.push_back(r.name); });
  EXPECT_EQ(visited, Tags(table));
}

TEST(HashArray, LookupsMatchNameAndBothKeys) {
  HashArray table;
  table.Insert(Record("533945", 1, "plain"));
  table.Insert(Record("533945", 0, "keyed", 1, 2));
  EXPECT_EQ(table.Find("533945", -1, -1).name, "plain");
  EXPECT_EQ(table.Find("533945", 1, 2).name, "keyed");
  EXPECT_EQ(table.Find("533945", 1, -1).fileName, "");
  EXPECT_EQ(table.Find("533945a", -1, -1).fileName, "");  // exact, case-sensitive name
  EXPECT_EQ(table.FindIndex("533945", 1, 2), 1);
  EXPECT_EQ(table.FindIndex("zz", 1, 2), -1);
  KANRI2K changed = Record("533945", 0, "changed", 1, 2);
  EXPECT_TRUE(table.Update(changed));
  EXPECT_EQ(table.Find("533945", 1, 2).name, "changed");
  EXPECT_FALSE(table.Update(Record("533945", 0, "x", 9, 9)));
  EXPECT_TRUE(table.Remove("533945", -1, -1));
  EXPECT_FALSE(table.Remove("533945", -1, -1));
  EXPECT_EQ(table.Count(), 1u);
  table.Clear();
  EXPECT_EQ(table.Count(), 0u);
}

KANRI2KTN Row(const std::string& fileName, int displayFlag, const std::string& tag,
              std::int16_t key1 = -1, std::int16_t key2 = -1) {
  KANRI2KTN r;
  r.fileName = fileName;
  r.displayFlag = static_cast<std::int16_t>(displayFlag);
  r.nameKey1 = key1;
  r.nameKey2 = key2;
  r.name = tag;
  return r;
}

TEST(SheetNameList, PutRowUpsertsInCatalogueOrder) {
  CKanri2ktn list;
  list.PutRow(Row("A", 0, "a-hidden", 1, 1));
  list.PutRow(Row("B", 1, "b"));
  list.PutRow(Row("A", 1, "a"));                // before the first "A"
  list.PutRow(Row("B", 0, "b-hidden", 5, 5));   // just after the displayed "B"
  list.PutRow(Row("C", 0, "c-hidden", 1, 1));   // no displayed "C": appended
  list.PutRow(Row("A", 0, "a-hidden2", 1, 1));  // same keys: overwritten in place
  // The list runs a-hidden; then a-hidden, b; then a, a-hidden, b; b-hidden and c-hidden follow,
  // and the last put replaces index 1.
  std::vector<std::string> order;
  for (const KANRI2KTN& r : list.Rows()) order.push_back(r.name);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "a-hidden2", "b", "b-hidden", "c-hidden"}));
  EXPECT_EQ(list.FindRow("a", -1, -1), -1);  // exact name comparison
  EXPECT_EQ(list.GetRow("B", 5, 5).name, "b-hidden");
  EXPECT_EQ(list.GetRow("B", 5, 6).fileName, "");
  EXPECT_TRUE(list.SetLocation("B", -1, -1, "DISC01", "/media/cd/"));
  EXPECT_EQ(list.GetRow("B", -1, -1).recordedNote, "DISC01");
  EXPECT_EQ(list.GetRow("B", -1, -1).recordedFolder, "/media/cd/");
  EXPECT_FALSE(list.SetLocation("Z", -1, -1, "x", "y"));
  EXPECT_THROW(list.RowAt(99), std::out_of_range);

  // CMapn overwrites on equal name and keys too, but otherwise appends: the displayed A lands
  // behind x, so z replaces row 0.
  CMapn working;
  working.PutRow(Row("A", 0, "x", 1, 1));
  working.PutRow(Row("A", 1, "y"));
  working.PutRow(Row("A", 0, "z", 1, 1));
  ASSERT_EQ(working.RowCount(), 2u);
  EXPECT_EQ(working.RowAt(0).name, "z");
}

TEST(SheetNameList, CompareDate) {
  struct Case {
    int displayFlag;
    const char* rowDate;
    const char* given;
    int expected;
  };
  // The result is the sign of the row's date against the given one, with an empty date before any
  // other. Dates compare as calendar days, not as text: S1.12.25 is 1926-12-25, a day after
  // T15.12.24, though S sorts before T. The display flag has no influence, and a lower-case era
  // letter is read too.
  const Case cases[] = {
      {1, "H16.3.1", "H16.3.1", 0},  {1, "H16.3.2", "H16.3.1", 1},
      {1, "H16.3.1", "H16.4.1", -1}, {1, "", "", 0},
      {1, "", "H1.1.1", -1},         {1, "H1.1.1", "", 1},
      {0, "", "H1.1.1", -1},         {0, "H1.1.1", "", 1},
      {2, "H2.1.1", "H2.1.1", 0},    {1, "H1.1.8", "S64.1.7", 1},
      {1, "S64.1.7", "H1.1.8", -1},  // across the era change
      {1, "T1.7.30", "M45.7.29", 1}, {1, "S1.12.25", "T15.12.24", 1},
      {1, "H31.4.30", "R1.5.1", -1}, {0, "R2.1.1", "h31.4.30", 1},
  };
  for (const Case& c : cases) {
    CMapn working;
    KANRI2KTN row = Row("A", c.displayFlag, "");
    row.publicationDate = c.rowDate;
    working.PutRow(row);
    EXPECT_EQ(working.CompareDate(0, c.given), c.expected)
        << c.displayFlag << " " << c.rowDate << " " << c.given;
  }
  EXPECT_THROW(CMapn().CompareDate(0, ""), std::out_of_range);
}

}  // namespace
}  // namespace velmor
