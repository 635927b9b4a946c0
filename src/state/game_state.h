// The shared game state: the unit table and its id bands, the ports, losses, markers, computer groups,
// zones and the campaign record, the counted lists, the map grids, the technology levels, the scenario
// in play, the global scalars and the constants.
//
// Everything mutable lives in one instance, `State` (a GameState), so a test resets all of it with
// `State = GameState{};`. Each table and scalar is also reachable under its own name (`Units`,
// `MapGrid`, `GNOBROD`, ...), a reference into `State`, so game code reads like the game's own tables.
// The unit-type tables are in unit_types.h (`Types`), the built-in scenario table in scenario.h.
#pragma once

#include <cstdint>
#include <string>

#include "state/ranged_array.h"
#include "state/scenario_record.h"
#include "state/short_string.h"

// ---- Constants ----------------------------------------------------------------------------------

inline constexpr std::uint16_t CellSize = 42;
inline constexpr std::uint16_t ViewRows = 18;
inline constexpr std::uint16_t ViewColumns = 18;
inline constexpr std::uint16_t PlayerUnitBase = 60000;  // map values from here up are unit ids
inline constexpr std::uint16_t EnemyUnitBase = 60200;
inline constexpr std::uint8_t MaxTechGroup = 12;
inline constexpr std::uint8_t MaxScenarios = 140;
inline constexpr std::uint8_t UnitTypeSlotCount = 109;
inline constexpr const char* GameTitle = "DRAVENHOLD WW2";
inline constexpr std::int32_t ScreenWidth = 1024;
inline constexpr std::int32_t ScreenHeight = 768;
inline constexpr std::int32_t MapSizeMax = 100;  // the grids' declared size
inline constexpr std::int32_t DefaultMapSize = 96;

// Unit id bands.
inline constexpr std::uint16_t FirstUnitId = 60001;
inline constexpr std::uint16_t LastUnitId = 60400;
inline constexpr std::uint16_t FirstPlayerUnitId = 60001;
inline constexpr std::uint16_t LastPlayerUnitId = 60089;
inline constexpr std::uint16_t FirstPlayerTailId = 60101;
inline constexpr std::uint16_t LastPlayerTailId = 60199;
inline constexpr std::uint16_t FirstEnemyUnitId = 60201;
inline constexpr std::uint16_t LastEnemyUnitId = 60299;
inline constexpr std::uint16_t FirstEnemyTailId = 60301;
inline constexpr std::uint16_t LastEnemyTailId = 60399;
inline constexpr std::uint16_t TailIdOffset = 100;  // a two-cell ship's second cell is its id + 100

// STANJE values of computer units.
inline constexpr std::uint8_t StateNone = 0;
inline constexpr std::uint8_t StateToLaneEnd = 1;
inline constexpr std::uint8_t StatePatrolling = 2;
inline constexpr std::uint8_t StateToZoneCentre = 10;
inline constexpr std::uint8_t StateChoosingSector = 11;
inline constexpr std::uint8_t StateToZonePort = 12;
inline constexpr std::uint8_t StateHolding = 20;

// ---- Records ------------------------------------------------------------------------------------

// One unit or object. Field names are the game's own; the saved-game file stores this record at fixed
// offsets (see the saved-game code), so the order matches that image.
struct UnitRecord {
    std::uint16_t Id = 0;
    std::uint8_t X = 0;  // 0 = not on the map
    std::uint8_t Y = 0;
    std::uint8_t Heading = 0;  // 0 east, 1 south-east, ... 6 north, 7 north-east
    std::uint8_t Variant = 0;
    ShortString<15> IME;  // unit name
    std::uint8_t STANJE = 0;
    std::uint8_t X2 = 0;  // ordered cell
    std::uint8_t Y2 = 0;
    std::uint8_t VID = 0;  // 1 = visible
    std::uint8_t spare26 = 0;
    std::uint8_t spare27 = 0;
    std::uint8_t X3 = 0;
    std::uint16_t Y3 = 0;
    std::uint8_t ZONA = 0;
    std::uint8_t SEKTOR = 0;
    std::uint8_t SINA = 0;
    std::uint8_t GRUPA = 0;
    std::uint8_t Speed = 0;
    std::uint8_t RadarRange = 0;  // sight pattern 0..5
    std::uint8_t oklop = 0;       // armour points
    std::uint8_t PALJBA = 0;      // shots left this turn
    std::uint8_t TIP = 0;         // unit type
    std::uint16_t POZADINA = 0;   // map value under the unit
    std::uint16_t BMP = 0;        // picture group
    std::uint8_t spare46 = 0;
    std::uint8_t spare47 = 0;
    std::uint8_t Selected = 0;
    std::uint8_t Acted = 0;
    std::uint8_t PatrolLegs = 0;
    std::uint16_t ISPOD = 0;
    std::uint8_t Active = 0;
    std::uint8_t AttackMarks = 0;
    std::uint8_t PortAttackMark = 0;
    std::uint8_t TechSpeed = 0;
    std::uint8_t TechRadar = 0;
    std::uint8_t TechArmor = 0;
    std::uint8_t TechFire = 0;
    std::uint8_t TechRange = 0;
    std::uint8_t Energy = 0;

    bool operator==(const UnitRecord&) const = default;
};

struct PortRecord {
    std::uint8_t X = 0;  // element 0 of PortList: the count
    std::uint8_t Y = 0;
    std::uint8_t Owner = 0;  // 1 player, 2 computer
    std::uint8_t StartOwner = 0;
    std::uint8_t Zone = 0;
    std::uint8_t Kind = 0;  // 1 major port, 2 port
    std::uint8_t Captured = 0;
    bool operator==(const PortRecord&) const = default;
};

struct LossEntry {
    std::uint8_t Type = 0;  // element 0 of DestroyedUnitsLog: the count
    std::uint8_t Side = 0;  // 1 player, 2 computer
    bool operator==(const LossEntry&) const = default;
};

struct LastKnownMarker {
    std::uint8_t X = 0;  // element 0 of LastKnownMarkers: the count
    std::uint8_t Y = 0;
    std::uint16_t ReplacedCode = 0;
    bool operator==(const LastKnownMarker&) const = default;
};

struct EnemyGroupRecord {
    std::uint8_t Number = 0;
    std::uint8_t Sector = 0;
    std::uint8_t Zone = 0;
    std::uint8_t PreviousZone = 0;
    char SectorKind = 0;
    std::uint8_t ShipCount = 0;
    RangedArray<std::uint16_t, 1, 4> Ships;
    std::int32_t TurnsInSector = 0;
    std::uint8_t TurnsInZone = 0;
    bool operator==(const EnemyGroupRecord&) const = default;
};

struct LaneRecord {
    std::uint8_t FU = 0;
    std::int32_t EKS0X = 0;
    std::int32_t EKS0Y = 0;
    std::int32_t EKS1X = 0;
    std::int32_t EKS1Y = 0;
    std::uint8_t LaneClass = 0;  // 1 short, 2 medium, 3 long
    bool operator==(const LaneRecord&) const = default;
};

struct SectorRecord {
    char Kind = 0;  // 'H', 'V' or 'K'
    RangedArray<LaneRecord, 1, 3> Lanes;
    std::uint8_t Group = 0;
    std::uint8_t VELICINA = 0;
    bool operator==(const SectorRecord&) const = default;
};

struct ZoneRecord {
    std::uint8_t Size = 0;  // tactical zones: side in cells; edge zones 1..4: edge code
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    RangedArray<std::uint8_t, 1, 5> Links;
    std::uint8_t SideGroup = 0;
    RangedArray<SectorRecord, 1, 30> Sectors;
    std::uint8_t SectorCount = 0;
    std::uint8_t Port = 0;  // PortList index, 0 none
    bool operator==(const ZoneRecord&) const = default;
};

struct CampaignStage {
    std::uint8_t Result = 0;
    std::uint16_t Score = 0;
    std::uint16_t MaxScore = 0;
    bool operator==(const CampaignStage&) const = default;
};

struct CampaignRecord {
    std::uint8_t Number = 0;
    std::uint16_t Key = 0;
    ShortString<15> Name;
    std::uint16_t CarriedPoints = 0;
    std::uint16_t TotalScore = 0;
    std::uint8_t Stage = 0;
    std::uint16_t SpareWord = 0;  // the saved game's unnamed word after Stage; always 0
    RangedArray<CampaignStage, 1, 16> Stages;
    std::uint8_t Finished = 0;
    bool operator==(const CampaignRecord&) const = default;
};

// One decoded map cell (see map_grid.h).
struct CellInfo {
    std::int32_t Code = 0;
    std::uint8_t SightState = 0;
    std::uint8_t ShoreKind = 0;
    std::uint8_t Tile = 0;
    std::uint8_t Symbol = 0;
    std::uint8_t PortKind = 0;
    std::uint8_t ReachMark = 0;
    std::uint8_t CornerCount = 0;
    std::int32_t CodeGroup = 0;
    std::uint8_t Land = 0;
    bool operator==(const CellInfo&) const = default;
};

// One decoded slot of an overlay cell (see map_grid.h).
struct OverlaySlot {
    std::uint8_t Raw = 0;
    std::uint8_t Variant = 0;
    std::uint8_t Piece = 0;
    std::uint8_t Enemy = 0;
    std::uint8_t Hidden = 0;
    bool operator==(const OverlaySlot&) const = default;
};

// ---- Table types --------------------------------------------------------------------------------

using GridColumn = RangedArray<std::uint16_t, 1, 100>;
using Grid = RangedArray<GridColumn, 1, 100>;  // [x][y], column first
using UnitTable = RangedArray<UnitRecord, FirstUnitId, LastUnitId>;
using PortListTable = RangedArray<PortRecord, 0, 25>;
using DestroyedUnitsTable = RangedArray<LossEntry, 0, 101>;
using LastKnownMarkerTable = RangedArray<LastKnownMarker, 0, 29>;
using GroupSelectionTable = RangedArray<std::uint16_t, 0, 49>;
using AgonicTable = RangedArray<std::uint16_t, 0, 30>;
using AodstrelTable = RangedArray<std::uint16_t, 0, 20>;
using EnemyGroupTable = RangedArray<EnemyGroupRecord, 1, 20>;
using ZoneTable = RangedArray<ZoneRecord, 1, 26>;
using ReachGridTable = RangedArray<RangedArray<std::uint8_t, -10, 10>, -10, 10>;  // [dx][dy]
using TechLevelTable =
    RangedArray<RangedArray<RangedArray<std::uint8_t, 1, 5>, 0, 12>, 1, 2>;  // [side][group][kind]
using ScenarioObjectives = RangedArray<Objective, 1, 2>;

// ---- The shared state ---------------------------------------------------------------------------

// Every default below is the value at program load.
struct GameState {
    // Tables.
    UnitTable Units;
    PortListTable PortList;
    DestroyedUnitsTable DestroyedUnitsLog;
    LastKnownMarkerTable LastKnownMarkers;
    GroupSelectionTable GroupSelection;
    AgonicTable AGONIC;
    AodstrelTable AODSTREL;
    EnemyGroupTable EnemyGroups;
    ZoneTable Zones;
    CampaignRecord Campaign;
    ReachGridTable ReachGrid;
    Grid MapGrid;
    Grid OverlayGrid;
    CellInfo MapCellInfo;
    RangedArray<OverlaySlot, 1, 2> OverlayCellInfo;
    TechLevelTable TechLevels;
    ScenarioRecord CurrentScenario;
    ScenarioObjectives Objectives;

    // Map size: set by the land loader, 96 again after the game reset.
    std::int32_t MapWidth = DefaultMapSize;
    std::int32_t MapHeight = DefaultMapSize;

    // 16-bit scalars.
    std::uint16_t GVREME = 0;  // turn number
    std::uint16_t MapNumber = 0;
    std::uint16_t ScenarioNumber = 0;
    std::uint16_t ScenarioKey = 0;
    std::uint16_t EnemyProductionPoints = 0;
    std::uint16_t MissionScore = 0;
    std::uint16_t EnemyForceValue = 0;
    std::uint16_t GMARKobj = 0;  // selected unit
    std::uint16_t HoverUnit = 0;
    std::uint16_t DeployUnit = 0;

    // Byte scalars.
    std::uint8_t GameType = 0;    // 1 death match, 2 mission, 3 campaign
    std::uint8_t Difficulty = 0;  // 1 CADET, 2 CAPTAIN, 3 ADMIRAL
    std::uint8_t PlayerNation = 0;
    std::uint8_t EnemyNation = 0;
    std::uint8_t MissionResult = 0;  // 0 defeat, 1..3 victories, 100 aborted
    std::uint8_t GNOBROD = 0;        // player slots in use
    std::uint8_t GNOAVION = 0;
    std::uint8_t EnemyUnitCount = 0;
    std::uint8_t EnemyGroupCount = 0;
    std::uint8_t ZoneCount = 0;
    std::uint8_t ObjectCount = 0;
    std::uint8_t OrderMode = 0;
    std::uint8_t GroupMode = 0;
    std::uint8_t RubberBandActive = 0;
    std::uint8_t DeploymentActive = 0;
    std::uint8_t DeployRowsLeft = 0;
    std::uint8_t MiniMapScale = 0;
    std::uint8_t MiniMapOffsetX = 0;
    std::uint8_t MiniMapOffsetY = 0;
    std::uint8_t GameOver = 0;
    std::uint8_t NeedBattleInit = 0;
    std::uint8_t SetupDone = 0;
    std::uint8_t LoadedGame = 0;
    std::uint8_t NewContact = 0;
    std::uint8_t BlinkEnabled = 0;
    std::uint8_t RangeCircleShown = 0;
    std::uint8_t EnemyTurnActive = 0;
    std::uint8_t MessageCode = 0;
    std::uint8_t ForcesScreenMode = 0;
    std::uint8_t ScoreTableKind = 0;
    std::uint8_t CurtainShown = 0;
    std::uint8_t FogOfWar = 0;
    std::uint8_t QuickHelpOn = 0;
    std::uint8_t VersionBuild = 0;

    // Signed 32-bit scalars.
    std::int32_t ProductionPoints = 0;
    std::int32_t ScrollX = 0;
    std::int32_t ScrollY = 0;

    // Release flag: the release build never writes the scenario file. True from the start so that no
    // state reset can turn a test into a development build by accident.
    bool GFINALE = true;

    // Menu flags (set false at start-up, then by the start screen and the menu).
    bool StartScreenShown = false;
    bool DatabasesLoaded = false;

    // Program folder, whole: every data path is RootPath plus a fixed folder and file part.
    std::string RootPath;
    std::string VersionText;
    std::string VersionSuffix;
    double FontScale = 1.0;

    // Field by field, for the tests of loaders and set-ups that must leave the state as it was.
    bool operator==(const GameState&) const = default;
};

inline GameState State;

// ---- The game's own names for the shared state --------------------------------------------------

inline UnitTable& Units = State.Units;
inline PortListTable& PortList = State.PortList;
inline DestroyedUnitsTable& DestroyedUnitsLog = State.DestroyedUnitsLog;
inline LastKnownMarkerTable& LastKnownMarkers = State.LastKnownMarkers;
inline GroupSelectionTable& GroupSelection = State.GroupSelection;
inline AgonicTable& AGONIC = State.AGONIC;
inline AodstrelTable& AODSTREL = State.AODSTREL;
inline EnemyGroupTable& EnemyGroups = State.EnemyGroups;
inline ZoneTable& Zones = State.Zones;
inline CampaignRecord& Campaign = State.Campaign;
inline ReachGridTable& ReachGrid = State.ReachGrid;
inline Grid& MapGrid = State.MapGrid;
inline Grid& OverlayGrid = State.OverlayGrid;
inline CellInfo& MapCellInfo = State.MapCellInfo;
inline RangedArray<OverlaySlot, 1, 2>& OverlayCellInfo = State.OverlayCellInfo;
inline TechLevelTable& TechLevels = State.TechLevels;
inline ScenarioRecord& CurrentScenario = State.CurrentScenario;
inline ScenarioObjectives& Objectives = State.Objectives;

inline std::int32_t& MapWidth = State.MapWidth;
inline std::int32_t& MapHeight = State.MapHeight;
inline std::uint16_t& GVREME = State.GVREME;
inline std::uint16_t& MapNumber = State.MapNumber;
inline std::uint16_t& ScenarioNumber = State.ScenarioNumber;
inline std::uint16_t& ScenarioKey = State.ScenarioKey;
inline std::uint16_t& EnemyProductionPoints = State.EnemyProductionPoints;
inline std::uint16_t& MissionScore = State.MissionScore;
inline std::uint16_t& EnemyForceValue = State.EnemyForceValue;
inline std::uint16_t& GMARKobj = State.GMARKobj;
inline std::uint16_t& HoverUnit = State.HoverUnit;
inline std::uint16_t& DeployUnit = State.DeployUnit;
inline std::uint8_t& GameType = State.GameType;
inline std::uint8_t& Difficulty = State.Difficulty;
inline std::uint8_t& PlayerNation = State.PlayerNation;
inline std::uint8_t& EnemyNation = State.EnemyNation;
inline std::uint8_t& MissionResult = State.MissionResult;
inline std::uint8_t& GNOBROD = State.GNOBROD;
inline std::uint8_t& GNOAVION = State.GNOAVION;
inline std::uint8_t& EnemyUnitCount = State.EnemyUnitCount;
inline std::uint8_t& EnemyGroupCount = State.EnemyGroupCount;
inline std::uint8_t& ZoneCount = State.ZoneCount;
inline std::uint8_t& ObjectCount = State.ObjectCount;
inline std::uint8_t& OrderMode = State.OrderMode;
inline std::uint8_t& GroupMode = State.GroupMode;
inline std::uint8_t& RubberBandActive = State.RubberBandActive;
inline std::uint8_t& DeploymentActive = State.DeploymentActive;
inline std::uint8_t& DeployRowsLeft = State.DeployRowsLeft;
inline std::uint8_t& MiniMapScale = State.MiniMapScale;
inline std::uint8_t& MiniMapOffsetX = State.MiniMapOffsetX;
inline std::uint8_t& MiniMapOffsetY = State.MiniMapOffsetY;
inline std::uint8_t& GameOver = State.GameOver;
inline std::uint8_t& NeedBattleInit = State.NeedBattleInit;
inline std::uint8_t& SetupDone = State.SetupDone;
inline std::uint8_t& LoadedGame = State.LoadedGame;
inline std::uint8_t& NewContact = State.NewContact;
inline std::uint8_t& BlinkEnabled = State.BlinkEnabled;
inline std::uint8_t& RangeCircleShown = State.RangeCircleShown;
inline std::uint8_t& EnemyTurnActive = State.EnemyTurnActive;
inline std::uint8_t& MessageCode = State.MessageCode;
inline std::uint8_t& ForcesScreenMode = State.ForcesScreenMode;
inline std::uint8_t& ScoreTableKind = State.ScoreTableKind;
inline std::uint8_t& CurtainShown = State.CurtainShown;
inline std::uint8_t& FogOfWar = State.FogOfWar;
inline std::uint8_t& QuickHelpOn = State.QuickHelpOn;
inline std::uint8_t& VersionBuild = State.VersionBuild;
inline std::int32_t& ProductionPoints = State.ProductionPoints;
inline std::int32_t& ScrollX = State.ScrollX;
inline std::int32_t& ScrollY = State.ScrollY;
inline bool& GFINALE = State.GFINALE;
inline bool& StartScreenShown = State.StartScreenShown;
inline bool& DatabasesLoaded = State.DatabasesLoaded;
inline std::string& RootPath = State.RootPath;
inline std::string& VersionText = State.VersionText;
inline std::string& VersionSuffix = State.VersionSuffix;
inline double& FontScale = State.FontScale;

// ---- Routines -----------------------------------------------------------------------------------

// True for the player's units 60001..60089 and their second cells 60101..60199; false otherwise
// (60090..60100 included).
bool IsPlayerUnit(std::uint16_t id);

// The side of a unit id as most of the game decides it: ids up to EnemyUnitBase are the player's (1),
// higher ids the computer's (2).
inline std::uint8_t SideOfUnit(std::uint16_t id) {
    return id <= EnemyUnitBase ? 1 : 2;
}
