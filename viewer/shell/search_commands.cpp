/*
 * Turns a search text, a dialog choice or a recent entry into an opened sheet. Each way in builds
 * an index and ends in Open, which makes the sheet's map kind active and runs the confirmation
 * inside ViewCommands::OpenWith. For a coordinate search, Open leaves the position in
 * pendingCentre_, which CentreAfterLoad uses up once the view reports the sheet loaded. Entry
 * numbers mean something only within the index they came from, so that index is passed along with
 * them.
 */
#include "viewer/shell/search_commands.h"

#include <QApplication>

#include "common/map_kind.h"
#include "viewer/import/import_entry.h"
#include "viewer/opening/confirm_sheet_qt.h"
#include "viewer/opening/image_search.h"
#include "viewer/search/search_open.h"
#include "viewer/search/sheet_search_dialog.h"
#include "viewer/setup/setup_session.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/view_commands.h"
#include "viewer/view/map_view.h"

namespace velmor {

SearchCommands::SearchCommands(CMainFrame& frame, AppPaths& paths, ViewerCatalogues& catalogues,
                               DisplayRecords& records, SelectionMemory& memory, Prompter& prompter,
                               ViewCommands& viewCommands, std::function<void()> kindChanged,
                               QObject* parent)
    : QObject(parent),
      frame_(frame),
      paths_(paths),
      catalogues_(catalogues),
      records_(records),
      memory_(memory),
      prompter_(prompter),
      viewCommands_(viewCommands),
      kindChanged_(std::move(kindChanged)) {
  frame_.ConnectCommand(kCmdFindSheet, [this] { Find(); });
  connect(frame_.view(), &CVelmor3View::sheetLoadFinished, this, &SearchCommands::CentreAfterLoad);
  // The searched place was on the sheet that could not be read.
  connect(frame_.view(), &CVelmor3View::sheetLoadFailed, this, [this] { pendingCentre_.reset(); });
}

SelectionSession SearchCommands::Session() {
  return SelectionSession{paths_, catalogues_, records_.sheet, memory_, prompter_};
}

SearchIndex SearchCommands::BuildIndex(std::optional<int> onlyKind) {
  // Qt stacks override cursors, so this call must be matched by the restore below.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SelectionSession session = Session();
  SearchIndex index = BuildSearchIndex(session, onlyKind);
  QApplication::restoreOverrideCursor();
  return index;
}

void SearchCommands::Find() {
  if (!frame_.view()->GuardCommand(prompter_)) return;
  const SearchIndex index = BuildIndex();
  RunDialog(index, {});
}

void SearchCommands::OpenAtStart(const std::string& textUtf8) {
  const SearchIndex index = BuildIndex();
  const SearchQuery query = ParseSearchQuery(textUtf8);
  const SearchResult result = FindSheets(index, query);
  if (result.matches.empty()) {
    prompter_.ShowMessage(result.message + "\n「" + textUtf8 + "」");
    return;
  }
  std::optional<std::size_t> single;
  if (result.matches.size() == 1) single = result.matches.front().entry;
  // A position can lie on several sheets. The first match is the fallback, and the first one of
  // the active kind replaces it: with kind 2 active and matches of kinds 1, 2 and 2, the second
  // match is opened.
  if (query.kind == QueryKind::kCoordinate) {
    single = result.matches.front().entry;
    for (const SearchMatch& m : result.matches) {
      if (index.entries[m.entry].mapKind == paths_.mapKind) {
        single = m.entry;
        break;
      }
    }
  }
  // When no single sheet stands out, or Open lets the choice be made again, the dialog appears
  // with the text already filled in.
  if (single && Open(index, *single, query)) return;
  RunDialog(index, QString::fromStdString(textUtf8));
}

bool SearchCommands::OpenRecent(const RecentSheet& sheet) {
  if (!IsValidMapKind(sheet.mapKind)) return false;
  // The active kind's folder is held apart from the table of all kinds. Kinds count from 1 and the
  // table from 0, so kind 3 reads dataFolders[2].
  const std::string& folder = sheet.mapKind == paths_.mapKind
                                  ? paths_.currentDataFolder
                                  : paths_.dataFolders[sheet.mapKind - 1];
  // The same file name under another folder may be a different sheet, so a changed folder counts
  // as not found.
  if (folder.empty() || folder != sheet.dataFolder) return false;
  // Only the sheet's own kind is listed: one list to look it up in.
  const SearchIndex index = BuildIndex(sheet.mapKind);
  for (std::size_t i = 0; i < index.entries.size(); ++i) {
    const SearchEntry& e = index.entries[i];
    if (e.mapKind == sheet.mapKind && e.candidate.fileName == sheet.fileName &&
        e.candidate.nameKey1 == sheet.nameKey1 && e.candidate.nameKey2 == sheet.nameKey2) {
      // The result is ignored on purpose of the return value: true says that the sheet is still
      // listed, whatever the user answers in the confirmation.
      Open(index, i, SearchQuery{});
      return true;
    }
  }
  return false;
}

void SearchCommands::RunDialog(const SearchIndex& index, const QString& text) {
  auto imagePresent = [this](const SearchEntry& e) {
    // A copy of the paths is adjusted, so looking for images of another kind does not switch the
    // active kind.
    AppPaths kindPaths = paths_;
    kindPaths.mapKind = static_cast<std::int16_t>(e.mapKind);
    if (e.mapKind != paths_.mapKind)
      kindPaths.currentDataFolder = paths_.dataFolders[e.mapKind - 1];
    return SearchCandidateImage(kindPaths, catalogues_.program().sheetNames, e.mapKind, e.candidate)
        .has_value();
  };
  SheetSearchDialog dialog(index, imagePresent, &frame_);
  dialog.SetQueryText(text);
  // The same dialog is run again after Open returns false, so the query and its results are still
  // at hand. Cancelling, or accepting without a choice, ends the loop.
  while (dialog.exec() == QDialog::Accepted && dialog.chosen()) {
    if (Open(index, *dialog.chosen(), dialog.query())) return;
  }
}

bool SearchCommands::Open(const SearchIndex& index, std::size_t at, const SearchQuery& query) {
  const SearchEntry& entry = index.entries[at];
  SelectionSession session = Session();
  const int kindBefore = paths_.mapKind;
  // The open flow checks the data folder of the active kind and loads the
  // legend of that kind: the sheet's kind becomes active first.
  if (!UseMapKind(session, entry.mapKind)) return false;
  // Runs only on a real switch, and before the confirmation: if the user cancels there, nothing in
  // this function switches the kind back.
  if (paths_.mapKind != kindBefore && kindChanged_) kindChanged_();
  // This value stands if OpenWith returns without running the callback; Open then returns true and
  // the search dialog does not come back.
  ConfirmOutcome outcome = ConfirmOutcome::kCloseWithCancel;
  const bool loading = viewCommands_.OpenWith([&] {
    const std::optional<SheetCandidate> chosen = ListSearchedSheet(session, entry);
    if (!chosen) {
      // The entry could not be turned into a candidate, so the user gets to choose again.
      outcome = ConfirmOutcome::kStayOpen;
      return false;
    }
    SetupSession setup{paths_, catalogues_, records_.sheet, memory_, prompter_, {}};
    outcome = ConfirmChosenSheet(session, entry.mapKind, *chosen, &frame_,
                                 ImageCopyOfferHook(setup, &frame_));
    return outcome == ConfirmOutcome::kCloseWithOk;
  });
  // A position left from an earlier search must not move the view on this sheet. The new one is
  // stored only after OpenWith has returned, so it takes effect only if the load finishes later
  // than that.
  pendingCentre_.reset();
  if (loading && query.kind == QueryKind::kCoordinate) pendingCentre_ = TokyoPosition(query, entry);
  return outcome != ConfirmOutcome::kStayOpen;
}

void SearchCommands::CentreAfterLoad() {
  if (!pendingCentre_) return;
  const GeoSeconds position = *pendingCentre_;
  // Cleared before use, so that a later load by another command does not centre on the old
  // position.
  pendingCentre_.reset();
  if (const auto pixel = ImagePointOf(records_.sheet, position)) {
    frame_.view()->CentreOnImagePoint(pixel->x, pixel->y);
  }
}

}  // namespace velmor
