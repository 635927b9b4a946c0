#include "state/startup.h"

#include <filesystem>

#include "state/game_state.h"
#include "state/resets.h"
#include "state/scenario.h"
#include "state/unit_types.h"

void InitializeAtStartUp() {
    // The whole folder name: a cut one would name another folder.
    RootPath = std::filesystem::current_path().string();
    StartScreenShown = false;
    DatabasesLoaded = false;
    FogOfWar = 1;
    VersionText = "Ver 1.25";
    VersionSuffix = ".0.";
    VersionBuild = 3;
    GFINALE = true;
    InitUnitTypes();
    BuildScenarioDatabase();
    QuickHelpOn = 1;
    ResetGameState();
    ResetMissionState();
}
