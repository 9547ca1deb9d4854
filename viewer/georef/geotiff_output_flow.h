// The GeoTIFF output commands without the widgets: the checks, the output
// dialog's rules (run through an injected runner), the write and its report.
// The palette is the map palette as shown: current colours, hidden layers.
#pragma once

#include <functional>
#include <string>

#include "geodesy/sheet_shifts.h"
#include "platform/prompter.h"
#include "viewer/display/image_buffer.h"
#include "viewer/georef/geotiff_writer.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"

namespace velmor {

// Kept for the rest of the run.
struct GeoTiffOutputSettings {
  std::string fileName;  // native path (UTF-8); empty until one is chosen
  GeoTiffForm form = GeoTiffForm::kNorthUp;
};

// The dialog's rules: the file name typed or chosen, the form, OK.
class GeoTiffDialogLogic {
 public:
  GeoTiffDialogLogic(GeoTiffOutputSettings& settings, std::string programFolder,
                     Prompter& prompter);

  const std::string& fileName() const { return fileName_; }
  void SetFileName(std::string name) { fileName_ = std::move(name); }
  GeoTiffForm form() const { return form_; }
  void SetForm(GeoTiffForm form) { form_ = form; }

  // 出力ファイル指定: the save dialog; a name without the extension tif or
  // tiff gets ".tif". The name becomes the confirmed one.
  void ChooseFile();
  // OK: false keeps the dialog open (no name; an existing file that was not
  // confirmed and may not be replaced). True stores the settings.
  bool Accept();

 private:
  GeoTiffOutputSettings& settings_;
  std::string programFolder_;
  Prompter& prompter_;
  std::string fileName_;
  std::string confirmed_;
  GeoTiffForm form_;
};

struct GeoTiffOutputContext {
  GeoTiffOutputContext(DisplayRecords& records, const ImageBuffer& imageBuffer,
                       const AppPaths& paths, GeoTiffOutputSettings& settings, Prompter& prompter)
      : records(records),
        imageBuffer(imageBuffer),
        paths(paths),
        settings(settings),
        prompter(prompter) {}

  DisplayRecords& records;
  const ImageBuffer& imageBuffer;
  const AppPaths& paths;
  GeoTiffOutputSettings& settings;
  Prompter& prompter;
  // The displayed sheet's shift lookup (its Tokyo-datum north-west corner).
  std::function<SheetShiftResult()> lookupSheet;
  std::function<void(const std::string&)> setStatus;  // status bar pane 0 (UTF-8)
  std::function<void(const std::string&)> log;        // a line for the log (UTF-8)
};

using GeoTiffDialogRunner = std::function<bool(GeoTiffDialogLogic&)>;
// Runs the write (returning its result) while the wait cursor is shown.
using GeoTiffBusyRunner = std::function<int(const std::function<int()>&)>;

// Results: 1 written, 0 refused or cancelled, -1 the file could not be written.
int RunGeoTiffOutputFlow(const ImagePart& part, GeoTiffOutputContext& context,
                         const GeoTiffDialogRunner& runDialog, const GeoTiffBusyRunner& busy = {});
// The whole sheet; the caller has run the command guard.
int RunWholeSheetGeoTiffOutputFlow(GeoTiffOutputContext& context,
                                   const GeoTiffDialogRunner& runDialog,
                                   const GeoTiffBusyRunner& busy = {});

}  // namespace velmor
