/*
 * Routes printing, preview and PDF output through one Run method, which builds a context from the
 * current view and hands it to the routine for the command. The actions follow sheetLoaded: their
 * state is set at construction and again after a sheet load finishes or fails.
 */
#include "viewer/shell/print_commands.h"

#include <QDir>

#include "common/label_font.h"
#include "platform/qt/label_font_qt.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/main_frame.h"
#include "viewer/view/map_view.h"

namespace velmor {
namespace {

constexpr int kPrintCommandIds[] = {kCmdPrint, kCmdPrintPreview, kCmdPdfOutput};

}  // namespace

PrintCommands::PrintCommands(CMainFrame& frame, AppPaths& paths, DisplayRecords& records,
                             Prompter& prompter, std::vector<OverlayPainter> overlays,
                             QObject* parent)
    : QObject(parent),
      frame_(frame),
      paths_(paths),
      records_(records),
      prompter_(prompter),
      overlays_(std::move(overlays)),
      pdfFolder_(QDir::homePath().toStdString()) {
  for (const int id : kPrintCommandIds) {
    frame_.ConnectCommand(id, [this, id] { Run(id); });
  }
  connect(frame_.view(), &CVelmor3View::sheetLoadFinished, this,
          &PrintCommands::UpdateCommandStates);
  connect(frame_.view(), &CVelmor3View::sheetLoadFailed, this, &PrintCommands::UpdateCommandStates);
  // Must come after the connections, because ConnectCommand enables the action and would leave
  // printing available with no sheet.
  UpdateCommandStates();
}

void PrintCommands::UpdateCommandStates() {
  // action() gives nullptr for an unknown id, so each id in the list must be one the frame has
  // created.
  for (const int id : kPrintCommandIds) frame_.action(id)->setEnabled(records_.view.sheetLoaded);
}

void PrintCommands::Run(int commandId) {
  CVelmor3View& view = *frame_.view();
  if (!view.GuardCommand(prompter_)) return;
  PrintContext context(records_, view.imageBuffer(), options_, prompter_);
  context.mapKind = DisplayedMapKind(records_.view, paths_.mapKind);
  context.scroll = view.scrollPosition();
  context.overlays = overlays_;
  LabelFont font;
  LoadLabelFont(font, paths_.tableFolder, 0);
  context.labelFont = ToQFont(font);
  context.pdfFolder = pdfFolder_;
  context.parent = &frame_;
  switch (commandId) {
    case kCmdPrint:
      RunPrint(context);
      break;
    case kCmdPrintPreview:
      RunPrintPreview(context);
      break;
    default:
      RunPdfOutput(context);
      // Keeps the folder RunPdfOutput left in the context, so the next PDF starts from it; the
      // first one starts from the home folder.
      pdfFolder_ = context.pdfFolder;
      break;
  }
}

}  // namespace velmor
