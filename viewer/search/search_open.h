// Opening a sheet found by the search through the selection dialogs' own
// OK flow: the active map kind becomes the sheet's, the candidate list of
// its region (or block) is built as the dialog builds it, and the chosen
// entry is confirmed with its image search and messages.
#pragma once

#include <optional>

#include "geodesy/sheet_frame.h"
#include "viewer/model/selection_session.h"
#include "viewer/opening/confirm_sheet.h"
#include "viewer/search/sheet_search.h"

namespace velmor {

// Makes `mapKind` the active kind with its configured data folder, as the map
// kind dialog would: discovery, the legend styles, and for 1:25,000 the
// data-folder catalogue and the region list. Nothing changes when it is
// active already. False (after a message) when the kind has no data folder.
bool UseMapKind(SelectionSession& session, int mapKind);

// Builds the list of the entry's region into the selection memory (with the
// image search, messages through session.prompter), remembers the region as
// the dialog's next one, and returns the list's entry for the sheet, marked
// as chosen. nullopt after "地図の情報が変わっています。..." when the sheet
// is no longer listed there.
std::optional<SheetCandidate> ListSearchedSheet(SelectionSession& session,
                                                const SearchEntry& entry);

// UseMapKind, ListSearchedSheet, then the OK action of the kind's dialog
// (ConfirmChosenSheet). A failed switch or a sheet no longer listed stays
// open.
ConfirmOutcome ConfirmSearchedSheet(SelectionSession& session, const SearchEntry& entry,
                                    ConfirmServices services);

// The Tokyo-datum position of a coordinate query at the entry's sheet.
GeoSeconds TokyoPosition(const SearchQuery& query, const SearchEntry& entry);

// The image pixel of a Tokyo-datum position on the displayed sheet; nullopt
// when the sheet has no frame.
std::optional<ImagePoint> ImagePointOf(const SheetState& sheet, GeoSeconds tokyo);

inline constexpr char kSheetGone[] = "地図の情報が変わっています。\nもう一度検索してください。";
inline constexpr char kNoDataFolder[] =
    "この地図の種類のデータフォルダが設定されていません。\n"
    "「ファイル」メニューの「地図の種類」で設定してください。";

}  // namespace velmor
