// The commands that switch the map overlays: world-datum graticule (32802),
// mesh lines (32782), basic division lines (32784) and declination lines
// (32788). The four exclude one another. Each returns true when the view must
// be redrawn; the caller runs its command guard first, then updates the menu
// check marks from the overlay flags.
#pragma once

#include <functional>
#include <string>

#include "geodesy/sheet_shifts.h"
#include "platform/prompter.h"
#include "viewer/model/display_records.h"
#include "viewer/overlays/declination_lines.h"
#include "viewer/overlays/mesh_lines.h"

namespace velmor {

struct OverlayCommandContext {
  // The active map kind. The commands work with the displayed sheet's kind
  // (DisplayedMapKind), which a failed data check leaves in place.
  int mapKind = 1;
  // Looks the displayed sheet up with its Tokyo-datum north-west corner.
  std::function<SheetShiftResult()> lookupSheet;
  // The notice dialog about the 1:50,000 sheets of first-order mesh 4739.
  std::function<void()> showHachijoNotice;
};

// The lookup's result is negative when no parameter line was found.
bool LookupFailed(const SheetShiftResult& result);

// True for a 1:50,000 sheet whose south-west grid corner lies in mesh 4739.
bool IsHachijoSheet(const SheetState& sheet, int mapKind);

bool ToggleWorldGrid(DisplayRecords& records, const OverlayCommandContext& context,
                     Prompter& prompter);

// Runs the mesh settings dialog on `settings` and the on/off flag; false for
// Cancel (the settings then stay as they were).
using MeshDialogRunner = std::function<bool(MeshSettings& settings, bool& shown)>;

bool ChooseMeshLines(DisplayRecords& records, MeshSettings& settings,
                     const OverlayCommandContext& context, const MeshDialogRunner& runDialog,
                     Prompter& prompter);

// The settings as the mesh dialog opens with them: the world datum for a
// sheet of a world-datum catalogue other than an old-frame sheet, the Tokyo
// datum when the lookup fails (and the failure remembered).
void PrepareMeshSettings(MeshSettings& settings, const SheetState& sheet,
                         const SheetShiftResult& lookup);

// The message shown when the world datum is chosen although the lookup
// failed; empty when the choice is allowed.
std::string MeshWorldDatumRefusal(const MeshSettings& settings);

bool ToggleBasicDivision(DisplayRecords& records, Prompter& prompter);

// statusText receives the status bar text when the lines are switched on.
bool ToggleDeclinationLines(DisplayRecords& records, const OverlayCommandContext& context,
                            MagneticDeclination declination, Prompter& prompter,
                            std::string& statusText);

// Menu and palette enabling for the displayed sheet and its map kind.
bool MeshLinesEnabled(const SheetState& sheet, int mapKind);
bool DeclinationLinesEnabled(int mapKind);
bool BasicDivisionEnabled(const SheetState& sheet, int mapKind);

// A newly opened sheet keeps only the overlays it offers: the flag of one
// whose command is disabled for it could not be cleared otherwise.
void ClearUnavailableOverlays(OverlayFlags& flags, const SheetState& sheet, int mapKind);

}  // namespace velmor
