// The OK action of the selection dialogs: find the chosen sheet's image,
// read its management record again in full and fill the displayed-sheet
// record. SheetState is replaced only when everything succeeded, so a
// failure leaves the view's sheet as it was.
#pragma once

#include <cstddef>
#include <functional>

#include "viewer/model/selection_session.h"
#include "viewer/opening/locate_image.h"
#include "viewer/opening/mount_table.h"

namespace velmor {

struct ConfirmServices {
  LocateDialogs& dialogs;  // FileCheck1 / FileCheck2
  DriveQueries& drives;
  // The offer to copy a newly imported 1:25,000 image into the image copy
  // folder, given the sheet's row in the sheet-name list; false keeps the
  // selection dialog open. Empty: no offer.
  std::function<bool(std::size_t row)> offerImageCopy = {};
};

// mapKind 1, 2 or 3. Messages go through session.prompter. The dialog's own
// checks ("地図を選択してください。", "地勢図を指定して下さい。") come first,
// in the dialog: `chosen` is the confirmed entry.
ConfirmOutcome ConfirmChosenSheet(SelectionSession& session, int mapKind,
                                  const SheetCandidate& chosen, ConfirmServices services);

// Filling SheetState for a chosen entry whose image is known (imagePath and
// the image fields already set in `sheet`): from its management file line,
// or for 1:25,000 sheets with a frame type from the catalogues. False after
// the failure message.
bool FillChosenSheet(SelectionSession& session, int mapKind, const SheetCandidate& chosen,
                     SheetState& sheet);

}  // namespace velmor
