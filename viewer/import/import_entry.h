// The desktop entry points of the import and of the copy offer.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>

#include "viewer/setup/setup_session.h"

class QWidget;

namespace velmor {

// Runs the import dialog on `folder` (UTF-8 path of a data folder): the
// import into the viewer's own catalogue and the copy of new images. True
// when it ended with OK; false after a failed import (its message shown).
// Meant for SetupSession::runImport.
bool RunImportDialog(const std::filesystem::path& folder, SetupSession& session, QWidget* parent);

// The copy offer for a 1:25,000 sheet being opened, given its row in the
// sheet-name list; false keeps the selection dialog open (the user went to
// SetUp). `session` must outlive the returned function.
std::function<bool(std::size_t row)> ImageCopyOfferHook(SetupSession& session, QWidget* parent);

}  // namespace velmor
