// The main window: menu 1001, tool bar 1001 and the status bar with its
// message pane and the カナ, CAP, NUM and SCRL indicators, around the map view.
#pragma once

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QStackedWidget>
#include <QToolBar>
#include <functional>

#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"

namespace velmor {

class CVelmor3View;
class CursorReadoutTracker;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  // The title of the program, also the caption of its messages.
  static QString ProgramTitle();

  CMainFrame(AppPaths& paths, DisplayRecords& records, QWidget* parent = nullptr);

  CVelmor3View* view() const { return view_; }
  // The central widget: the map view, or the seamless map in its place.
  QStackedWidget* centre() const { return centre_; }
  // Runs before the handler of every connected command, with its id; when it
  // returns true it has run the command itself and the handler is skipped.
  void SetBeforeCommand(std::function<bool(int commandId)> hook) {
    beforeCommand_ = std::move(hook);
  }
  QToolBar* toolBar() const { return toolBar_; }
  // The action of a command id, nullptr for unknown ids.
  QAction* action(int commandId) const { return actions_.value(commandId); }
  // Connects a command; the action becomes enabled.
  void ConnectCommand(int commandId, std::function<void()> handler);
  void SetMessagePane(const QString& text);
  // The readout field, for the seamless map (the sheet view's tracker sets it otherwise).
  void SetReadoutText(const QString& text);
  QString messagePaneText() const;
  // The permanent field of the cursor's position (empty outside the frame).
  QString readoutText() const;
  CursorReadoutTracker* readout() const { return readout_; }
  // The permanent field of the map's scale on the screen.
  QLabel* scalePane() const { return scalePane_; }
  // "title - program title" in the title bar.
  void SetDocumentTitle(const QString& title);
  // The first activation keeps the window's geometry (one restored from the
  // settings) instead of sizing the window to the work area.
  void KeepGeometryOnFirstActivation() { keepGeometry_ = true; }

 signals:
  void firstActivated();

 protected:
  bool event(QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void ConnectReadout(DisplayRecords& records);
  void OnFirstActivation();

  AppPaths& paths_;
  CVelmor3View* view_ = nullptr;
  QStackedWidget* centre_ = nullptr;
  std::function<bool(int)> beforeCommand_;
  QToolBar* toolBar_ = nullptr;
  QLabel* messagePane_ = nullptr;
  QLabel* scalePane_ = nullptr;
  QLabel* readoutPane_ = nullptr;
  CursorReadoutTracker* readout_ = nullptr;
  QHash<int, QAction*> actions_;
  bool firstActivationPending_ = true;
  bool keepGeometry_ = false;
};

}  // namespace velmor
