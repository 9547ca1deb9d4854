// The three print commands: 印刷 (the settings, then the system's print
// dialog), 印刷プレビュー (the settings, then the preview) and PDFに出力 (the
// settings, then the file name; the file is replaced atomically).
#pragma once

#include <QFont>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "platform/prompter.h"
#include "viewer/display/image_buffer.h"
#include "viewer/model/display_records.h"
#include "viewer/print/map_print.h"
#include "viewer/print/print_dialog.h"

namespace velmor {

struct PrintContext {
  PrintContext(DisplayRecords& records, const ImageBuffer& imageBuffer, PrintOptions& options,
               Prompter& prompter)
      : records(records), imageBuffer(imageBuffer), options(options), prompter(prompter) {}

  DisplayRecords& records;
  const ImageBuffer& imageBuffer;
  PrintOptions& options;  // the dialog's choices, kept for the next print
  Prompter& prompter;
  int mapKind = 0;                       // of the displayed sheet
  ScrollPoint scroll;                    // of the map view
  std::vector<OverlayPainter> overlays;  // the map view's, in its drawing order
  QFont labelFont;
  std::filesystem::path pdfFolder;  // where the file choice starts
  QWidget* parent = nullptr;
};

// Shows the settings dialog modally and returns true for OK; tests replace it.
using PrintDialogRunner = std::function<bool(PrintDialog& dialog)>;

// Writes the pages as a PDF file: painted into memory, then written under a
// temporary name beside the target and renamed over it. On a failure the
// old file stays as it was and no partial file is left.
std::error_code WriteMapPdf(const std::filesystem::path& target, const MapPrintJob& job);

// The commands; each refuses without a sheet and in the legend.
void RunPrint(PrintContext& context, const PrintDialogRunner& runDialog = {});
void RunPrintPreview(PrintContext& context, const PrintDialogRunner& runDialog = {});
// True when a file was written.
bool RunPdfOutput(PrintContext& context, const PrintDialogRunner& runDialog = {});

}  // namespace velmor
