// tulk: the management file converter. Without conversion options it opens
// its dialog; with them it converts without a window (and without a display).
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "converter/command_line.h"
#include "converter/ui/converter_application.h"
#include "platform/qt/qt_translations.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const velmor::ParsedArguments parsed = velmor::ParseArguments(arguments);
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
      return velmor::RunCommandLine(parsed.options, std::cout, std::cerr);
    case Mode::kDialog:
      break;
  }
  if (parsed.options.folder) {
    std::error_code error;
    std::filesystem::current_path(*parsed.options.folder, error);
    if (error) {
      std::cerr << "tulk: " << parsed.options.folder->string() << ": " << error.message() << "\n";
      return velmor::kExitWrongArguments;
    }
  }
  QApplication application(argc, argv);
  velmor::InstallQtJapaneseTranslations(application);
  return velmor::RunConverterDialog();
}
