#include "viewer/import/import_entry.h"

#include "viewer/import/copy_offer.h"
#include "viewer/import/import_progress_dialog.h"
#include "viewer/setup/environment_dialog.h"

namespace velmor {

bool RunImportDialog(const std::filesystem::path& folder, SetupSession& session, QWidget* parent) {
  ViewerCatalogues& catalogues = session.catalogues;
  // The start-up load writes the same catalogues: it must have ended.
  catalogues.WaitForBasicLoad();
  MountTableCopyDrives drives;
  ImportServices services{
      session.paths,
      catalogues.program(),
      session.memory.candidates,
      session.sheet,
      session.prompter,
      drives,
      IndexedShiftLookup(ViewerCatalogues::ShiftSettings(session.paths, kMapKind25000),
                         catalogues.shiftCache()),
      [&session](QWidget* dialogParent) { RunEnvironmentDialog(session, dialogParent); },
  };
  ImportProgressDialog dialog(folder, std::move(services), parent);
  // A shutdown while the dialog runs (a signal, the session's end) writes
  // the catalogues only once the workers have stopped.
  catalogues.SetWorkerStop([&dialog] { dialog.StopWorkers(); });
  const bool ok = dialog.exec() == QDialog::Accepted;
  catalogues.SetWorkerStop({});
  return ok;
}

std::function<bool(std::size_t row)> ImageCopyOfferHook(SetupSession& session, QWidget* parent) {
  return [&session, parent](std::size_t row) {
    MountTableCopyDrives drives;
    ImageCopySession copy{session.paths, session.catalogues.program().sheetNames, drives,
                          session.prompter,
                          [&session, parent] { RunEnvironmentDialog(session, parent); }};
    return OfferImageCopy(copy, row);
  };
}

}  // namespace velmor
