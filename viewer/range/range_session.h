// The range tools without a screen: the clipboard range (a dragged rectangle
// of the window to the clipboard), the copy of the whole window and the
// bitmap range (a rectangle of the sheet for the bitmap output). Everything
// that needs a window goes through RangeUi and Prompter.
#pragma once

#include <string>

#include "geodesy/sheet_frame.h"
#include "platform/prompter.h"
#include "viewer/model/display_records.h"
#include "viewer/output/bitmap_range.h"

namespace velmor {

// The cursor of the bitmap range may leave the client area by this much to
// the right and bottom, so that automatic scrolling works there too.
inline constexpr int kBitmapRangeCursorMargin = 20;

class RangeUi {
 public:
  virtual ~RangeUi() = default;
  // Pane 0 of the status bar, UTF-8.
  virtual void SetStatus(const std::string& text) = 0;
  // Repaints the view (rubber bands and marks are drawn from MouseTools).
  virtual void Redraw() = 0;
  // A rubber-band drag: the mouse captured, automatic scrolling, the cursor
  // kept in the client area widened by `margin` pixels right and bottom.
  virtual void StartDrag(int margin) = 0;
  virtual void EndDrag() = 0;
  // Copies the window's pixels between two client corners to the clipboard;
  // false when that failed (the failure has been reported).
  virtual bool CopyToClipboard(ViewPoint corner1, ViewPoint corner2) = 0;
  virtual void SetWaitCursor(bool on) = 0;
  // Removes the scale bar's window and its command's check mark.
  virtual void HideScaleBar() = 0;
  // The output dialog and file for the chosen range; returns when it is done.
  virtual void RunBitmapOutput(const BitmapRange& range) = 0;
};

class RangeSession {
 public:
  RangeSession(DisplayRecords& records, Prompter& prompter, RangeUi& ui);

  // The commands 32774, 32799 and 32778; the caller has run the command guard.
  void StartClipboardRange();
  void CopyWholeView();
  void StartBitmapRange();
  // A left click on the view (client pixels); true when a range tool took it.
  bool LeftClick(const ViewMapping& mapping, ViewPoint client);
  // After the right button or the command guard: once the bitmap range
  // tool's flag is gone, the grid labels and the scale bar it held back are
  // given back.
  void FollowCancel();

  // True from the bitmap range command until its output has run, when the
  // command hid a shown scale bar (the output dialog offers the scale then).
  bool scaleBarHiddenForOutput() const { return scaleBarHidden_; }

 private:
  void ClipboardClick(const ViewMapping& mapping, ViewPoint client);
  void BitmapClick(const ViewMapping& mapping, ViewPoint client);
  void RestoreAfterBitmapRange();

  DisplayRecords& records_;
  Prompter& prompter_;
  RangeUi& ui_;
  bool bitmapPrepared_ = false;  // grid labels and scale bar held back for the bitmap range
  bool gridLabelsHeld_ = false;
  bool scaleBarHidden_ = false;
};

}  // namespace velmor
