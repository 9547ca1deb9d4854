// Grid-to-pixel mapping, squaring of the extent, frame hit tests, frame
// drawing lists, name splitting and the caption texts.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/viewer/selection/sample_fixture.h"
#include "viewer/selection/selection_frames.h"

namespace velmor {
namespace {

using selection_test::Sjis;

// Builds a named candidate whose corners are eight-digit grid codes. Going by the values these
// tests expect, the first two digits count 80 units of y, the next two 80 units of x, the
// following pair tens, and the last pair single units of y, then of x. So 53380077 is x 38 * 80 +
// 7 = 3047 and y 53 * 80 + 7 = 4247. displayFlag keeps its default, which the filter and drawing
// tests rely on to mean shown.
SheetCandidate Sheet(const char* nameUtf8, long swCode, long neCode, std::int16_t frameType = 2) {
  SheetCandidate e;
  e.name = Sjis(nameUtf8);
  e.swCorner = static_cast<std::int32_t>(swCode);
  e.neCorner = static_cast<std::int32_t>(neCode);
  e.frameType = frameType;
  e.imageNameUsed = 1;
  e.recordSource = 1;
  return e;
}

// Region 5339 on a 400 x 400 map area at (10, 20): 5 pixels per grid unit.
FrameLayout Layout(SelectionScale scale = SelectionScale::k25000) {
  FrameLayout layout;
  layout.scale = scale;
  layout.mapRect = PixelRect{10, 20, 410, 420};
  // The members of GridExtent come in the order x min, y min, x max, y max; the pixel numbers in
  // the hit tests rest on this 80 x 80 square.
  layout.transform = MakeTransform(layout.mapRect, GridExtent{3120, 4240, 3200, 4320});
  return layout;
}

TEST(SelectionGeometryTest, ExtentVariantGrowsTheShorterRange) {
  // The y range is 60 short of the x range, so 30 is added at each end and the centre stays at 20.
  const GridExtent wide = SquareExtentByGrowingShorterRange(GridExtent{0, 0, 100, 40});
  EXPECT_DOUBLE_EQ(wide.yMin, -30);
  EXPECT_DOUBLE_EQ(wide.yMax, 70);
  const GridExtent tall = SquareExtentByGrowingShorterRange(GridExtent{0, 0, 40, 100});
  EXPECT_DOUBLE_EQ(tall.xMin, -30);
  EXPECT_DOUBLE_EQ(tall.xMax, 70);
}

TEST(SelectionGeometryTest, AreaVariantFollowsTheRectangleAndMayShrink) {
  // A wide rectangle takes the y range as the x range: an extent wider than
  // that loses part of its width.
  const GridExtent e =
      SquareExtentByMapRectShape(GridExtent{0, 0, 200, 100}, PixelRect{0, 0, 300, 200});
  // The x range shrinks to the 100 units of the y range around its own centre: 100 - 50 and 100 +
  // 50.
  EXPECT_DOUBLE_EQ(e.xMin, 50);
  EXPECT_DOUBLE_EQ(e.xMax, 150);
  // The tall rectangle turns the rule round: y takes the 100 units of the x range around its
  // centre 20, so here the extent grows.
  const GridExtent n =
      SquareExtentByMapRectShape(GridExtent{0, 0, 100, 40}, PixelRect{0, 0, 100, 300});
  EXPECT_DOUBLE_EQ(n.yMin, -30);
  EXPECT_DOUBLE_EQ(n.yMax, 70);
}

TEST(SelectionGeometryTest, GridToPixelPutsNorthUpAndStretchesNonSquareAreas) {
  const PixelRect rect{10, 20, 410, 220};  // 400 x 200 pixels
  const SelectionTransform t = MakeTransform(rect, GridExtent{0, 0, 80, 80});
  EXPECT_DOUBLE_EQ(t.sx, 5.0);
  EXPECT_DOUBLE_EQ(t.sy, 2.5);
  struct Case {
    GridPoint grid;
    int px, py;
  } const cases[] = {
      {{0, 0}, 10, 220},       {{80, 80}, 410, 20}, {{1, 1}, 15, 217},
      {{0.19, 0.39}, 10, 219}, {{-1, 0}, 5, 220},
  };
  // The fraction is dropped after the offset from the edge has been applied: y = 1 gives 220 - 2.5
  // = 217.5 and so 217, and x = 0.19 gives 10.95 and so 10. A point outside the extent is not
  // pulled back to the rectangle, as x = -1 shows.
  for (const Case& c : cases) {
    const DialogPoint p = GridToPixel(t, rect.bottom, c.grid);
    EXPECT_EQ(p.x, c.px) << c.grid.x;
    EXPECT_EQ(p.y, c.py) << c.grid.y;
  }
  // Converting a double that does not fit into an int is undefined in C++, so such results must be
  // limited first. A far southern y grows downwards on the screen, which is why both coordinates
  // end at the positive limit.
  const DialogPoint far = GridToPixel(t, rect.bottom, GridPoint{1e12, -1e12});
  EXPECT_EQ(far.x, kPixelLimit);
  EXPECT_EQ(far.y, kPixelLimit);
  // An extent without width would divide by zero; the scale must stay finite all the same.
  const SelectionTransform flat = MakeTransform(rect, GridExtent{5, 5, 5, 5});
  EXPECT_TRUE(std::isfinite(flat.sx));
}

TEST(SelectionGeometryTest, MapAreasOfTheDialogs) {
  // The numbers agree with a left margin of 2 % and a map width of 96 %, both cut to whole pixels:
  // 760 gives 15.2 and 729.6. The bottom lies 70 pixels above the dialog's lower edge.
  const PixelRect a = MapArea25000(760, 700);
  EXPECT_EQ(a.left, 15);
  EXPECT_EQ(a.right, 15 + 729);
  EXPECT_EQ(a.top, 77);
  EXPECT_EQ(a.bottom, 630);
  // Here the left margin matches 5 % and the width 90 % of 700, and the bottom lies 28 pixels
  // above the lower edge.
  const PixelRect b = MapArea50000And200000(700, 700);
  EXPECT_EQ(b.left, 35);
  EXPECT_EQ(b.right, 35 + 630);
  EXPECT_EQ(b.top, 140);
  EXPECT_EQ(b.bottom, 672);
}

TEST(SelectionGeometryTest, ExtentWidensToFramesAndMargin) {
  CandidateList list;
  list.entries.push_back(Sheet("a", 53390000, 53390007));
  // Reaches beyond region 5339 on both sides, from x 3047 to x 3205, so it shows whether a hidden
  // entry is counted.
  SheetCandidate outside = Sheet("b", 53380077, 53400005);
  outside.displayFlag = 0;
  list.entries.push_back(outside);
  const GridExtent region = RegionSquare(5339);
  EXPECT_DOUBLE_EQ(region.xMin, 3120);
  EXPECT_DOUBLE_EQ(region.yMin, 4240);
  // With true only shown candidates count. The first sheet lies inside the region, so just the
  // margin of 2 is added to 3120 and 3200.
  const GridExtent shown = WidenToCandidates(region, list, true, 2);
  EXPECT_DOUBLE_EQ(shown.xMin, 3118);
  EXPECT_DOUBLE_EQ(shown.xMax, 3202);
  // With false the hidden entry widens the extent too, and the margin of 4 is added after that.
  const GridExtent all = WidenToCandidates(region, list, false, 4);
  EXPECT_DOUBLE_EQ(all.xMin, 3047 - 4);
  EXPECT_DOUBLE_EQ(all.xMax, 3205 + 4);
}

TEST(FrameHitTest, EdgesOverlapsAndTheMapArea) {
  CandidateList list;
  // Sheet 533900..533911 (x 3120..3121, y 4240..4241 -> 10 pixels by 10).
  list.entries.push_back(Sheet("a", 53390000, 53390011));
  list.entries.push_back(Sheet("b", 53390000, 53390022));  // overlaps a, later in the list
  list.entries.push_back(Sheet("", 53390000, 53390011));   // no name: never hit
  const FrameLayout layout = Layout();
  // y1 is the south edge and y2 the north edge, so y1 is the larger pixel value.
  const FramePixels a = CandidateFrame(layout.transform, layout.mapRect.bottom, list.entries[0]);
  EXPECT_EQ(a.x1, 10);
  EXPECT_EQ(a.y1, 420);
  EXPECT_EQ(a.x2, 15);
  EXPECT_EQ(a.y2, 415);
  struct Case {
    int px, py;
    int chosen;  // -1: nothing
  } const cases[] = {
      {10, 420, 1},  {15, 415, 1}, {16, 415, 1},  {20, 410, 1},
      {21, 410, -1}, {9, 420, -1}, {10, 421, -1}, {400, 30, -1},
  };
  // Frame b covers x 10..20 and y 410..420 with all four edges included. At (10, 420) and (15,
  // 415) a and b are both hit and the later entry wins; (21, 410) and (10, 421) are one pixel too
  // far. Each click gets a fresh state because a miss keeps an earlier selection, which would
  // spoil the check of selected.
  for (const Case& c : cases) {
    SelectionState state;
    const auto chosen = ApplyFrameClick(state, list, layout, c.px, c.py);
    EXPECT_EQ(chosen.value_or(-1), c.chosen) << c.px << "," << c.py;
    EXPECT_EQ(state.selected, c.chosen >= 0);
    if (c.chosen == 1) {
      EXPECT_EQ(state.highlightShown, 1);
      // The highlight starts one pixel inside the left and top edges of the frame and ends on its
      // right and bottom edges.
      EXPECT_EQ(state.highlightRect.left, 11);
      EXPECT_EQ(state.highlightRect.top, 411);
      EXPECT_EQ(state.highlightRect.right, 20);
      EXPECT_EQ(state.highlightRect.bottom, 420);
    }
  }
}

TEST(FrameHitTest, AMissOrHiddenFrameKeepsOrTakesTheSelection) {
  CandidateList list;
  list.entries.push_back(Sheet("a", 53390000, 53390011, 1));
  list.entries[0].displayFlag = 0;  // hidden by its flag, still hit
  FrameLayout layout = Layout();
  // Neither the filter nor the display flag takes part in the hit test: with both hiding the
  // frame, the click inside 10..15 by 415..420 still finds it.
  layout.filter = FrameFilter::kNone;
  SelectionState state;
  ASSERT_EQ(ApplyFrameClick(state, list, layout, 12, 418).value_or(-1), 0);
  // A miss returns no index but leaves the state alone; only ResetSelection clears it, and sets
  // both the highlight mark and the index to -1.
  EXPECT_FALSE(ApplyFrameClick(state, list, layout, 300, 100).has_value());
  EXPECT_EQ(state.chosenIndex, 0);
  EXPECT_TRUE(state.selected);
  ResetSelection(state);
  EXPECT_EQ(state.highlightShown, -1);
  EXPECT_EQ(state.chosenIndex, -1);
  EXPECT_FALSE(state.selected);
}

TEST(FrameHitTest, BlockHitTestIncludesOneMorePixelAndMovesSheet4042) {
  CandidateList list;
  SheetCandidate islands = Sheet("x", 53390000, 53390011);
  islands.sheetCode = "4042";
  islands.swCorner = 53400000;  // right of the map area
  islands.neCorner = 53400011;
  list.entries.push_back(islands);
  list.entries.push_back(Sheet("a", 53390000, 53390011));
  FrameLayout layout = Layout(SelectionScale::k200000);
  SelectionState state;
  EXPECT_EQ(ApplyFrameClick(state, list, layout, 21, 410).value_or(-1), -1);
  EXPECT_EQ(ApplyFrameClick(state, list, layout, 16, 421).value_or(-1), -1);  // outside the area
  // Sheet a ends at x 15 and y 420. At this scale x 16 still counts as a hit, and the highlight
  // below likewise reaches one pixel past the right and bottom edges.
  EXPECT_EQ(ApplyFrameClick(state, list, layout, 16, 420).value_or(-1), 1);
  EXPECT_EQ(state.highlightRect.right, 16);
  EXPECT_EQ(state.highlightRect.bottom, 421);
  // Until this is set, sheet 4042 stays at its own corners, from pixel 410 to 415. Once set, it is
  // shifted left by its width so that it ends at the right edge of the map area: 405..410, which
  // the click at x 407 finds.
  layout.islandsBlock = true;
  const FramePixels moved = PlacedFrame(islands, layout);
  EXPECT_EQ(moved.x2, layout.mapRect.right);
  EXPECT_EQ(moved.x2 - moved.x1, 5);
  EXPECT_EQ(ApplyFrameClick(state, list, layout, 407, 418).value_or(-1), 0);
}

TEST(FrameFilterTest, CheckBoxesCycleTheFilter) {
  // Each toggle flips one of two independent choices, new and old frames, and leaves the other as
  // it was; the four filter values are their combinations. kAll without new frames is kOldOnly,
  // and kNewOnly without new frames is kNone.
  EXPECT_EQ(ToggleNewFrames(FrameFilter::kAll), FrameFilter::kOldOnly);
  EXPECT_EQ(ToggleNewFrames(FrameFilter::kOldOnly), FrameFilter::kAll);
  EXPECT_EQ(ToggleNewFrames(FrameFilter::kNewOnly), FrameFilter::kNone);
  EXPECT_EQ(ToggleOldFrames(FrameFilter::kAll), FrameFilter::kNewOnly);
  EXPECT_EQ(ToggleOldFrames(FrameFilter::kNone), FrameFilter::kOldOnly);
  const FrameFilter none = ToggleOldFrames(ToggleNewFrames(FrameFilter::kAll));
  EXPECT_EQ(none, FrameFilter::kNone);
  // The labels are compared with the literals as they stand, while names and captions go through
  // Sjis first.
  EXPECT_EQ(NewFramesLabel(none), "表示しない");
  EXPECT_EQ(OldFramesLabel(none), "表示しない");
  EXPECT_EQ(OldFramesLabel(FrameFilter::kOldOnly), "表示する");
  EXPECT_EQ(NewFramesLabel(FrameFilter::kOldOnly), "表示しない");

  const SheetCandidate newFrame = Sheet("n", 0, 0, 1);
  SheetCandidate oldFrame = Sheet("o", 0, 0, 2);
  EXPECT_TRUE(FrameShown25000(newFrame, FrameFilter::kNewOnly));
  EXPECT_FALSE(FrameShown25000(oldFrame, FrameFilter::kNewOnly));
  EXPECT_TRUE(FrameShown25000(oldFrame, FrameFilter::kOldOnly));
  EXPECT_FALSE(FrameShown25000(newFrame, FrameFilter::kNone));
  // The display flag overrides the filter: an old frame with flag 0 stays hidden even under kAll.
  oldFrame.displayFlag = 0;
  EXPECT_FALSE(FrameShown25000(oldFrame, FrameFilter::kAll));
  oldFrame.frameType = 0;  // a plain management file entry is drawn whatever its flag
  EXPECT_TRUE(FrameShown25000(oldFrame, FrameFilter::kAll));
}

TEST(FrameNameTest, SplitsAfterByteEightOrTen) {
  struct Case {
    const char* name;
    SelectionScale scale;
    const char* first;
    const char* second;
  } const cases[] = {
      {"東京西部", SelectionScale::k25000, "東京西部", ""},                      // 8 bytes
      {"東京西南部", SelectionScale::k25000, "東京西南", "部"},                  // 10 bytes
      {"ベヨネース列岩ＡＢ", SelectionScale::k25000, "ベヨネー", "ス列岩ＡＢ"},  // 18 bytes
      {"ベヨネース列岩ＡＢＣ", SelectionScale::k25000, "ベヨネース", "列岩ＡＢＣ"},
      {"ベヨネース列岩ＡＢＣ", SelectionScale::k50000, "ベヨネー", "ス列岩ＡＢＣ"},
      {"abc東京西部", SelectionScale::k200000, "abc東京", "西部"},  // never inside a character
  };
  // Lengths are counted in CP932 bytes, two for each Japanese character here. Up to 8 bytes stay
  // on one line. At 1:25,000 the 18-byte name still breaks after byte 8 and the 20-byte one after
  // byte 10, while at 1:50,000 the 20-byte name breaks after byte 8. In the mixed name byte 8 is
  // the first half of a character, so the break moves back to byte 7.
  for (const Case& c : cases) {
    const auto [first, second] = SplitFrameName(Sjis(c.name), c.scale);
    EXPECT_EQ(first, Sjis(c.first)) << c.name;
    EXPECT_EQ(second, Sjis(c.second)) << c.name;
  }
}

TEST(FrameCaptionTest, CaptionTextsOfEveryChoice) {
  SheetCandidate e;
  e.frameType = 2;
  e.surveyBasic = "S3";
  e.surveyResurvey = "S44";
  e.surveyRevision = "H11-H12";
  // A field of blanks counts as absent, so the revision is the latest survey of this entry.
  e.surveyPartial = "  ";
  e.publicationDate = "H16.10.1";
  e.fileName = "533944";
  e.altFileName = "alt";
  e.imageNameUsed = 1;
  SheetCandidate newFrame = e;
  // With the same survey fields, a frame of type 1 gets its caption from the resurvey rather than
  // the revision: S44 instead of H11.
  newFrame.frameType = 1;
  SheetCandidate missing = e;
  // imageNameUsed picks the file name: 0 gives an empty caption, 1 takes fileName and 2 takes
  // altFileName, with .tif added to either name.
  missing.imageNameUsed = 0;
  SheetCandidate alt = e;
  alt.imageNameUsed = 2;
  SheetCandidate noSurvey = e;
  noSurvey.surveyBasic = noSurvey.surveyResurvey = noSurvey.surveyRevision = " ";
  struct Case {
    const SheetCandidate* entry;
    FrameCaption caption;
    SelectionScale scale;
    const char* expected;
  } const cases[] = {
      {&e, FrameCaption::kNone, SelectionScale::k25000, ""},
      {&e, FrameCaption::kLatestSurvey, SelectionScale::k25000, "H11(修正)"},
      {&newFrame, FrameCaption::kLatestSurvey, SelectionScale::k25000, "S44(更新)"},
      {&noSurvey, FrameCaption::kLatestSurvey, SelectionScale::k25000, ""},
      {&e, FrameCaption::kLatestSurvey, SelectionScale::k50000, "H11(修正)"},
      {&e, FrameCaption::kLatestSurvey, SelectionScale::k200000, "H11(要部)"},
      {&e, FrameCaption::kPublicationDate, SelectionScale::k25000, "H16.10.1"},
      {&e, FrameCaption::kImageFileName, SelectionScale::k50000, "533944.tif"},
      {&alt, FrameCaption::kImageFileName, SelectionScale::k200000, "alt.tif"},
      {&missing, FrameCaption::kImageFileName, SelectionScale::k25000, ""},
  };
  // A range of years is cut at the hyphen, so H11-H12 is shown as H11. The word in brackets
  // depends on the survey field and on the scale: the same revision reads 修正 at 1:50,000 and 要部 at
  // 1:200,000.
  for (const Case& c : cases) {
    EXPECT_EQ(FrameCaptionText(*c.entry, c.caption, c.scale), Sjis(c.expected)) << c.expected;
  }
  // A filled partial survey goes before the revision, and its wording differs between the two
  // scales.
  SheetCandidate partial = e;
  partial.surveyPartial = "H15";
  EXPECT_EQ(FrameCaptionText(partial, FrameCaption::kLatestSurvey, SelectionScale::k25000),
            Sjis("H15(部分)"));
  EXPECT_EQ(FrameCaptionText(partial, FrameCaption::kLatestSurvey, SelectionScale::k50000),
            Sjis("H15(要部)"));
  // With the other survey fields blank the basic survey is the last resort; M42-T5 is cut to M42.
  SheetCandidate basicOnly = noSurvey;
  basicOnly.surveyBasic = "M42-T5";
  EXPECT_EQ(FrameCaptionText(basicOnly, FrameCaption::kLatestSurvey, SelectionScale::k25000),
            Sjis("M42(基本)"));
  EXPECT_EQ(FrameCaptionText(basicOnly, FrameCaption::kLatestSurvey, SelectionScale::k50000),
            Sjis("M42(測量)"));
}

TEST(FrameDrawingTest, PensTextsAndMissingImageMarks) {
  CandidateList list;
  list.entries.push_back(Sheet("東京西南部", 53390000, 53390033, 1));  // 15 pixels high
  SheetCandidate replaced = Sheet("a", 53390000, 53390011);
  // Record source 2 gives the frame an inner outline and moves the start of the diagonal in by 2
  // pixels, unlike the next entry, which also lacks its image but keeps source 1.
  replaced.recordSource = 2;
  replaced.imageNameUsed = 0;
  list.entries.push_back(replaced);
  SheetCandidate missing = Sheet("b", 53390000, 53390011);
  missing.imageNameUsed = 0;
  missing.publicationDate = "H1.1.8";
  list.entries.push_back(missing);
  FrameLayout layout = Layout();
  layout.caption = FrameCaption::kPublicationDate;
  const auto frames = LayOutFrames(list, layout);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].pen, kNewFramePen);
  EXPECT_EQ(frames[1].pen, kOldFramePen);
  EXPECT_FALSE(frames[0].diagonal.has_value());
  // The helper sets no publication date for this sheet, yet its caption still takes a place in the
  // list.
  ASSERT_EQ(frames[0].texts.size(), 3u);  // two name lines and the caption
  const FramePixels& f = frames[0].frame;
  EXPECT_EQ(frames[0].texts[0].top, f.y2 + 6);
  EXPECT_EQ(frames[0].texts[1].top, f.y2 + 5 + 5);  // H = 15 / 3
  EXPECT_EQ(frames[0].texts[2].top, f.y2 + 10);
  // Integer division puts the centre of the 15 pixel width at x1 + 7.
  EXPECT_EQ(frames[0].texts[0].centreX, f.x1 + (f.x2 - f.x1) / 2);
  EXPECT_TRUE(frames[1].innerFrame);
  EXPECT_EQ(frames[1].diagonal->from.x, frames[1].frame.x1 + 2);
  EXPECT_EQ(frames[2].diagonal->from.x, frames[2].frame.x1);
  EXPECT_EQ(frames[2].texts.back().text, "H1.1.8");
  // Only the first sheet has frame type 1, so it alone passes this filter.
  layout.filter = FrameFilter::kNewOnly;
  EXPECT_EQ(LayOutFrames(list, layout).size(), 1u);

  // At 1:50,000 pens and text colours come from the layout's colours instead of the fixed pens,
  // the first name line starts 2 pixels below the top edge instead of 6, and the diagonal is moved
  // in by 2 pixels even for record source 1.
  FrameLayout area = Layout(SelectionScale::k50000);
  area.colours.frameOutlines = {1, 2, 3};
  area.colours.frameLabels = {4, 5, 6};
  const auto areaFrames = LayOutFrames(list, area);
  ASSERT_EQ(areaFrames.size(), 3u);
  EXPECT_EQ(areaFrames[0].pen, (Rgb{1, 2, 3}));
  EXPECT_EQ(areaFrames[0].textColour, (Rgb{4, 5, 6}));
  EXPECT_EQ(areaFrames[0].texts[0].top, areaFrames[0].frame.y2 + 2);
  EXPECT_EQ(areaFrames[2].diagonal->from.x, areaFrames[2].frame.x1 + 2);
}

}  // namespace
}  // namespace velmor
