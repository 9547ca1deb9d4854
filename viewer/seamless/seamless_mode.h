// The switch between the single-sheet view and the seamless map in the
// main window's centre: entering joins the neighbours of the displayed
// sheet at the place and scale it is shown; leaving shows the sheet under
// the seamless map's centre alone, at the same place and scale (loading it
// first when it is another sheet).
#pragma once

#include <QObject>
#include <QStackedWidget>
#include <functional>

#include "platform/prompter.h"
#include "viewer/model/display_records.h"
#include "viewer/model/selection_session.h"
#include "viewer/seamless/seamless_layout.h"
#include "viewer/seamless/seamless_view.h"

namespace velmor {

class CVelmor3View;

struct SeamlessSettings {
  std::size_t budgetBytes = kDefaultSeamlessBudgetBytes;
  OverlapOrder order = OverlapOrder::kNewOverOld;
};

class SeamlessMode : public QObject {
  Q_OBJECT

 public:
  // `centre` holds `single`; the seamless view is added to it.
  SeamlessMode(QStackedWidget& centre, CVelmor3View& single, SelectionSession session,
               DisplayRecords& records, QObject* parent = nullptr);

  bool active() const { return active_; }
  SeamlessView& view() { return *view_; }
  void SetSettings(const SeamlessSettings& settings);
  const SeamlessSettings& settings() const { return settings_; }
  // Run before another sheet than the one in the single view is loaded on
  // leaving (its legend).
  void SetBeforeReload(std::function<void()> beforeReload) {
    beforeReload_ = std::move(beforeReload);
  }

  // False after a message when there is no sheet to start from.
  bool Enter();
  void Leave();
  // Back to the sheet view as it was entered, for a command that opens
  // another sheet.
  void Abandon();
  // "つなぎ表示（世界測地系）" while active, else empty.
  QString StatusText() const;

 signals:
  void activeChanged(bool active);
  // DisplayRecords::sheet changed while panning.
  void shownSheetChanged();

 private:
  void PlaceSingleView(ImagePoint centre, double scale);

  QStackedWidget& centre_;
  CVelmor3View& single_;
  SelectionSession session_;
  DisplayRecords& records_;
  SeamlessView* view_ = nullptr;
  SeamlessSettings settings_;
  std::function<void()> beforeReload_;
  bool active_ = false;
  SheetState entered_;  // the sheet in the single view's image memory
};

inline constexpr char kSeamlessNoSheet[] = "地図が選択されていません。";
inline constexpr char kSeamlessInLegend[] = "凡例表示中は、つなぎ表示はできません。";
inline constexpr char kSeamlessNotListed[] =
    "この地図は管理ファイルに見つからないため、つなぎ表示はできません。";

}  // namespace velmor
