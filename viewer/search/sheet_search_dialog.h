// The dialog of the sheet search: a search field, the matching sheets of all
// three map kinds (kind, code, name, frame type, whether the image is there)
// and OK to open the chosen one.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <unordered_map>

#include "viewer/search/sheet_search.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace velmor {

class SheetSearchDialog : public QDialog {
  Q_OBJECT

 public:
  // imagePresent: whether an entry's image is found (asked for shown rows only).
  SheetSearchDialog(const SearchIndex& index, std::function<bool(const SearchEntry&)> imagePresent,
                    QWidget* parent = nullptr);

  void SetQueryText(const QString& text);
  // The entry chosen on OK, and the query it was found by.
  std::optional<std::size_t> chosen() const { return chosen_; }
  const SearchQuery& query() const { return query_; }

  QLineEdit* field() const { return field_; }
  QTableWidget* table() const { return table_; }
  QLabel* status() const { return status_; }

  void accept() override;

 private:
  void Search();

  const SearchIndex& index_;
  std::function<bool(const SearchEntry&)> imagePresent_;
  std::unordered_map<std::size_t, bool> imageKnown_;
  SearchQuery query_;
  SearchResult result_;
  std::optional<std::size_t> chosen_;
  QLineEdit* field_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace velmor
