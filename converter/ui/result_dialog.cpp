/*
 * Builds a window that reports a finished conversion and lists the lines of its result file.
 * Everything happens in the constructor, so the list is a snapshot: later changes to the file do
 * not appear.
 */
#include "converter/ui/result_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "common/cp932.h"
#include "common/text_lines.h"
#include "converter/converter_messages.h"

namespace velmor {
namespace ct = converter_text;
namespace {

// The text is copied into a QString at once, so a caller may pass a temporary string, as is done
// for the path line.
QLabel* Text(QWidget* parent, int id, std::string_view utf8) {
  auto* label =
      new QLabel(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), parent);
  label->setObjectName(QStringLiteral("text%1").arg(id));
  return label;
}

}  // namespace

ResultDialog::ResultDialog(int target, const std::filesystem::path& resultFile, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QString::fromUtf8(ct::kResultCaption.data(),
                                   static_cast<qsizetype>(ct::kResultCaption.size())));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text(this, 1021, ct::ResultHeadline(target)));
  layout->addWidget(Text(this, 1022, ct::kResultWrittenTo));
  layout->addWidget(Text(this, 1023, "    " + resultFile.string()));
  layout->addWidget(Text(this, 1024, ct::kResultInfo1));
  layout->addWidget(Text(this, 1025, ct::kResultInfo2));

  lines_ = new QListWidget(this);
  lines_->setObjectName(QStringLiteral("list1031"));
  lines_->setMinimumSize(520, 240);
  // Lines are cut at 499 CP932 bytes before conversion to UTF-8. If the file cannot be read, the
  // list stays empty and the dialog still opens.
  if (const auto read = ReadTextLines(resultFile, 499)) {
    for (const std::string& line : *read) {
      lines_->addItem(QString::fromStdString(Cp932ToUtf8Lossy(line)));
    }
  }
  layout->addWidget(lines_, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

}  // namespace velmor
