#include "fixture_battle.h"

#include <initializer_list>
#include <string>

#include "rules/enemy_groups.h"
#include "rules/rules_common.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/unit_types.h"
#include "support/battle_setup.h"

namespace game_test {

namespace {

void LandRect(int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            MapGrid[x][y] = ValueLand;
}

void SetZone(int z, int size, int x, int y, std::initializer_list<int> links, int sideGroup, int port) {
    battle_setup::SetZone(z, size, x, y, links, port);
    Zones[z].SideGroup = static_cast<std::uint8_t>(sideGroup);
}

void Place(std::uint16_t id, int type, int x, int y, int heading, int group) {
    const UnitTypeRecord& t = UnitTypes[type];
    UnitRecord& u = battle_setup::PutUnit(id, type, x, y);
    u.Heading = static_cast<std::uint8_t>(heading);
    u.Variant = t.CornerSet;
    u.IME = "Ship " + std::to_string(id % 1000);
    u.BMP = t.PictureGroup;
    u.GRUPA = static_cast<std::uint8_t>(group);
    u.VID = IsPlayerUnit(id) ? 1 : 0;
    if (rules::IsTwoCellType(type)) battle_setup::PutSecondCell(id);
}

void PlayerUnit(int type, int x, int y, int heading = 4) {
    ++GNOBROD;
    Place(static_cast<std::uint16_t>(PlayerUnitBase + GNOBROD), type, x, y, heading, 0);
}

void EnemyUnit(int type, int x, int y, int group, int heading = 0) {
    ++EnemyUnitCount;
    Place(static_cast<std::uint16_t>(EnemyUnitBase + EnemyUnitCount), type, x, y, heading, group);
}

}  // namespace

void SetUpFixtureBattle() {
    MapWidth = 36;
    MapHeight = 36;
    InitSeaGrid();
    LandRect(34, 1, 36, 36);   // the east coast
    LandRect(18, 15, 21, 19);  // an island in the middle
    LandRect(1, 31, 3, 36);    // the south-west headland

    GameType = 1;
    PlayerNation = 1;
    EnemyNation = 4;  // enters by side group 4: the west edge below
    Objectives[1].Kind = 5;
    Objectives[1].MajorVictory = 20;
    Objectives[1].Victory = 30;
    Objectives[1].MinorVictory = 45;
    CurrentScenario.PortAttackPeriod = 4;

    const int playerPort = battle_setup::AddPort(33, 17, 1, 1, 7);
    const int enemyPort = battle_setup::AddPort(4, 32, 2, 1, 8);
    SetZone(1, 0, 1, 1, {5, 6}, 4, 0);
    SetZone(2, 2, 1, 1, {5}, 1, 0);
    SetZone(3, 4, 36, 1, {7}, 2, 0);
    SetZone(4, 6, 1, 36, {6}, 3, 0);
    SetZone(5, 12, 6, 3, {6, 7}, 1, 0);
    SetZone(6, 12, 6, 18, {5, 7, 8}, 1, 0);
    SetZone(7, 6, 28, 14, {5, 6}, 1, playerPort);
    SetZone(8, 6, 2, 28, {6}, 1, enemyPort);
    ZoneCount = 4;

    PlayerUnit(43, 30, 10);
    PlayerUnit(43, 30, 24);
    PlayerUnit(20, 29, 17);
    PlayerUnit(50, 31, 12);  // a light cruiser, its second cell east of it
    PlayerUnit(83, 32, 20);
    PlayerUnit(103, 34, 17);  // port artillery on the coast by the port

    EnemyUnit(43, 1, 6, 1);
    EnemyUnit(40, 1, 9, 1);
    EnemyUnit(53, 2, 14, 2);  // a cruiser, its second cell west of it
    EnemyUnit(43, 1, 17, 2);
    EnemyUnit(13, 1, 22, 3);
    EnemyUnit(46, 10, 24, 4);
    EnemyUnit(86, 5, 30, 5);
    EnemyUnit(100, 3, 30, 0);  // port artillery by the computer's port

    rules::BuildEnemyGroups();
    // Group 4 starts inside zone 6, as the placement puts groups into zones.
    EnemyGroups[4].Zone = 6;
    EnemyGroups[4].PreviousZone = 6;
    Units[EnemyUnitBase + 6].ZONA = 6;
    Units[EnemyUnitBase + 6].STANJE = StateChoosingSector;
}

}  // namespace game_test
