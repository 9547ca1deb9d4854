// One keystroke of the sheet search over a nationwide index: 8,800 sheets of
// 1:25,000, 1,300 of 1:50,000 and 130 of 1:200,000, with kanji names and
// readings of realistic length. Each query kind is matched against the
// whole index; the budget is well under 1 ms per keystroke.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "common/cp932.h"
#include "viewer/search/sheet_search.h"

namespace velmor {
namespace {

const char* const kKanji[] = {"東", "京", "西", "部", "南", "北", "山", "川", "田", "島",
                              "大", "小", "原", "野", "沢", "岡", "松", "高", "中", "本"};
const char* const kKana[] = {"と", "う", "き", "ょ", "せ", "い", "ぶ", "な", "ん", "や",
                             "ま", "か", "わ", "た", "し", "お", "の", "さ", "は", "ら"};

// Everything in an entry follows from mapKind and i, so each run searches the same data. Codes,
// names, readings and corners all repeat after 60 * 64 = 3,840 values of i.
SearchEntry Entry(int mapKind, int i) {
  SearchEntry e;
  e.mapKind = mapKind;
  char code[16];
  const int region = 5300 + (i / 64) % 60;
  // Map kind 3 gets four digits and leaves the last argument unused; for the others i = 100 gives
  // region 5301 and remainder 36, so "530136".
  std::snprintf(code, sizeof code, mapKind == 3 ? "%04d" : "%04d%02d", region, i % 64);
  SheetCandidate& c = e.candidate;
  c.fileName = c.sheetCode = c.altFileName = code;
  std::string name, reading;
  for (int k = 0; k < 4; ++k) {
    name += kKanji[(i + k) % 20];
    // Two kana per kanji make the reading a run of eight neighbours in kKana from i % 20, wrapping
    // at its end.
    reading += kKana[(i + 2 * k) % 20];
    reading += kKana[(i + 2 * k + 1) % 20];
  }
  c.name = Utf8ToCp932Lossy(name);
  c.name2 = Utf8ToCp932Lossy(reading);
  // A region is an 80 by 80 block of 64 squares with side 10: region 5339 with i % 64 = 45 gives x
  // = 39 * 80 + 50 = 3170 and y = 53 * 80 + 50 = 4290.
  const double x = (region % 100) * 80 + (i % 8) * 10, y = (region / 100) * 80 + (i / 8 % 8) * 10;
  c.corners = {GridPoint{x, y + 10}, GridPoint{x, y}, GridPoint{x + 10, y},
               GridPoint{x + 10, y + 10}};
  e.latShift = 11.6;
  e.lonShift = -11.7;
  c.name3 = std::string("NI54-") + code;
  return e;
}

const SearchIndex& NationwideIndex() {
  static const SearchIndex index = [] {
    SearchIndex built;
    for (int i = 0; i < 8800; ++i) built.Add(Entry(1, i));
    for (int i = 0; i < 1300; ++i) built.Add(Entry(2, i));
    // Steps of 64 move to the next region each time; plain i would give 64 entries in a row the
    // same four-digit code.
    for (int i = 0; i < 130; ++i) built.Add(Entry(3, i * 64));
    return built;
  }();
  return index;
}

void Keystroke(benchmark::State& state, const char* text) {
  // Fetched ahead of the timed loop, so building the index is not measured, while parsing the text
  // is.
  const SearchIndex& index = NationwideIndex();
  std::size_t matches = 0;
  for (auto _ : state) {
    const SearchResult result = FindSheets(index, ParseSearchQuery(text));
    matches = result.matches.size();
    benchmark::DoNotOptimize(matches);
  }
  state.counters["matches"] = static_cast<double>(matches);
}

BENCHMARK_CAPTURE(Keystroke, name_part, "東京")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Keystroke, reading_part, "とう")->Unit(benchmark::kMicrosecond);
// 阪 is not in kKanji, so no name in the index contains this text.
BENCHMARK_CAPTURE(Keystroke, name_no_match, "大阪")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Keystroke, code_prefix, "5339")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Keystroke, mesh_code, "53394555")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Keystroke, coordinate_world, "35.6812 139.7671")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Keystroke, coordinate_dms_tokyo, "35°40′52″ 139°46′01″ 日本測地系")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmor
