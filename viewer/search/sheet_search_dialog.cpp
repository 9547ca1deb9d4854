/*
 * Every change of the query text reruns the search and rebuilds the table, so row n on screen
 * stays the same as result_.matches[n]. accept() depends on that match to turn the current row
 * into an index into index_.entries, which is what chosen() hands out. The index is held by
 * reference and must outlive the dialog.
 */
#include "viewer/search/sheet_search_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/cp932.h"
#include "common/sjis_text.h"

namespace velmor {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr char kChooseRow[] = "地図を選択してください。";

}  // namespace

SheetSearchDialog::SheetSearchDialog(const SearchIndex& index,
                                     std::function<bool(const SearchEntry&)> imagePresent,
                                     QWidget* parent)
    : QDialog(parent), index_(index), imagePresent_(std::move(imagePresent)) {
  setWindowTitle(Utf8("地図を検索"));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(Utf8("図名（漢字・よみ）、図葉コード・メッシュコード、または緯度経度"
                                 "（世界測地系。日本測地系は「日本測地系」を付ける）："),
                            this);
  prompt->setWordWrap(true);
  layout->addWidget(prompt);
  field_ = new QLineEdit(this);
  layout->addWidget(field_);
  table_ = new QTableWidget(0, 5, this);
  table_->setHorizontalHeaderLabels(
      {Utf8("種類"), Utf8("図葉コード"), Utf8("図名"), Utf8("図郭"), Utf8("画像")});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(table_);
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  layout->addWidget(status_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(Utf8("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(Utf8("キャンセル"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &SheetSearchDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &SheetSearchDialog::reject);
  // Connected only once table_ and status_ exist, since Search() writes to both.
  connect(field_, &QLineEdit::textChanged, this, [this] { Search(); });
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
  resize(560, 420);
  // Runs once with the empty field so the index notes show before anything is typed.
  Search();
}

// Searches through textChanged, so setting the text the field already holds starts no new search.
void SheetSearchDialog::SetQueryText(const QString& text) { field_->setText(text); }

void SheetSearchDialog::Search() {
  query_ = ParseSearchQuery(field_->text().toStdString());
  result_ = FindSheets(index_, query_);
  // Dropping to zero rows first discards the old items and the current row; without matches,
  // currentRow() is then -1 and accept() refuses.
  table_->setRowCount(0);
  table_->setRowCount(static_cast<int>(result_.matches.size()));
  for (std::size_t row = 0; row < result_.matches.size(); ++row) {
    const std::size_t at = result_.matches[row].entry;
    const SearchEntry& e = index_.entries[at];
    // Cached by entry index, not by row, because the same entry moves between rows as the query
    // changes. imagePresent_ is asked once per entry in the dialog's lifetime; without a callback
    // the answer is false.
    auto known = imageKnown_.find(at);
    if (known == imageKnown_.end()) {
      known = imageKnown_.emplace(at, imagePresent_ ? imagePresent_(e) : false).first;
    }
    const QString texts[] = {Utf8(MapKindLabel(e.mapKind)), Utf8(CodeLabel(e)),
                             Utf8(Cp932ToUtf8Lossy(TrimBlanks(e.candidate.name))),
                             Utf8(FrameTypeLabel(e)), Utf8(known->second ? "有" : "無")};
    for (int column = 0; column < 5; ++column) {
      table_->setItem(static_cast<int>(row), column, new QTableWidgetItem(texts[column]));
    }
  }
  // Makes the first match current, so OK works without a click in the table.
  if (!result_.matches.empty()) table_->selectRow(0);
  QString status = Utf8(result_.message);
  // The truncation notice replaces the search's own message; the index notes follow either one,
  // each on its own line.
  if (result_.truncated) status = Utf8("該当する地図が多いため、一部のみ表示しています。");
  for (const std::string& note : index_.notes) {
    if (!status.isEmpty()) status += QLatin1Char('\n');
    status += Utf8(note);
  }
  status_->setText(status);
}

void SheetSearchDialog::accept() {
  const int row = table_->currentRow();
  // Returning without QDialog::accept() keeps the dialog open, with the search message as the
  // reason or, if that is empty, the request to choose a row.
  if (row < 0 || static_cast<std::size_t>(row) >= result_.matches.size()) {
    status_->setText(Utf8(result_.message.empty() ? kChooseRow : result_.message));
    return;
  }
  chosen_ = result_.matches[static_cast<std::size_t>(row)].entry;
  QDialog::accept();
}

}  // namespace velmor
