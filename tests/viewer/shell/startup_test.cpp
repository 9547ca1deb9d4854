#include "viewer/shell/startup.h"

#include <gtest/gtest.h>

#include "common/cp932.h"
#include "platform/scripted_prompter.h"
#include "tests/support/scoped_program_folder.h"

namespace velmor {
namespace {

constexpr const char kNoSetup[] =
    "初期設定がされていません。\n「地図の種類」および「環境設定」で設定を行ってください。";

void RunAll(AppPaths& paths, Prompter& prompter, const StartupCatalogueSteps& steps = {}) {
  bool read = false;
  EstablishSettings(paths, prompter, read);
  EXPECT_TRUE(read);
  RunCatalogueStartup(paths, steps);
}

TEST(Startup, WithoutPathDatShowsTheSetupMessageOnce) {
  ScopedProgramFolder folder("startup_none");
  AppPaths paths;
  ScriptedPrompter prompter;
  RunAll(paths, prompter);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{kNoSetup});
  EXPECT_EQ(paths.mapKind, 1);
  EXPECT_EQ(paths.programFolder, folder.path().string() + "/");
  EXPECT_EQ(paths.tableFolder, folder.path().string() + "/tbl/");
  for (const NationwideShift& shift : paths.nationwideShifts.byKind) {
    EXPECT_EQ(shift.latitudeSeconds, 12.0);
    EXPECT_EQ(shift.longitudeSeconds, -12.0);
  }
}

TEST(Startup, MapKindOutsideOneToThreeBecomesOne) {
  for (const char* kind : {"0", "4", "-1"}) {
    ScopedProgramFolder folder("startup_kind");
    folder.Write("path.dat", std::string(kind) + "\n/d25/\n/d50/\n");
    AppPaths paths;
    ScriptedPrompter prompter;
    RunAll(paths, prompter);
    EXPECT_TRUE(prompter.Texts().empty());
    EXPECT_EQ(paths.mapKind, 1) << kind;
    EXPECT_EQ(paths.currentDataFolder, "/d25/") << kind;
  }
}

TEST(Startup, CatalogueStepsRunInOrderAroundTheKindCheck) {
  ScopedProgramFolder folder("startup_steps");
  folder.Write("path.dat", "7\n");
  AppPaths paths;
  ScriptedPrompter prompter;
  std::vector<std::string> order;
  StartupCatalogueSteps steps;
  steps.discoverKanriFiles = [&](AppPaths& p) {
    order.push_back("discover kind " + std::to_string(p.mapKind));
  };
  steps.loadBasicManagementFiles = [&](AppPaths& p) {
    order.push_back("load kind " + std::to_string(p.mapKind));
  };
  RunAll(paths, prompter, steps);
  EXPECT_EQ(order, (std::vector<std::string>{"discover kind 7", "load kind 1"}));
}

TEST(Startup, ReadsNationwideValuesFromTheTableFolder) {
  ScopedProgramFolder folder("startup_ini");
  folder.Write("path.dat", "1\n");
  folder.Write("tbl/velmor.ini", *Utf8ToCp932("[全国変換値]\r\n50000_緯度=11.6\r\n50000_経度=-11.7\r\n"));
  AppPaths paths;
  ScriptedPrompter prompter;
  RunAll(paths, prompter);
  EXPECT_DOUBLE_EQ(paths.nationwideShifts.byKind[1].latitudeSeconds, 11.6);
  EXPECT_DOUBLE_EQ(paths.nationwideShifts.byKind[1].longitudeSeconds, -11.7);
  EXPECT_DOUBLE_EQ(paths.nationwideShifts.byKind[0].latitudeSeconds, 12.0);
}

}  // namespace
}  // namespace velmor
