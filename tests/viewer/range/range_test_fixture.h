// A displayed sheet for the range tools: a 1400 x 1200 image whose frame
// runs from (100, 100) to (1300, 1100), shown whole at scale 2 with the
// image's top left at (10, 20) of an 800 x 600 client area. Client point
// (60, 70) is the frame's north-west corner, (360, 320) its centre.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scripted_prompter.h"
#include "viewer/range/range_session.h"

namespace velmor::testing {

// Takes the place of the window and notes what the session asks of it. Within each list the order
// of entries is the order of the calls, which tests rely on when they compare whole lists.
class RecordingRangeUi : public RangeUi {
 public:
  void SetStatus(const std::string& text) override { statuses.push_back(text); }
  void Redraw() override { ++redraws; }
  void StartDrag(int margin) override {
    dragMargins.push_back(margin);
    dragging = true;
  }
  void EndDrag() override { dragging = false; }
  bool CopyToClipboard(ViewPoint corner1, ViewPoint corner2) override {
    // Noted before the result is returned, so a copy that is set to fail is still counted.
    copies.push_back({corner1, corner2});
    return copyResult;
  }
  void SetWaitCursor(bool on) override { waitCursor.push_back(on); }
  void HideScaleBar() override { ++scaleBarHidden; }
  void RunBitmapOutput(const BitmapRange& range) override {
    outputs.push_back(range);
    // Called while the session is still waiting for the output to return, which lets a test look
    // at the state in between. Without a callback this step is skipped.
    if (onOutput) onOutput();
  }

  std::string LastStatus() const { return statuses.empty() ? std::string() : statuses.back(); }

  std::vector<std::string> statuses;
  int redraws = 0;
  std::vector<int> dragMargins;
  bool dragging = false;
  std::vector<std::pair<ViewPoint, ViewPoint>> copies;
  bool copyResult = true;
  std::vector<bool> waitCursor;
  int scaleBarHidden = 0;
  std::vector<BitmapRange> outputs;
  std::function<void()> onOutput;
};

class RangeTest : public ::testing::Test {
 protected:
  RangeTest() {
    ViewState& view = records.view;
    view.sheetLoaded = true;
    view.displayMode = DisplayMode::kWholeSheet;
    view.scale = 2;
    view.imageOffsetX = 10;
    view.imageOffsetY = 20;
    view.clientWidth = 800;
    view.clientHeight = 600;
    records.image.width = 1400;
    records.image.height = 1200;
    SetSheetFrame(records.sheet.frame, {{{100, 100}, {100, 1100}, {1300, 1100}, {1300, 100}}});
    // Repeats the scale and offsets of the view records, and the two have to agree. Client (360,
    // 320) becomes ((360 - 10) * 2, (320 - 20) * 2) = (700, 600) in the image.
    mapping.scale = 2;
    mapping.wholeSheet = true;
    mapping.offsetX = 10;
    mapping.offsetY = 20;
  }

  // Passes the mapping as it stands at the call, so a test scrolls by changing mapping.scrollX or
  // mapping.scrollY between clicks.
  bool Click(int x, int y) { return session.LeftClick(mapping, {x, y}); }
  std::vector<std::string> Messages() const { return prompter.Texts(); }

  DisplayRecords records;
  ScriptedPrompter prompter;
  RecordingRangeUi ui;
  ViewMapping mapping;
  // Declared after the three members it is built from, so they exist before it and outlive it.
  RangeSession session{records, prompter, ui};
};

}  // namespace velmor::testing
