/*
 * Exercises the commands that toggle the overlay lines of a map sheet, and the rules deciding
 * which overlays a sheet offers. Command tests start from a fixture whose sheet is loaded, shown
 * whole and has conversion parameters, then change the condition under test. The commands reach
 * the shift lookup and the notice dialog through callbacks in a context and send their messages to
 * a scripted prompter, so results are read from the flags, the recorded texts and a notice
 * counter. The later tests call the enabling and mesh-setting rules directly on a bare sheet
 * state.
 */
#include "viewer/overlays/overlay_commands.h"

#include <gtest/gtest.h>

#include "geodesy/grid.h"
#include "platform/scripted_prompter.h"

namespace velmor {
namespace {

constexpr char kNoSheet[] = "地図が選択されていません。";

// Both callbacks capture this, so a Fixture has to stay where it was built: a copy's callbacks
// would still read and count in the original. The lookup is returned by value at each call, so a
// test can change it between two commands.
struct Fixture {
  DisplayRecords records;
  ScriptedPrompter prompter;
  OverlayCommandContext context;
  SheetShiftResult lookup;
  int hachijoNotices = 0;

  Fixture() {
    records.view.sheetLoaded = true;
    records.view.displayMode = DisplayMode::kWholeSheet;
    lookup.source = ShiftSource::kDefaultFile;
    context.lookupSheet = [this] { return lookup; };
    context.showHachijoNotice = [this] { ++hachijoNotices; };
  }
};

TEST(OverlayCommands, WorldGridTogglesAndSwitchesTheOthersOff) {
  Fixture f;
  f.records.view.overlays.mesh = true;
  f.records.view.overlays.declination = true;
  EXPECT_TRUE(ToggleWorldGrid(f.records, f.context, f.prompter));
  // A reference, not a copy, so that the checks after the second toggle see the new state.
  const OverlayFlags& flags = f.records.view.overlays;
  EXPECT_TRUE(flags.grid);
  EXPECT_FALSE(flags.mesh || flags.declination || flags.basicDivision);
  EXPECT_EQ(flags.gridLabelState, 1);
  EXPECT_EQ(f.prompter.Texts(), std::vector<std::string>{"世界測地系のグリッド線を表示します。"});
  // Without clearing, the first message would still be in the list and the check that switching
  // off is silent would fail.
  f.prompter.Clear();
  EXPECT_TRUE(ToggleWorldGrid(f.records, f.context, f.prompter));
  EXPECT_FALSE(flags.grid);
  EXPECT_TRUE(f.prompter.Texts().empty());
}

TEST(OverlayCommands, RefusalsLeaveTheFlagsAlone) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below can capture nothing and get the fixture as
    // their argument.
    void (*setUp)(Fixture&);
    std::string message;  // empty: the notice dialog instead
  };
  const Case cases[] = {
      {"no sheet", [](Fixture& f) { f.records.view.sheetLoaded = false; }, kNoSheet},
      {"legend", [](Fixture& f) { f.records.view.displayMode = DisplayMode::kLegend; },
       "凡例表示では、利用できません。"},
      {"no parameters", [](Fixture& f) { f.lookup.source = ShiftSource::kNotFound; },
       "世界測地系への変換パラメータを取得できないため、\n\n世界測地系のグリッド線は、"
       "表示できません。"},
      {"mesh 4739",
       [](Fixture& f) {
         f.context.mapKind = 2;
         // One unit past the point of the mesh code on both axes, so the sheet's corner lies off
         // the mesh's edge and not exactly on it.
         const GridPoint sw = FirstMeshCodeToGrid(4739);
         f.records.sheet.swGridX = sw.x + 1;
         f.records.sheet.swGridY = sw.y + 1;
       },
       ""},
      {"mesh 4739 after a failed data check",
       [](Fixture& f) {
         // With -1 in the context the kind 2 is known just from the view's record, and the refusal
         // has to come all the same.
         f.context.mapKind = -1;
         f.records.view.sheetMapKind = 2;
         const GridPoint sw = FirstMeshCodeToGrid(4739);
         f.records.sheet.swGridX = sw.x + 1;
         f.records.sheet.swGridY = sw.y + 1;
       },
       ""},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps one case's flags, messages and notice count out of the
    // next.
    Fixture f;
    c.setUp(f);
    EXPECT_FALSE(ToggleWorldGrid(f.records, f.context, f.prompter)) << c.what;
    EXPECT_FALSE(f.records.view.overlays.grid) << c.what;
    // The notice goes through the context's callback and not the prompter, so these cases are
    // checked by its counter.
    if (c.message.empty()) {
      EXPECT_EQ(f.hachijoNotices, 1) << c.what;
    } else {
      EXPECT_EQ(f.prompter.Texts(), std::vector<std::string>{c.message}) << c.what;
    }
  }
}

TEST(OverlayCommands, DeclinationLinesSetTheStatusText) {
  Fixture f;
  f.records.view.overlays.grid = true;
  std::string status;
  // The pair is degrees and minutes: {7, 20} appears in the status text as 7°20'.
  EXPECT_TRUE(ToggleDeclinationLines(f.records, f.context, {7, 20}, f.prompter, status));
  EXPECT_TRUE(f.records.view.overlays.declination);
  EXPECT_FALSE(f.records.view.overlays.grid);
  EXPECT_EQ(status, "磁針方位西編  7°20'");
  EXPECT_EQ(f.prompter.Texts(), std::vector<std::string>{"磁針方位線を表示します。"});
  // The lines are still on here, so the call that would switch them off is refused as well when
  // the lookup finds nothing.
  f.lookup.source = ShiftSource::kNotFound;
  f.prompter.Clear();
  EXPECT_FALSE(ToggleDeclinationLines(f.records, f.context, {7, 20}, f.prompter, status));
  EXPECT_EQ(
      f.prompter.Texts(),
      std::vector<std::string>{
          "世界測地系への変換パラメータを取得できないため、\n\n磁針方位線は、表示できません。"});
}

TEST(OverlayCommands, BasicDivisionHasItsOwnLegendMessage) {
  Fixture f;
  EXPECT_TRUE(ToggleBasicDivision(f.records, f.prompter));
  EXPECT_TRUE(f.records.view.overlays.basicDivision);
  EXPECT_EQ(f.prompter.Texts(),
            std::vector<std::string>{"新図式2万5千分1地形図の基本区画線を表示します。"});
  // The division is still on from the first call. The legend refuses this toggle too, with a
  // wording that differs from the one the world grid uses.
  f.records.view.displayMode = DisplayMode::kLegend;
  f.prompter.Clear();
  EXPECT_FALSE(ToggleBasicDivision(f.records, f.prompter));
  EXPECT_EQ(f.prompter.Texts(), std::vector<std::string>{"凡例表示中は利用できません。"});
}

TEST(OverlayCommands, MeshDialogOkStoresAndCancelKeepsTheSettings) {
  Fixture f;
  f.records.view.overlays.grid = true;
  MeshSettings settings;
  bool opened = false;
  // The runner stands in for the dialog: it edits the settings and the check box in place, and its
  // return value says whether OK was pressed.
  const MeshDialogRunner ok = [&](MeshSettings& s, bool& shown) {
    opened = shown;  // the box is checked when the dialog opens
    s.datum = kMeshWorld;
    s.type = kMeshFivefold;
    return true;
  };
  EXPECT_TRUE(ChooseMeshLines(f.records, settings, f.context, ok, f.prompter));
  EXPECT_TRUE(opened);
  EXPECT_EQ(settings.datum, kMeshWorld);
  EXPECT_EQ(settings.type, kMeshFivefold);
  EXPECT_TRUE(f.records.view.overlays.mesh);
  EXPECT_FALSE(f.records.view.overlays.grid);

  // Changes both arguments before it returns false. The checks below thus show that a cancelled
  // dialog's edits reach neither the stored settings nor the mesh flag.
  const MeshDialogRunner cancel = [](MeshSettings& s, bool& shown) {
    s.type = kMeshThird;
    shown = false;
    return false;
  };
  // Switched off by hand, so the flag found on at the end can only come from the second command.
  f.records.view.overlays.mesh = false;
  EXPECT_TRUE(ChooseMeshLines(f.records, settings, f.context, cancel, f.prompter));
  EXPECT_EQ(settings.type, kMeshFivefold);
  EXPECT_TRUE(f.records.view.overlays.mesh);  // switched on before the dialog
}

TEST(OverlayCommands, MeshDatumFollowsTheCatalogueAndTheLookup) {
  SheetState sheet;
  sheet.worldRecord = 1;
  SheetShiftResult found;
  found.source = ShiftSource::kDefaultFile;
  MeshSettings settings;
  PrepareMeshSettings(settings, sheet, found);
  EXPECT_EQ(settings.datum, kMeshWorld);
  EXPECT_TRUE(MeshWorldDatumRefusal(settings).empty());
  SheetShiftResult missing;
  missing.source = ShiftSource::kNotFound;
  // The same settings object still holds the world datum from the first call. It has to fall back
  // to Tokyo, so the datum is worked out anew at each preparation and not kept.
  PrepareMeshSettings(settings, sheet, missing);
  EXPECT_EQ(settings.datum, kMeshTokyo);
  EXPECT_EQ(MeshWorldDatumRefusal(settings),
            "世界測地系への変換パラメータを取得できないため、\n\n世界測地系は、表示できません。");
}

TEST(OverlayCommands, Enabling) {
  SheetState sheet;
  sheet.frameType = 1;
  // For map kind 1 the frame type decides: type 1 offers the basic division and no mesh lines,
  // type 2 the reverse. Kind 3 gets mesh lines in spite of frame type 1.
  EXPECT_FALSE(MeshLinesEnabled(sheet, 1));
  EXPECT_TRUE(BasicDivisionEnabled(sheet, 1));
  sheet.worldRecord = 1;
  EXPECT_TRUE(MeshLinesEnabled(sheet, 3));
  sheet.frameType = 2;
  EXPECT_TRUE(MeshLinesEnabled(sheet, 1));
  EXPECT_FALSE(BasicDivisionEnabled(sheet, 1));
  EXPECT_TRUE(DeclinationLinesEnabled(2));
  EXPECT_FALSE(DeclinationLinesEnabled(3));
}

TEST(OverlayCommands, AnOpenedSheetKeepsOnlyTheOverlaysItOffers) {
  struct Case {
    const char* what;
    int mapKind;
    std::int16_t frameType;
    bool mesh, basicDivision, declination;  // still on afterwards
  } cases[] = {
      {"new-frame 1:25,000", 1, 1, false, true, true},
      {"old-frame 1:25,000", 1, 2, true, false, true},
      {"1:50,000", 2, 0, true, false, true},
      {"1:200,000", 3, 0, true, false, false},
  };
  for (const Case& c : cases) {
    OverlayFlags flags;
    // All four start on, so a flag found off afterwards was cleared by the call. The grid survives
    // in every row, and the declination lines go just for kind 3.
    flags.grid = flags.mesh = flags.basicDivision = flags.declination = true;
    SheetState sheet;
    sheet.frameType = c.frameType;
    ClearUnavailableOverlays(flags, sheet, c.mapKind);
    EXPECT_TRUE(flags.grid) << c.what;
    EXPECT_EQ(flags.mesh, c.mesh) << c.what;
    EXPECT_EQ(flags.basicDivision, c.basicDivision) << c.what;
    EXPECT_EQ(flags.declination, c.declination) << c.what;
  }
}

}  // namespace
}  // namespace velmor
