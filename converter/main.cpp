// tulk: the management file converter. Without conversion options it opens
// its dialog; with them it converts without a window (and without a display).
#include <QApplication>
#include <QIcon>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "common/program_folder.h"
#include "converter/command_line.h"
#include "converter/ui/converter_application.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/qt_translations.h"

namespace {

// The program folder by the viewer's rule. tulk only reads it, so a per-user
// folder that the viewer has not made yet gives way to the installed defaults
// (velmor.ini and the conversion parameters) instead of being created.
std::filesystem::path ProgramFolder(const std::optional<std::filesystem::path>& requested) {
  return velmor::ReadOnlyProgramFolder(velmor::ProcessProgramFolderPlaces(
      requested, {VELMOR_BIN_TO_DEFAULTS, VELMOR_BUILD_PROGRAM_DIR, VELMOR_BUILD_DEFAULTS}));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  velmor::ParsedArguments parsed = velmor::ParseArguments(arguments);
  using Mode = velmor::ParsedArguments::Mode;
  switch (parsed.mode) {
    case Mode::kHelp:
      std::cout << velmor::UsageText();
      return 0;
    case Mode::kVersion:
      std::cout << velmor::VersionText();
      return 0;
    case Mode::kError:
      std::cerr << "tulk: " << parsed.error << "\n"
                << "詳しくは tulk --help を参照してください。\n";
      return velmor::kExitWrongArguments;
    case Mode::kConvert:
      parsed.options.folder = ProgramFolder(parsed.options.folder);
      return velmor::RunCommandLine(parsed.options, std::cout, std::cerr);
    case Mode::kDialog:
      break;
  }
  // Qt sees no arguments: every one was ours.
  int qtArgc = 1;
  const std::unique_ptr<QApplication> application =
      velmor::StartGuiApplication(qtArgc, argv, "tulk");
  const std::filesystem::path folder = ProgramFolder(parsed.options.folder);
  std::error_code error;
  std::filesystem::current_path(folder, error);
  if (error) {
    std::cerr << "tulk: " << folder.string() << ": " << error.message() << "\n";
    return 1;
  }
  QApplication::setDesktopFileName(QStringLiteral("tulk"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("velmor4")));
  velmor::InstallQtJapaneseTranslations(*application);
  return velmor::RunConverterDialog();
}
