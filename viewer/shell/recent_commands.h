// 最近開いた地図 of the File menu: the last sheets opened by any open flow,
// kept in the per-user settings, reopened through the sheet search's open
// flow; one that can no longer be found is reported and leaves the list.
#pragma once

#include <QObject>
#include <vector>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/selection_session.h"
#include "viewer/shell/recent_sheets.h"

namespace velmor {

class CMainFrame;
class SearchCommands;

class RecentCommands : public QObject {
  Q_OBJECT

 public:
  // Reads the list from the settings and fills the menu.
  RecentCommands(CMainFrame& frame, SearchCommands& search, AppPaths& paths,
                 SelectionMemory& memory, Prompter& prompter, QObject* parent = nullptr);

  // Puts the sheet just chosen (the selection memory's chosen candidate of
  // the active kind) first and saves the list.
  void Record();
  // Opens entry `at` of the list.
  void Open(std::size_t at);
  const std::vector<RecentSheet>& list() const { return list_; }

 private:
  void Changed();
  void UpdateMenu();

  CMainFrame& frame_;
  SearchCommands& search_;
  AppPaths& paths_;
  SelectionMemory& memory_;
  Prompter& prompter_;
  std::vector<RecentSheet> list_;
};

// "「name」が見つかりません。..." for a recent sheet that is gone (UTF-8).
std::string RecentSheetGoneMessage(const RecentSheet& sheet);

}  // namespace velmor
