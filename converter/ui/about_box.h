// The converter's about box: program name and version.
#pragma once

#include <QWidget>

namespace velmor {

void ShowAboutBox(QWidget* parent);

}  // namespace velmor
