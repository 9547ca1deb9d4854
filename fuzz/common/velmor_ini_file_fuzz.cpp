// Any bytes as the table folder's velmor.ini, under each spelling of its
// name: the loaders of the viewer's start-up, its information dialogs and
// the converter.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "common/velmor_ini.h"
#include "converter/converter_state.h"
#include "fuzz/support/fuzz_files.h"
#include "geodesy/nationwide_shifts.h"
#include "viewer/info/info_texts.h"

namespace {

constexpr std::string_view kNames[] = {"velmor.ini", "VELMOR.INI", "Velmor.Ini"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  if (size == 0) return 0;
  static const std::filesystem::path table = [] {
    std::filesystem::create_directories(fuzzing::FuzzFolder() / "tbl");
    return fuzzing::FuzzFolder() / "tbl";
  }();
  // The first byte picks the name (the other spellings are removed) and
  // the reader: the viewer's start-up, its information dialogs or the
  // converter.
  const std::size_t chosen = data[0] % std::size(kNames);
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (i != chosen) std::filesystem::remove(table / kNames[i]);
  }
  fuzzing::WriteFuzzFile(table / kNames[chosen], fuzzing::AsText(data + 1, size - 1));

  switch (data[0] / 4 % 3) {
    case 0:
      ReadNationwideShifts(LoadVelmorIni(table));
      break;
    case 1:
      LoadInfoExplanations(table);
      break;
    default: {
      ConverterState state;
      state.programFolder = fuzzing::FuzzFolder();
      state.tableFolder = table;
      ReadConverterIni(state);
      break;
    }
  }
  return 0;
}
