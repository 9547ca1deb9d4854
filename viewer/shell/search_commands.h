// The sheet search of the File menu (「地図を検索」, Ctrl+F) and of
// `--open`: the search dialog over the sheets of all three map kinds, then
// the open flow of the Open command with the chosen sheet in place of the
// selection dialog; a position found is centred at full resolution once the
// sheet has loaded.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "geodesy/geo_point.h"
#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/model/selection_session.h"
#include "viewer/search/sheet_search.h"
#include "viewer/shell/recent_sheets.h"

namespace velmor {

class CMainFrame;
class ViewCommands;

class SearchCommands : public QObject {
  Q_OBJECT

 public:
  // kindChanged: run after the search made another map kind the active one.
  SearchCommands(CMainFrame& frame, AppPaths& paths, ViewerCatalogues& catalogues,
                 DisplayRecords& records, SelectionMemory& memory, Prompter& prompter,
                 ViewCommands& viewCommands, std::function<void()> kindChanged,
                 QObject* parent = nullptr);

  // The menu command: the search dialog, empty.
  void Find();
  // `--open`: a single match (or the first sheet holding a position, of the
  // active kind when it has one) opens at once; several are listed in the
  // dialog; none gives the message.
  void OpenAtStart(const std::string& textUtf8);
  // A recently opened sheet through the same open flow; false (nothing
  // shown) when its kind's data folder changed or it is no longer listed.
  bool OpenRecent(const RecentSheet& sheet);

 private:
  // The sheets of every kind, or of `onlyKind`.
  SearchIndex BuildIndex(std::optional<int> onlyKind = {});
  void RunDialog(const SearchIndex& index, const QString& text);
  // The open flow for one entry; false when the choice may be made again
  // (the OK action kept the dialog open).
  bool Open(const SearchIndex& index, std::size_t entry, const SearchQuery& query);
  SelectionSession Session();
  void CentreAfterLoad();

  CMainFrame& frame_;
  AppPaths& paths_;
  ViewerCatalogues& catalogues_;
  DisplayRecords& records_;
  SelectionMemory& memory_;
  Prompter& prompter_;
  ViewCommands& viewCommands_;
  std::function<void()> kindChanged_;
  std::optional<GeoSeconds> pendingCentre_;  // Tokyo datum, for the sheet being loaded
};

}  // namespace velmor
