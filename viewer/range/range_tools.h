// The range tools on the map view: the commands that start them, the clicks
// the view passes on and the rubber bands painted over the map.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "viewer/output/bitmap_range.h"
#include "viewer/range/range_session.h"
#include "viewer/view/map_view.h"

namespace velmor {

// Lives as long as the view (a child of it).
class RangeTools : public QObject, public RangeUi {
  Q_OBJECT

 public:
  // runBitmapOutput: the output dialog and file for a chosen range.
  // setStatus: pane 0 of the status bar; without one the view's
  // statusTextChanged signal carries the texts.
  RangeTools(CVelmor3View& view, DisplayRecords& records, Prompter& prompter,
             std::function<void(const BitmapRange&)> runBitmapOutput,
             std::function<void(const QString&)> setStatus);

  // Removes the scale bar's window and unchecks its command when the bitmap
  // range command hides a shown scale bar.
  void SetScaleBarHider(std::function<void()> hide) { hideScaleBar_ = std::move(hide); }

  // 32774 範囲を指定してクリップボードへコピー, 32799 表示範囲すべてをクリップボードへコピー
  // and 32778 範囲を指定してBMPファイル作成; the caller runs the command guard first.
  void StartClipboardRange() { session_.StartClipboardRange(); }
  void CopyWholeView() { session_.CopyWholeView(); }
  void StartBitmapRange() { session_.StartBitmapRange(); }

  // While the bitmap output runs: the scale bar was shown before the bitmap
  // range command hid it.
  bool scaleBarHiddenForOutput() const { return session_.scaleBarHiddenForOutput(); }
  RangeSession& session() { return session_; }

  void SetStatus(const std::string& text) override;
  void Redraw() override;
  void StartDrag(int margin) override;
  void EndDrag() override;
  bool CopyToClipboard(ViewPoint corner1, ViewPoint corner2) override;
  void SetWaitCursor(bool on) override;
  void HideScaleBar() override;
  void RunBitmapOutput(const BitmapRange& range) override;

 private:
  CVelmor3View& view_;
  Prompter& prompter_;
  RangeSession session_;
  std::function<void(const BitmapRange&)> runBitmapOutput_;
  std::function<void(const QString&)> setStatus_;
  std::function<void()> hideScaleBar_;
};

// Makes the view's range tools: their rubber bands are painted over the map
// (and the legend), the view passes its left clicks to them and they follow
// the view's cancelling of the mouse tools. Later calls return the same tools
// and keep their callbacks.
RangeTools& InstallRangeTools(CVelmor3View& view, DisplayRecords& records, Prompter& prompter,
                              std::function<void(const BitmapRange&)> runBitmapOutput,
                              std::function<void(const QString&)> setStatus = {});

}  // namespace velmor
