// The live readout on the map view: follows the cursor, recomputes after a
// new view or sheet, and copies the last readout (with the distance or area
// result of a running tool) to the clipboard as text.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include "viewer/tools/cursor_readout.h"
#include "viewer/view/map_view.h"

namespace velmor {

class CursorReadoutTracker : public QObject {
  Q_OBJECT

 public:
  // A child of the view.
  CursorReadoutTracker(CVelmor3View& view, const DisplayRecords& records, const AppPaths& paths);

  // What 「座標をコピー」 puts on the clipboard: the last readout, then the
  // result of the distance or area tool; empty when there is neither.
  QString CopyText() const;
  // Puts CopyText on the clipboard; false when it was empty.
  bool CopyToClipboard() const;
  const CursorReadoutLogic& logic() const { return logic_; }

 signals:
  // The status field's new text (empty outside the frame).
  void readoutChanged(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MovedTo(QPoint client);
  void Refresh();
  void Publish(const std::string& text);

  CVelmor3View& view_;
  // Compared in the event filter, which still runs while the view is being
  // destroyed: the view itself must not be called then.
  const QObject* viewport_ = nullptr;
  const DisplayRecords& records_;
  CursorReadoutLogic logic_;
  bool cursorInside_ = false;
  QPoint cursor_;
  std::string shown_;
};

}  // namespace velmor
