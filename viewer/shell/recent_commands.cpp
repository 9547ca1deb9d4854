/*
 * Keeps the recent-sheet entries of the menu in step with a saved list. Record and Open alter the
 * list through the functions of recent_sheets, then Changed saves it and refreshes the menu. Menu
 * slot i stands for list_[i], so the texts must be refreshed after every change of the list.
 */
#include "viewer/shell/recent_commands.h"

#include <QMenu>

#include "common/cp932.h"
#include "viewer/search/sheet_search.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/search_commands.h"
#include "viewer/shell/user_settings.h"
#include "viewer/view/map_view.h"

namespace velmor {
namespace {

// Strips spaces only. "  ab " has its first other character at 2 and its last at 3, so 3 - 2 + 1 =
// 2 characters remain. Text of spaces alone gives an empty string, which Record relies on for its
// fallback.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string RecentSheetGoneMessage(const RecentSheet& sheet) {
  return "「" + sheet.displayName +
         "」の地図が見つかりません。\n最近開いた地図の一覧から削除します。";
}

RecentCommands::RecentCommands(CMainFrame& frame, SearchCommands& search, AppPaths& paths,
                               SelectionMemory& memory, Prompter& prompter, QObject* parent)
    : QObject(parent),
      frame_(frame),
      search_(search),
      paths_(paths),
      memory_(memory),
      prompter_(prompter),
      list_(LoadRecentSheets()) {
  for (int id = kCmdRecentSheet1; id <= kCmdRecentSheetLast; ++id) {
    frame_.ConnectCommand(id,
                          [this, id] { Open(static_cast<std::size_t>(id - kCmdRecentSheet1)); });
  }
  UpdateMenu();
}

void RecentCommands::Record() {
  const auto& entries = memory_.candidates.entries;
  const int chosen = memory_.selection.chosenIndex;
  // Without a valid chosen candidate nothing is recorded and the list stays as it is.
  if (chosen < 0 || static_cast<std::size_t>(chosen) >= entries.size()) return;
  const SheetCandidate& c = entries[static_cast<std::size_t>(chosen)];
  RecentSheet sheet{.mapKind = paths_.mapKind,
                    .dataFolder = paths_.currentDataFolder,
                    .fileName = c.fileName,
                    .nameKey1 = c.nameKey1,
                    .nameKey2 = c.nameKey2,
                    .displayName = Cp932ToUtf8Lossy(Trimmed(c.name))};
  if (sheet.displayName.empty()) sheet.displayName = Cp932ToUtf8Lossy(Trimmed(c.fileName));
  AddRecentSheet(list_, std::move(sheet));
  Changed();
}

void RecentCommands::Open(std::size_t at) {
  if (at >= list_.size()) return;
  if (!frame_.view()->GuardCommand(prompter_)) return;
  // A copy, because the removal below shifts the elements of list_, and a reference into it would
  // change its meaning during the comparison.
  const RecentSheet sheet = list_[at];
  // True means the sheet was found, even if the user then cancelled, so the entry stays in the
  // list.
  if (search_.OpenRecent(sheet)) return;
  prompter_.ShowMessage(RecentSheetGoneMessage(sheet));
  RemoveRecentSheet(list_, sheet);
  Changed();
}

void RecentCommands::Changed() {
  SaveRecentSheets(list_);
  UpdateMenu();
}

void RecentCommands::UpdateMenu() {
  QMenu* menu = nullptr;
  for (std::size_t i = 0; i < kMaxRecentSheets; ++i) {
    QAction* action = frame_.action(kCmdRecentSheet1 + static_cast<int>(i));
    if (action == nullptr) continue;
    // An action can sit in several widgets; the menu among them is kept so that it can be greyed
    // as a whole when the list is empty.
    for (QObject* owner : action->associatedObjects()) {
      if (auto* m = qobject_cast<QMenu*>(owner)) menu = m;
    }
    const bool used = i < list_.size();
    action->setVisible(used);
    action->setEnabled(used);
    if (!used) continue;
    const RecentSheet& r = list_[i];
    QString name = QString::fromStdString(r.displayName);
    // Qt takes a single & as the mark of a shortcut key; doubled, it is shown as itself.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    action->setText(QStringLiteral("&%1 %2 (%3)")
                        .arg(i + 1)
                        .arg(name, QString::fromStdString(MapKindLabel(r.mapKind))));
  }
  if (menu != nullptr) menu->menuAction()->setEnabled(!list_.empty());
}

}  // namespace velmor
