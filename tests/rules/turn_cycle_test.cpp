// The turn: start of the player phase, the choice of the next unit, the end of the phase, fading contacts.
#include "rules/turn_cycle.h"

#include "rules/commands.h"
#include "rules/contact_fading.h"
#include "rules_fixture.h"
#include "state/tech_levels.h"

namespace rules_test {
namespace {

class FadingTest : public RulesTest {};

TEST_F(FadingTest, SeenShipsLeaveAClassMarkerThatTheNextFadeTakesAway) {
    SetTerrain(10, 10, 12);  // swept by radar, two corner pieces
    const uint16_t destroyer = AddEnemyUnit(40, 10, 10, 0, true);
    rules::FadeEnemyContacts();
    EXPECT_EQ(Units[destroyer].VID, 0);
    EXPECT_EQ(Units[destroyer].POZADINA, 5212);
    ASSERT_EQ(LastKnownMarkers[0].X, 1);
    EXPECT_EQ(LastKnownMarkers[1], (LastKnownMarker{10, 10, 0}));
    // It moves on unseen: the marker stays in the cell it left.
    Units[destroyer].X = 12;
    MapGrid[12][10] = destroyer;
    MapGrid[10][10] = Units[destroyer].POZADINA;
    Units[destroyer].POZADINA = 0;
    MapGrid[10][10] = 5222;  // meanwhile swept by sonar
    rules::FadeEnemyContacts();
    EXPECT_EQ(MapGrid[10][10], 22);  // the old code back, the current sight and corner digits kept
    EXPECT_EQ(LastKnownMarkers[0].X, 0);
}

TEST_F(FadingTest, PortsTwoCellShipsAndTypesWithoutMarkers) {
    AddPort(5, 5, 2, 1);
    const uint16_t inPort = AddEnemyUnit(40, 5, 5, 0, true);
    const uint16_t cruiser = AddEnemyUnit(53, 12, 12, 1, true);
    const uint16_t auxiliary = AddEnemyUnit(93, 20, 20, 0, true);
    const uint16_t plane = AddEnemyUnit(80, 3, 20, 0, true);
    rules::FadeEnemyContacts();
    EXPECT_EQ(Units[inPort].VID, 0);
    EXPECT_EQ(Units[inPort].POZADINA, 3800);  // hidden, the port keeps its symbol
    EXPECT_EQ(Units[cruiser].POZADINA, 5600);
    EXPECT_EQ(Units[cruiser + 100].POZADINA, 0);  // only the head carries the marker
    EXPECT_EQ(Units[cruiser + 100].VID, 0);
    DecodeOverlayCell(11, 12);
    EXPECT_EQ(OverlayCellInfo[1].Hidden, 1);  // its corner pieces are now those of a hidden ship
    EXPECT_EQ(MapGrid[11][12] % 10, 1);       // still one piece counted
    EXPECT_EQ(Units[auxiliary].VID, 0);
    EXPECT_EQ(Units[auxiliary].POZADINA, 0);  // no marker for an auxiliary
    EXPECT_EQ(Units[plane].VID, 1);           // aircraft stay visible
    EXPECT_EQ(LastKnownMarkers[0].X, 1);
}

TEST_F(FadingTest, ClearingAMarkerUnderAUnitChangesOnlyItsBackground) {
    LastKnownMarkers[1] = {8, 8, 0};
    LastKnownMarkers[0].X = 1;
    MapGrid[8][8] = 5210;
    const uint16_t ship = AddPlayerUnit(43, 8, 8);
    rules::ClearLastKnownMarkers();
    EXPECT_EQ(MapGrid[8][8], ship);
    EXPECT_EQ(Units[ship].POZADINA, 10);
}

TEST_F(FadingTest, AFullMarkerListLaysNoMore) {
    SetMapSize(96, 96);
    for (int i = 0; i < 31; ++i)
        AddEnemyUnit(40, 2 + 3 * i, 10, 0, true);
    rules::FadeEnemyContacts();
    EXPECT_EQ(LastKnownMarkers[0].X, 29);
    EXPECT_EQ(Units[EnemyUnitBase + 31].VID, 0);
    EXPECT_EQ(Units[EnemyUnitBase + 31].POZADINA, 0);
}

class TurnTest : public RulesTest {
  protected:
    void SetUp() override { GVREME = 1; }
};

TEST_F(TurnTest, NextUnitIsTheNearestInViewThenTheLowestThenOneJustOutside) {
    ScrollX = 0;
    ScrollY = 0;
    const uint16_t last = AddPlayerUnit(43, 10, 10);
    Units[last].Acted = 1;
    const uint16_t outside = AddPlayerUnit(43, 20, 10);  // lower id, outside the view
    const uint16_t near = AddPlayerUnit(43, 12, 11);     // two cells away in view
    GMARKobj = last;
    rules::SelectNextUnit();
    EXPECT_EQ(GMARKobj, near);
    EXPECT_EQ(Units[near].Selected, 1);
    EXPECT_EQ(Units[last].Selected, 0);

    // Only the unit two cells beyond the view's edge is left: the view scrolls just enough.
    Units[near].Acted = 1;
    rules::SelectNextUnit();
    EXPECT_EQ(GMARKobj, outside);
    EXPECT_EQ(ScrollX, 2);
    EXPECT_EQ(ScrollY, 0);
    EXPECT_TRUE(view_.Has("view"));

    // A unit far away: the view is centred on it.
    Units[outside].Acted = 1;
    const uint16_t far = AddPlayerUnit(43, 22, 22);
    ScrollX = 0;
    rules::SelectNextUnit();
    EXPECT_EQ(GMARKobj, far);
    EXPECT_EQ(ScrollX, 6);  // 22 - 9 = 13, held at the map edge 24 - 18
    EXPECT_EQ(ScrollY, 6);
}

TEST_F(TurnTest, RingsFindATwoCellShipThroughItsSecondCell) {
    const uint16_t last = AddPlayerUnit(43, 10, 10);
    Units[last].Acted = 1;
    AddPlayerUnit(43, 5, 5);                                // lower id, farther away
    const uint16_t cruiser = AddPlayerUnit(53, 14, 10, 0);  // tail (13,10) on ring 3, head on ring 4
    const uint16_t ringFour = AddPlayerUnit(43, 10, 14);
    (void)ringFour;
    GMARKobj = last;
    rules::SelectNextUnit();
    EXPECT_EQ(GMARKobj, cruiser);
}

TEST_F(TurnTest, UnitsOffTheMapAreNeverSelected) {
    const uint16_t last = AddPlayerUnit(43, 10, 10);
    Units[last].Acted = 1;
    AddPlayerUnit(80, 0, 0);  // waiting for deployment
    GMARKobj = last;
    rules::SelectNextUnit();
    EXPECT_TRUE(view_.Has("banner END OF PLAYER PHASE"));  // no candidate: the phase ended
    EXPECT_EQ(GVREME, 2);
}

TEST_F(TurnTest, EndOfPhaseRefillsShotsBringsAircraftHomeAndStartsTheNextTurn) {
    SetTechLevel(1, 4, 2, 1);  // destroyers' fire level, group 4
    const auto fireLevel = GetTechLevel(1, 43, 2);
    const uint16_t ship = AddPlayerUnit(43, 10, 10);
    Units[ship].PALJBA = 0;
    Units[ship].AttackMarks = 23;
    Units[ship].PortAttackMark = 4;
    // Two aircraft swap bases; a third finds its base taken by a ship and stays where it is.
    const uint16_t a = AddPlayerUnit(80, 3, 3);
    const uint16_t b = AddPlayerUnit(80, 5, 3);
    const uint16_t c = AddPlayerUnit(80, 20, 20);
    Units[a].X3 = 5;
    Units[a].Y3 = 3;
    Units[b].X3 = 3;
    Units[b].Y3 = 3;
    Units[c].X3 = 10;
    Units[c].Y3 = 10;
    for (uint16_t id : {ship, a, b, c})
        Units[id].Acted = 1;
    GMARKobj = ship;
    rules::EndPlayerPhase();
    EXPECT_EQ(Units[ship].PALJBA, UnitTypes[43].Fire + fireLevel);
    EXPECT_EQ(Units[ship].AttackMarks, 0);
    EXPECT_EQ(Units[ship].PortAttackMark, 0);
    EXPECT_EQ(Units[a].X, 5);
    EXPECT_EQ(Units[b].X, 3);
    EXPECT_EQ(Units[c].X, 20);
    EXPECT_EQ(MapGrid[10][10], ship);
    EXPECT_TRUE(MapAndUnitsAgree());
    EXPECT_EQ(GVREME, 2);
    EXPECT_EQ(Units[ship].Acted, 0);
    EXPECT_EQ(GMARKobj, ship);
    EXPECT_EQ(view_.messages, (std::vector<int>{1}));
    EXPECT_TRUE(view_.Has("minimapAll"));
}

TEST_F(TurnTest, PhasePausesInReleaseAndDevelopmentBuilds) {
    const uint16_t ship = AddPlayerUnit(43, 10, 10);
    Units[ship].Acted = 1;
    const auto phasePauses = [&] {
        pauses_.clear();
        GVREME = 1;
        Units[ship].Acted = 1;
        rules::EndPlayerPhase();
        return pauses_;
    };
    EXPECT_EQ(phasePauses(), (std::vector<int>{500, 10, 1000, 10, 700, 10, 10, 1000, 10, 400, 10, 900, 10}));
    GFINALE = false;
    EXPECT_EQ(phasePauses(), (std::vector<int>{500, 10, 10, 10, 10, 800, 10, 400, 10, 10}));
}

TEST_F(TurnTest, TurnStatusComesFirstWhenPortDefencesScanAtTheStart) {
    GVREME = 0;
    const uint16_t ship = AddPlayerUnit(43, 10, 10);
    const uint16_t gun = AddPlayerUnit(103, 15, 15);
    AddEnemyUnit(43, 16, 16);
    const uint16_t waitingGun = AddPlayerUnit(100, 0, 0);
    view_.onAwaitShot = [&](uint16_t observer) {
        EXPECT_EQ(observer, gun);
        EXPECT_EQ(view_.messages.size(), 1u);  // the turn status was shown before
        return rules::ShotWait::Declined;
    };
    rules::StartPlayerTurn();
    EXPECT_EQ(GVREME, 1);
    EXPECT_EQ(view_.awaitCount, 1);
    EXPECT_EQ(Units[gun].Acted, 1);
    EXPECT_EQ(Units[waitingGun].Acted, 0);
    // The first unit selected is the lowest active own unit.
    EXPECT_EQ(GMARKobj, ship);
    EXPECT_EQ(Units[ship].Selected, 1);

    // Without port defences the first unit is selected and then the turn status follows.
    Units[gun].Active = 0;
    Units[waitingGun].Active = 0;
    MapGrid[15][15] = 0;
    view_.calls.clear();
    rules::StartPlayerTurn();
    const auto info =
        std::find(view_.calls.begin(), view_.calls.end(), "info " + std::to_string(ship) + " full");
    const auto status = std::find(view_.calls.begin(), view_.calls.end(), "message 1");
    EXPECT_LT(info, status);
}

TEST_F(TurnTest, AMissionEndedByAPortGunStopsTheTurnStart) {
    GVREME = 0;
    Objectives[1].Kind = 5;
    Objectives[1].MajorVictory = 5;
    Objectives[1].Victory = 8;
    Objectives[1].MinorVictory = 12;
    AddPlayerUnit(43, 3, 3);
    const uint16_t first = AddPlayerUnit(103, 10, 10);
    const uint16_t second = AddPlayerUnit(103, 20, 20);
    const uint16_t last = AddEnemyUnit(3, 11, 10);
    Units[last].oklop = 1;
    AddEnemyUnit(43, 21, 20);
    view_.onAwaitShot = [&](uint16_t) {
        EXPECT_TRUE(rules::FireOrder(last));
        Units[EnemyUnitBase + 2].Active = 0;  // the other one is gone already: the kill ends the mission
        return rules::ShotWait::Fired;
    };
    rules::StartPlayerTurn();
    EXPECT_EQ(view_.missionEnded, 1);
    EXPECT_EQ(MissionResult, 3);
    EXPECT_EQ(Units[first].Acted, 1);
    EXPECT_EQ(Units[second].Acted, 0);  // the second gun never acted
    EXPECT_EQ(view_.awaitCount, 1);
}

TEST_F(TurnTest, NothingHappensWhileTheBattleScreenIsNotInFront) {
    view_.battleScreenActive = false;
    AddPlayerUnit(43, 10, 10);
    rules::StartPlayerTurn();
    EXPECT_EQ(GVREME, 1);
    EXPECT_TRUE(view_.messages.empty());
}

TEST_F(TurnTest, CentringStopsAtTheMapEdges) {
    SetMapSize(40, 40);
    struct Case {
        int x, y, fromX, fromY, scrollX, scrollY;
    };
    const Case cases[] = {
        {5, 5, 20, 20, 0, 0},    // near the top-left edge
        {39, 38, 0, 0, 22, 22},  // near the bottom-right edge
        {18, 10, 0, 0, 9, 1},    // in the view's last column: centred all the same
        {10, 10, 0, 0, 0, 0},    // inside the view: nothing happens
    };
    const uint16_t id = AddPlayerUnit(43, 1, 1);
    for (const Case& c : cases) {
        MapGrid[Units[id].X][Units[id].Y] = 0;
        Units[id].X = static_cast<uint8_t>(c.x);
        Units[id].Y = static_cast<uint8_t>(c.y);
        MapGrid[c.x][c.y] = id;
        ScrollX = c.fromX;
        ScrollY = c.fromY;
        rules::CentreViewOnUnit(id);
        EXPECT_EQ(ScrollX, c.scrollX) << c.x << "," << c.y;
        EXPECT_EQ(ScrollY, c.scrollY) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace rules_test
