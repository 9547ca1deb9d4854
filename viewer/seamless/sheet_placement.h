// Placing a listed sheet on the seamless map: its image found and its
// record read as opening it would, without a message or a question (a sheet
// whose record cannot be read is left out; one without an image is shown as
// its empty frame).
#pragma once

#include <optional>

#include "viewer/model/selection_session.h"
#include "viewer/seamless/placed_sheet.h"
#include "viewer/seamless/sheet_directory.h"

namespace velmor {

// `mapKind` 1, 2 or 3, the kind of `directory`. Reads the session's paths
// and catalogues; changes neither them nor the session's sheet.
std::optional<PlacedSheet> PlaceSheet(SelectionSession& session, int mapKind,
                                      const SheetDirectory& directory, std::size_t entry);

// The displayed sheet itself, as opening left it.
PlacedSheet PlaceShownSheet(SelectionSession& session, int mapKind, const SearchEntry& entry,
                            const SheetState& shown);

}  // namespace velmor
