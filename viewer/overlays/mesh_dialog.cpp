#include "viewer/overlays/mesh_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "viewer/overlays/overlay_commands.h"

namespace velmor {

Cmesh::Cmesh(const MeshSettings& settings, bool shown, Prompter& prompter, QWidget* parent)
    : QDialog(parent), settings_(settings), prompter_(prompter) {
  setWindowTitle(QStringLiteral("メッシュ線の描画設定"));
  auto* layout = new QVBoxLayout(this);
  shownBox_ = new QCheckBox(this);
  shownBox_->setObjectName(QStringLiteral("321"));
  shownBox_->setChecked(shown);
  layout->addWidget(shownBox_);

  auto* datumBox = new QGroupBox(this);
  auto* datumLayout = new QVBoxLayout(datumBox);
  tokyo_ = new QRadioButton(QStringLiteral("日本測地系で表示"), datumBox);
  tokyo_->setObjectName(QStringLiteral("1004"));
  world_ = new QRadioButton(QStringLiteral("世界測地系で表示"), datumBox);
  world_->setObjectName(QStringLiteral("1005"));
  datumLayout->addWidget(tokyo_);
  datumLayout->addWidget(world_);
  (settings.datum == kMeshWorld ? world_ : tokyo_)->setChecked(true);
  layout->addWidget(datumBox);

  auto* typeBox = new QGroupBox(this);
  auto* typeLayout = new QVBoxLayout(typeBox);
  const char* typeTexts[] = {"３次メッシュ線で表示", "２倍統合メッシュ線で表示",
                             "５倍統合メッシュ線で表示"};
  for (int i = 0; i < 3; ++i) {
    types_[i] = new QRadioButton(QString::fromUtf8(typeTexts[i]), typeBox);
    types_[i]->setObjectName(QString::number(1006 + i));
    typeLayout->addWidget(types_[i]);
  }
  if (settings.type >= kMeshThird && settings.type <= kMeshFivefold) {
    types_[settings.type - 1]->setChecked(true);
  }
  layout->addWidget(typeBox);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(shownBox_, &QCheckBox::toggled, this, [this] { UpdateShownText(); });
  connect(world_, &QRadioButton::clicked, this, [this] { OnWorldClicked(); });
  UpdateShownText();
}

void Cmesh::UpdateShownText() {
  shownBox_->setText(shownBox_->isChecked() ? QStringLiteral("表示する")
                                            : QStringLiteral("表示しない"));
}

void Cmesh::OnWorldClicked() {
  const std::string refusal = MeshWorldDatumRefusal(settings_);
  if (refusal.empty()) return;
  prompter_.ShowMessage(refusal);
  tokyo_->setChecked(true);
}

MeshSettings Cmesh::settings() const {
  MeshSettings result = settings_;
  result.datum = world_->isChecked() ? kMeshWorld : kMeshTokyo;
  for (int i = 0; i < 3; ++i) {
    if (types_[i]->isChecked()) result.type = static_cast<std::int16_t>(i + 1);
  }
  return result;
}

bool Cmesh::shown() const { return shownBox_->isChecked(); }

bool Cmesh::Run(MeshSettings& settings, bool& shown, Prompter& prompter, QWidget* parent) {
  Cmesh dialog(settings, shown, prompter, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  settings = dialog.settings();
  shown = dialog.shown();
  return true;
}

}  // namespace velmor
