// Qt's own texts (file dialogs, standard buttons, context menus) in Japanese,
// from the translations installed with Qt.
#pragma once

class QCoreApplication;

namespace velmor {

// Installs Qt's Japanese translations into `app`; false when they are not
// installed (Qt's texts then stay in English).
bool InstallQtJapaneseTranslations(QCoreApplication& app);

}  // namespace velmor
