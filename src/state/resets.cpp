/*
 * Puts the shared tables and counters back to their starting values at three depths: one battle,
 * the whole mission, or everything. ResetGameState works field by field because some values
 * outlive a battle, among them the units' technology bytes, TurnsInZone and the objectives' Turns.
 * ResetSharedState replaces whole objects instead, so nothing in them survives.
 */
#include "state/resets.h"

#include "state/clock.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/land_file.h"
#include "state/random.h"
#include "state/scenario.h"
#include "state/unit_types.h"

void ResetGameState() {
    for (auto& column : MapGrid)
        column.Fill(0);
    for (auto& column : OverlayGrid)
        column.Fill(0);

    // A free slot keeps its technology bytes: only creation sets them.
    for (UnitRecord& u : Units) {
        // A default record supplies every other field, so a field added to UnitRecord is cleared
        // here unless it is copied over below.
        UnitRecord cleared;
        cleared.TechSpeed = u.TechSpeed;
        cleared.TechRadar = u.TechRadar;
        cleared.TechArmor = u.TechArmor;
        cleared.TechFire = u.TechFire;
        cleared.TechRange = u.TechRange;
        cleared.Energy = u.Energy;
        u = cleared;
    }

    for (long g = 1; g <= 20; ++g) {
        EnemyGroupRecord& group = EnemyGroups[g];
        group.Number = static_cast<std::uint8_t>(g);
        group.Zone = 0;
        group.PreviousZone = 0;
        group.Sector = 0;
        group.SectorKind = ' ';
        group.TurnsInSector = 0;
        group.ShipCount = 0;
        group.Ships.Fill(0);
        // TurnsInZone is carried into the next battle.
    }

    MapWidth = DefaultMapSize;
    MapHeight = DefaultMapSize;
    ScrollX = 0;
    ScrollY = 0;
    GMARKobj = 0;
    RubberBandActive = 0;
    GroupSelection.Fill(0);
    GNOBROD = 0;
    EnemyUnitCount = 0;
    EnemyGroupCount = 0;
    MiniMapScale = 0;
    MiniMapOffsetX = 0;
    MiniMapOffsetY = 0;
    GNOAVION = 0;
    DeployRowsLeft = 0;
    DeploymentActive = 0;
    DeployUnit = 0;
    GVREME = 0;
    // GameType itself is not reset here, so the test sees the value set before the call.
    if (GameType != 3) PlayerNation = 0;  // a campaign keeps its nation from stage to stage
    EnemyNation = 0;
    OrderMode = 0;
    GroupMode = 0;
    HoverUnit = 0;
    ZoneCount = 0;
    MapNumber = 0;
    ScenarioNumber = 0;
    ScenarioKey = 0;
    ObjectCount = 0;
    NeedBattleInit = 0;
    SetupDone = 0;
    EnemyForceValue = 0;
    MessageCode = 0;
    RangeCircleShown = 0;
    MissionScore = 0;

    for (Objective& o : Objectives) {
        const std::uint8_t turns = o.Turns;
        o = Objective{};
        o.Turns = turns;
    }
    DestroyedUnitsLog.Fill(LossEntry{});
    LastKnownMarkers.Fill(LastKnownMarker{});
    PortList.Fill(PortRecord{});
}

void ResetMissionState() {
    Difficulty = 2;
    ProductionPoints = 0;
    MissionScore = 0;
    EnemyProductionPoints = 0;
    MissionResult = 0;
    // Unlike the battle reset, this drops the nation of a campaign too.
    PlayerNation = 0;
    Campaign = CampaignRecord{};
}

void ResetSharedState() {
    State = GameState{};
    Types = TypeTables{};
    ScenarioTable = ScenarioTableType{};
    Hooks = StateHooks{};
    // Seed 1 gives the same generator state as program load, so a test's random draws repeat until
    // something calls Randomize.
    SetRandomSeed(1);
    InstallClock(nullptr);
    ClearLastLandFileError();
}
