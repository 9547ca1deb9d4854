/*
 * Carries the three print commands from the first checks to the output. Each one passes
 * MayPrint(), then ChooseOptions(), which stores the accepted choices in the context, and only
 * then builds the page setup and the job, because both read those stored options. PaintMapPages()
 * does the drawing for all three; they differ in the device it gets, a printer, the preview's
 * printer or a PDF writer on a memory buffer. WriteMapPdf() needs no context and reports failure
 * by its error code, leaving messages to the command.
 */
#include "viewer/print/print_flow.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <optional>
#include <string_view>

#include "common/atomic_file.h"
#include "viewer/display/image_decoder.h"
#include "viewer/view/sheet_title.h"

namespace velmor {
namespace {

constexpr char kNoSheet[] = "地図が選択されていません。";
constexpr char kInLegend[] = "凡例表示中は利用できません。";
constexpr char kNoLayout[] = "印刷する地図の範囲を求められないため、印刷できません。";
constexpr char kPrintFailed[] = "印刷できませんでした。\n\nプリンターを確認してください。";
constexpr char kPdfWritten[] = "出力しました。";
constexpr char kPdfFailed[] =
    "PDFファイルを出力できませんでした。\n\n出力先のフォルダを確認してください。";

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Tests for the sheet first, so with none loaded that message appears whatever the display mode
// is.
bool MayPrint(const PrintContext& context) {
  if (!context.records.view.sheetLoaded) {
    context.prompter.ShowMessage(kNoSheet);
    return false;
  }
  if (context.records.view.displayMode == DisplayMode::kLegend) {
    context.prompter.ShowMessage(kInLegend);
    return false;
  }
  return true;
}

// Gathers what the painter needs from the context. Call it after ChooseOptions(), since the
// options are copied. The job points at the context's records, which must outlive it and are not
// const: painting the overlays changes their client size for a while.
MapPrintJob JobOf(const PrintContext& context) {
  MapPrintJob job;
  job.records = &context.records;
  job.image = context.imageBuffer.Rows(context.records.image);
  job.palette = ToArgb32(BuildMapPalette(context.records.colours, context.mapKind,
                                         context.records.view.hiddenLayerMask));
  job.mapKind = context.mapKind;
  job.scroll = context.scroll;
  job.overlays = context.overlays;
  job.labelFont = context.labelFont;
  job.options = context.options;
  return job;
}

// The settings dialog; the chosen options are kept. False for cancel, and
// (with the message) for a sheet that cannot be laid out.
bool ChooseOptions(PrintContext& context, const QString& caption,
                   const PrintDialogRunner& runDialog) {
  // Passing 0 makes the dialog disable its true scale button.
  const int paperScale =
      TrueScaleAvailable(context.records, context.mapKind) ? PaperScaleOf(context.mapKind) : 0;
  PrintDialog dialog(
      caption, context.options, paperScale,
      [&context](const PrintOptions& options) -> std::size_t {
        // Counts pages with the layout code that painting uses, but on the nominal printable area
        // of the paper, so no printer is needed yet. LayoutOn() later asks the device for its own
        // area.
        const std::optional<PrintLayout> layout =
            LayoutSheetPrint(context.records, context.scroll, context.mapKind, options,
                             PrintableAreaMm(options.paper, options.orientation));
        return layout ? layout->pages.size() : 0;
      },
      context.parent);
  const bool accepted = runDialog ? runDialog(dialog) : dialog.exec() == QDialog::Accepted;
  if (!accepted) return false;
  // Stored before the page count is tested, so a choice that cannot be laid out is remembered too.
  // Cancel leaves the earlier options alone.
  context.options = dialog.options();
  if (dialog.pageCount() == 0) {
    context.prompter.ShowMessage(kNoLayout);
    return false;
  }
  return true;
}

QString DocumentName(const SheetState& sheet) { return Utf8(SheetTitle(TitleNamesOf(sheet))); }

}  // namespace

std::error_code WriteMapPdf(const std::filesystem::path& target, const MapPrintJob& job) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner scope destroys the writer while the buffer it writes into is still open; the bytes
    // are read only after that.
    QPdfWriter writer(&buffer);
    // Must precede painting, because LayoutOn() takes the printable area from the writer's page
    // layout.
    writer.setPageLayout(PageLayoutFor(job.options));
    writer.setCreator(QStringLiteral("velmor4"));
    if (job.records != nullptr) writer.setTitle(DocumentName(job.records->sheet));
    // Returns before the target is touched. A job without records ends here as well, as LayoutOn()
    // gives no layout for it.
    if (!PaintMapPages(writer, job)) return std::make_error_code(std::errc::invalid_argument);
  }
  buffer.close();
  const QByteArray& bytes = buffer.data();
  return WriteFileAtomically(
      target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void RunPrint(PrintContext& context, const PrintDialogRunner& runDialog) {
  if (!MayPrint(context) || !ChooseOptions(context, QStringLiteral("印刷"), runDialog)) return;
  QPrinter printer(QPrinter::HighResolution);
  // Set before the system dialog opens so that it starts from the chosen paper. What the printer
  // holds afterwards decides the page area, since LayoutOn() reads the device and not
  // options.paper.
  printer.setPageLayout(PageLayoutFor(context.options));
  printer.setDocName(DocumentName(context.records.sheet));
  QPrintDialog dialog(&printer, context.parent);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PaintMapPages(printer, JobOf(context))) context.prompter.ShowMessage(kPrintFailed);
}

void RunPrintPreview(PrintContext& context, const PrintDialogRunner& runDialog) {
  if (!MayPrint(context) || !ChooseOptions(context, QStringLiteral("印刷プレビュー"), runDialog)) {
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(PageLayoutFor(context.options));
  printer.setDocName(DocumentName(context.records.sheet));
  QPrintPreviewDialog preview(&printer, context.parent);
  preview.setWindowTitle(QStringLiteral("印刷プレビュー"));
  // The preview may ask for painting many times while exec() runs, for instance after a change of
  // orientation. Each request draws all pages from this one job, captured by reference, so the job
  // has to live until exec() returns.
  const MapPrintJob job = JobOf(context);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&job](QPrinter* shown) { PaintMapPages(*shown, job); });
  preview.exec();
}

bool RunPdfOutput(PrintContext& context, const PrintDialogRunner& runDialog) {
  if (!MayPrint(context) || !ChooseOptions(context, QStringLiteral("PDFに出力"), runDialog)) {
    return false;
  }
  std::filesystem::path start = context.pdfFolder;
  const std::string display = TitleNamesOf(context.records.sheet).display_name;
  // Replaces the last extension of the display name: sheet.map suggests sheet.pdf.
  start /= std::filesystem::path(display).stem().string() + ".pdf";
  const std::optional<std::filesystem::path> target = context.prompter.ChooseFileToSave(
      {"PDFファイルの出力先", start, "PDFファイル (*.pdf)|*.pdf|", "pdf"});
  if (!target) return false;
  // An error code converts to true when it holds an error, so this branch is the failure.
  if (WriteMapPdf(*target, JobOf(context))) {
    context.prompter.ShowMessage(kPdfFailed, MessageIcon::kError);
    return false;
  }
  // Only a successful write moves the folder where the next file choice starts.
  context.pdfFolder = target->parent_path();
  context.prompter.ShowMessage(kPdfWritten, MessageIcon::kInformation);
  return true;
}

}  // namespace velmor
