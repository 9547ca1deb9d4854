/*
 * Runs the position, distance and area measurements as a small state machine over MeasurementTool,
 * with the on/off flags kept in the shared DisplayRecords. Start checks the sheet and switches one
 * tool on; LeftClick converts the pixel to a sheet point and hands it to that tool. For distance
 * and area a first right click closes the measurement and a second ends the tool; position ends at
 * the first. Their points are held twice, as sheet fractions for the marks and as plane metres for
 * the arithmetic.
 */
#include "viewer/tools/measurement_session.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "common/cp932.h"
#include "common/velmor_ini.h"
#include "geodesy/dms_text.h"
#include "geodesy/grid.h"
#include "geodesy/sheet_shifts.h"
#include "geodesy/sub_sheets.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/tools/measurement_texts.h"
#include "viewer/tools/polygon_crossing.h"

namespace velmor {
namespace {

using namespace measurement_texts;

constexpr char kNoSheet[] = "地図が選択されていません。";
constexpr char kLegendShown[] = "この機能は、凡例表示の画面では利用できません。";
constexpr char kNoPlane[] = "この地図の位置では、距離と面積は計測できません。";
constexpr char kPositionStatus[] = "マウスで経緯度を計測する位置を指定して下さい。";
constexpr char kPositionAgain[] = "経緯度を計測する位置を指定して下さい。";
constexpr char kAcrossSubSheets[] = "分図内外または異なる分図間にかかる線は指定できません。";

// The Hachijo islands' first-order mesh, whose 1:50,000 sheets are not measured.
constexpr long kHachijoMesh = 4739;
// Bytes of a velmor.ini explanation text.
constexpr std::size_t kNoteBytes = 1000;

std::string Printf(const char* format, double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// The sheet's own datum: "%s度 %s分 %s秒 "; a converted value: without the
// trailing blank.
std::string OwnDatumText(double seconds) {
  const DmsTexts t = FormatDms(seconds);
  return t.degrees + "度 " + t.minutes + "分 " + t.seconds + "秒 ";
}
std::string ConvertedText(double seconds) {
  const DmsTexts t = FormatDms(seconds);
  return t.degrees + "度 " + t.minutes + "分 " + t.seconds + "秒";
}

// The ini text is CP932 and the dialogs expect UTF-8, hence the conversion; a missing key gives an
// empty note.
std::string IniNote(const ProfileFile& ini, const char* section, const char* key) {
  return Cp932ToUtf8Lossy(ini.GetString(section, key, "", kNoteBytes));
}

}  // namespace

// The addition comes before the rounding of the printf format: 1231 m becomes 1.236 and is printed
// as 1.24. Zero is left alone so that a polyline without length still shows 0.00.
double ShownKilometres(double metres) { return metres != 0.0 ? metres / 1000.0 + 0.005 : 0.0; }

MeasurementSession::MeasurementSession(DisplayRecords& records, const AppPaths& paths,
                                       Prompter& prompter, MeasurementUi& ui)
    : records_(records), paths_(paths), prompter_(prompter), ui_(ui) {}

// Resets the counts but not the coordinates in the table, which later clicks overwrite. The area
// goes to -1 because 0 counts as a valid result in ResultText and MeasuredShapeOf.
void MeasurementSession::ClearCounts() {
  tool_.pointCount = 0;
  tool_.segmentCount = 0;
  records_.view.tools.measuredPoints = 0;
  lastAreaKm2_ = -1.0;
}

std::string MeasurementSession::ResultText() const {
  const MouseTools& tools = records_.view.tools;
  if (tools.distance && tool_.pointCount >= 2) {
    return Printf("距離 %.2fkm", ShownKilometres(tool_.lastDistance));
  }
  if (tools.area && lastAreaKm2_ >= 0.0) return Printf("面積 %.4fkm2", lastAreaKm2_);
  return {};
}

bool MeasurementSession::WholeSheetShown() const {
  return records_.view.displayMode == DisplayMode::kWholeSheet;
}

int MeasurementSession::DisplayedKind() const {
  return DisplayedMapKind(records_.view, paths_.mapKind);
}

std::string MeasurementSession::SubSheetHint() const {
  return Cp932ToUtf8Lossy(
      LoadVelmorIni(paths_.tableFolder).GetString("分図説明", "概略経緯度", " ", kNoteBytes));
}

void MeasurementSession::Start(MeasureKind kind) {
  MouseTools& tools = records_.view.tools;
  // The running tool is switched off before the checks, so a refused start leaves no tool on and
  // no old result.
  tools.position = tools.distance = tools.area = false;
  ClearCounts();
  lastPosition_.reset();
  if (!records_.view.sheetLoaded) {
    prompter_.ShowMessage(kNoSheet);
    return;
  }
  if (records_.view.displayMode == DisplayMode::kLegend) {
    prompter_.ShowMessage(kLegendShown);
    return;
  }
  const SheetState& sheet = records_.sheet;
  if (DisplayedKind() == kMapKind50000 &&
      FirstMeshCode(sheet.swGridX, sheet.swGridY) == kHachijoMesh) {
    ui_.ShowHachijoNotice();
    return;
  }
  // Distance and area need plane coordinates. The south-west corner serves as a probe: if it
  // cannot be projected, the tool is refused before a point is taken. Position works without the
  // plane and skips this.
  if (kind != MeasureKind::kPosition &&
      !ProjectToPlane(InDegrees({.longitude = sheet.frame.west, .latitude = sheet.frame.south}),
                      sheet.frame.west)) {
    prompter_.ShowMessage(kNoPlane);
    return;
  }
  const auto k = static_cast<std::size_t>(kind);
  if (kind != MeasureKind::kPosition) tool_.finished = 0;
  // The hint is shown until its box is checked once; the answer is kept per tool in tool_ and
  // ClearCounts does not touch it.
  if (!tool_.hintSuppressed[k]) tool_.hintSuppressed[k] = ui_.ShowHint(kind);
  switch (kind) {
    case MeasureKind::kPosition:
      ui_.SetStatus(sheet.frameType == 1 ? std::string(kPositionStatus)
                                         : kPositionStatus + SubSheetHint());
      // Puts back (-1, -1), which HasFirstPoint reads as "no mark"; otherwise the first point of
      // an earlier distance or area measurement would appear as the position mark.
      tool_.first() = MeasurePoint{};
      tools.position = true;
      break;
    case MeasureKind::kDistance:
      ui_.SetStatus(kDistanceStatus);
      tools.distance = true;
      break;
    case MeasureKind::kArea:
      ui_.SetStatus(kAreaStatus);
      tools.area = true;
      break;
  }
  ClearCounts();
  ui_.Redraw();
}

// Every point is projected with the sheet's west edge as reference, so the points of one
// measurement share a plane. When projection fails the slot gets a default PlanePoint, so
// coordinates of an earlier measurement do not stay in it.
bool MeasurementSession::ProjectInto(int index, const GeoSeconds& geo) {
  const auto projected = ProjectToPlane(InDegrees(geo), records_.sheet.frame.west);
  MeasurePoint& p = tool_.points[static_cast<std::size_t>(index)];
  p.plane = projected ? projected->point : PlanePoint{};
  return projected.has_value();
}

bool MeasurementSession::LeftClick(const ViewMapping& mapping, ViewPoint client) {
  const MouseTools& tools = records_.view.tools;
  if (!tools.position && !tools.distance && !tools.area) return false;
  // The first left click after a closing right click starts the next measurement and is also taken
  // as its first point.
  if ((tools.distance || tools.area) && tool_.finished == 1) {
    ClearCounts();
    tool_.finished = 0;
    ui_.Redraw();
  }
  const ClickPoint point = SheetPointAt(records_.sheet.frame, mapping, client);
  if (tools.position) {
    PositionClick(point);
  } else if (tools.distance) {
    DistanceClick(point);
  } else {
    AreaClick(point);
  }
  // Copies the count to the view state after each handled click, including a refused one, which
  // leaves the count as it was.
  records_.view.tools.measuredPoints = tool_.pointCount;
  return true;
}

bool MeasurementSession::RightClick() {
  MouseTools& tools = records_.view.tools;
  if (tools.position) {
    tools.position = false;
    ui_.SetStatus(" ");
    ui_.Redraw();
  } else if (tools.distance) {
    DistanceRightClick();
  } else if (tools.area) {
    AreaRightClick();
  } else {
    return false;
  }
  tools.measuredPoints = tool_.pointCount;
  return true;
}

// The mark is visible only while the result dialog is open: the fraction is stored and drawn,
// ShowPosition blocks, then the mark is reset and the view redrawn. lastPosition_ keeps the place
// afterwards, for the export.
void MeasurementSession::PositionClick(const ClickPoint& point) {
  const SheetState& sheet = records_.sheet;
  tool_.first().s = point.fraction.s;
  tool_.first().u = 1.0 - point.fraction.t;
  lastPosition_ = point.fraction;
  ui_.Redraw();
  const ShiftLookupSettings settings = ViewerCatalogues::ShiftSettings(paths_, DisplayedKind());
  const SheetPosition position = PositionOnSheet(sheet, point, [&](GeoSeconds at) {
    // shiftCache_ belongs to the session, so the same cache serves successive position clicks.
    return LookupSheetShifts(settings, sheet.fileName, sheet.sheetCode, at, shiftCache_);
  });
  tool_.firstSubSheet = static_cast<std::int16_t>(position.subSheet);
  ui_.ShowPosition(ReportOf(position));
  tool_.first() = MeasurePoint{};
  ui_.SetStatus(sheet.frameType == 1 ? std::string(kPositionAgain)
                                     : kPositionAgain + SubSheetHint());
  ui_.Redraw();
}

PositionReport MeasurementSession::ReportOf(const SheetPosition& position) const {
  const SheetState& sheet = records_.sheet;
  const ProfileFile ini = LoadVelmorIni(paths_.tableFolder);
  PositionReport report;
  report.inSubSheet = position.subSheet >= 0;
  report.worldOnly = position.worldOnly;
  report.positionNote = IniNote(ini, "世界測地説明", "概略経緯度");
  // The datum note is chosen by worldRecord first, and frameType matters only when that is not 0.
  // With worldRecord 0 and frameType 2 the first note is used.
  if (sheet.worldRecord == 0) {
    report.datumNote = IniNote(ini, "世界測地説明", "管理ファイル");
  } else if (sheet.frameType == 2) {
    report.datumNote = IniNote(ini, "日本測地説明", "新刊行CD");
  } else {
    report.datumNote = IniNote(ini, "世界測地説明", "世界管理のみ");
  }
  // The sheet's own datum is written with a trailing blank, the converted one without.
  const auto world = position.worldDatumSheet ? OwnDatumText : ConvertedText;
  const auto tokyo = position.worldDatumSheet ? ConvertedText : OwnDatumText;
  report.worldLongitude = world(position.world.longitude);
  report.worldLatitude = world(position.world.latitude);
  if (position.tokyo) {
    report.tokyoLongitude = tokyo(position.tokyo->longitude);
    report.tokyoLatitude = tokyo(position.tokyo->latitude);
  }
  return report;
}

// Called once the count exceeds 96, so the message appears at points 97 and 98 too. A 99th point
// is counted briefly and then cut back to 98, which keeps the next index within the 99 slots.
void MeasurementSession::PointLimitReached() {
  ui_.SetStatus(kPointLimitStatus);
  if (tool_.pointCount > kMaxMeasurePoints) {
    tool_.pointCount = kMaxMeasurePoints;
    tool_.segmentCount = kMaxMeasurePoints;
  }
  prompter_.ShowMessage(kPointLimitMessage);
}

// The first click fixes the inset (or none) the polyline belongs to. Later clicks must lie in the
// same one; others are refused before the point table or the counts change.
void MeasurementSession::DistanceClick(const ClickPoint& point) {
  const SheetState& sheet = records_.sheet;
  const int index = tool_.pointCount;
  if (index > 0 && !SameSubSheet(sheet.subSheets, tool_.firstSubSheet, point.geo)) {
    ui_.SetStatus(kAcrossSubSheets);
    return;
  }
  if (index == 0) {
    tool_.firstSubSheet = static_cast<std::int16_t>(FindSubSheet(sheet.subSheets, point.geo));
  }
  // At index 98 the fraction still goes into the last slot, but the point is dropped again below,
  // so no plane position is needed.
  if (index < kMaxMeasurePoints) ProjectInto(index, point.geo);
  MeasurePoint& stored = tool_.points[static_cast<std::size_t>(index)];
  stored.s = point.fraction.s;
  stored.u = 1.0 - point.fraction.t;
  if (index == 0) {
    tool_.pointCount = 1;
    tool_.segmentCount = 1;
    tool_.lastDistance = 0.0;
    ui_.SetStatus(WholeSheetShown() ? kDistanceFirst : kDistanceFirstScroll);
    ui_.Redraw();
    return;
  }
  ++tool_.pointCount;
  ++tool_.segmentCount;
  ui_.Redraw();
  // Must run before the points are gathered: it may lower pointCount to 98, and the length then
  // leaves out the surplus point.
  if (tool_.pointCount > kMaxMeasurePoints - 2) PointLimitReached();
  std::vector<PlanePoint> plane;
  plane.reserve(static_cast<std::size_t>(tool_.pointCount));
  for (int i = 0; i < tool_.pointCount; ++i) {
    plane.push_back(tool_.points[static_cast<std::size_t>(i)].plane);
  }
  // The length is recomputed over the whole polyline rather than added up, so it always matches
  // the points that were kept.
  tool_.lastDistance = PolylineLength(plane);
  ui_.SetStatus(Printf(WholeSheetShown() ? kDistanceNext : kDistanceNextScroll,
                       ShownKilometres(tool_.lastDistance)));
}

void MeasurementSession::DistanceRightClick() {
  if (tool_.finished == 1) {
    ui_.SetStatus(kDistanceEnd);
    records_.view.tools.distance = false;
    ClearCounts();
    ui_.Redraw();
    return;
  }
  ui_.SetStatus(tool_.pointCount > 0 ? Printf(kDistanceClosed, ShownKilometres(tool_.lastDistance))
                                     : std::string(kDistanceClosedEmpty));
  // Only the flag changes here. The points stay, so the marks, ResultText and the export still
  // have the polyline until the next click clears it.
  tool_.finished = 1;
}

void MeasurementSession::AreaClick(const ClickPoint& point) {
  const SheetState& sheet = records_.sheet;
  const int index = tool_.pointCount;
  // The candidate is written to the slot at pointCount before the tests, since the crossing test
  // reads it from the table. A refusal leaves the counts alone, so the next click overwrites the
  // slot.
  ProjectInto(index, point.geo);
  MeasurePoint& stored = tool_.points[static_cast<std::size_t>(index)];
  stored.s = point.fraction.s;
  stored.u = 1.0 - point.fraction.t;
  if (index == 0) {
    tool_.firstSubSheet = static_cast<std::int16_t>(FindSubSheet(sheet.subSheets, point.geo));
  } else if (!SameSubSheet(sheet.subSheets, tool_.firstSubSheet, point.geo)) {
    ui_.SetStatus(kAcrossSubSheets);
    return;
  }
  if (SegmentCrossesPolygon(tool_.points, tool_.segmentCount, CrossingTest::kNewest)) {
    ui_.SetStatus(kCrossing);
    return;
  }
  ui_.SetStatus(WholeSheetShown() ? kAreaNext : kAreaNextScroll);
  ++tool_.pointCount;
  ++tool_.segmentCount;
  ui_.Redraw();
  if (tool_.pointCount > kMaxMeasurePoints - 2) PointLimitReached();
}

// The first right click closes the polygon and computes its area, the second switches the tool
// off. A closing edge that would cross the polygon is refused, and finished stays 0.
void MeasurementSession::AreaRightClick() {
  if (tool_.finished == 1) {
    ui_.SetStatus(kAreaEnd);
    records_.view.tools.area = false;
    tool_.finished = 0;
    ui_.Redraw();
    return;
  }
  const int n = tool_.pointCount;
  if (n > 0) {
    // Repeating the first point makes the ring explicit for the crossing test, the area and the
    // marks. With the maximum of 98 points this fills slot 98, the last one.
    tool_.points[static_cast<std::size_t>(n)] = tool_.points[0];
    if (n < kMaxMeasurePoints &&
        SegmentCrossesPolygon(tool_.points, tool_.segmentCount, CrossingTest::kClosing)) {
      // The polygon stays open: the user may go on adding points.
      prompter_.ShowMessage(kCrossing);
      ui_.SetStatus(kAreaCloseRefused);
      return;
    }
    std::vector<PlanePoint> ring;
    ring.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) ring.push_back(tool_.points[static_cast<std::size_t>(i)].plane);
    // fabs makes the result independent of the sign PolygonArea returns, and negative values are
    // reserved for "no area". 250000 m2 becomes 0.25 km2.
    const double squareKilometres = std::fabs(PolygonArea(n, ring)) / 1'000'000.0;
    ui_.SetStatus(Printf(kAreaResult, squareKilometres));
    lastAreaKm2_ = squareKilometres;
  } else {
    ui_.SetStatus(kAreaClosedEmpty);
  }
  tool_.finished = 1;
  // After closing, segmentCount takes over as the record of the polygon: a triangle goes from 3
  // points to segmentCount 4 and pointCount 0. The marks and the export read the outline from
  // segmentCount, so it must be set before pointCount is zeroed.
  tool_.segmentCount = static_cast<std::int16_t>(tool_.pointCount + 1);
  tool_.pointCount = 0;
  ui_.Redraw();
}

}  // namespace velmor
