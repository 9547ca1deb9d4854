// The print commands of the File menu: 印刷, 印刷プレビュー and PDFに出力.
// They are enabled while a sheet is shown.
#pragma once

#include <QObject>
#include <filesystem>
#include <vector>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/print/print_flow.h"

namespace velmor {

class CMainFrame;

class PrintCommands : public QObject {
  Q_OBJECT

 public:
  // `overlays`: the painters of the map view's layers, which a print draws
  // over the map in the same order.
  PrintCommands(CMainFrame& frame, AppPaths& paths, DisplayRecords& records, Prompter& prompter,
                std::vector<OverlayPainter> overlays, QObject* parent = nullptr);

 private:
  void UpdateCommandStates();
  void Run(int commandId);

  CMainFrame& frame_;
  AppPaths& paths_;
  DisplayRecords& records_;
  Prompter& prompter_;
  std::vector<OverlayPainter> overlays_;
  PrintOptions options_;  // kept for the rest of the run
  std::filesystem::path pdfFolder_;
};

}  // namespace velmor
