/*
 * Drives a battle turn as a chain of calls over the selected unit in GMARKobj and the Acted flags.
 * After an ordinary ungrouped move ExecuteUnitMove calls SelectNextUnit, which hands over to
 * EndPlayerPhase when no candidate is left. That runs the enemy phase and the end-of-turn check,
 * then StartPlayerTurn clears the flags and selects a unit again. The view origin in ScrollX and
 * ScrollY is zero-based while map cells count from 1, which shapes the range tests here.
 */
#include "rules/turn_cycle.h"

#include <algorithm>

#include "rules/battle_view.h"
#include "rules/contact_fading.h"
#include "rules/enemy_phase.h"
#include "rules/mission.h"
#include "rules/move_range.h"
#include "rules/overlays.h"
#include "rules/radar.h"
#include "rules/repair.h"
#include "rules/rules_common.h"
#include "rules/unit_moves.h"
#include "state/tech_levels.h"

namespace rules {
namespace {

constexpr int ViewSize = ViewRows;  // the tactical view shows 18 x 18 cells

void BlitSelected(uint16_t id, uint8_t selected) {
    Unit(id).Selected = selected;
    View().DrawUnitCell(id);
}

void ShowTurnStatus() {
    View().CloseMessageScreenIfOpen();
    MessageCode = 1;
    View().ShowMessageScreen(MessageCode);
}

// The origin is the column or row just before the first visible one: ScrollX 5 shows columns 6 to
// 23, and widen 1 accepts 5 to 24.
bool InView(int x, int y, int widen) {
    return x > ScrollX - widen && x <= ScrollX + ViewSize + widen && y > ScrollY - widen &&
           y <= ScrollY + ViewSize + widen;
}

// The candidate a ring cell stands for: an own unit or an own second cell whose ship is a candidate.
uint16_t CandidateAt(int x, int y) {
    if (!OnMap(x, y) || !InView(x, y, 0)) return 0;
    uint16_t v = MapGrid[x][y];
    // A hit on the second cell is turned into its ship's main id, since that record holds the
    // Acted flag.
    if (InBand(v, FirstPlayerTailId, LastPlayerTailId)) v = static_cast<uint16_t>(v - TailIdOffset);
    if (!IsPlayerMainUnit(v)) return 0;
    return IsSelectionCandidate(v) ? v : 0;
}

// Searches square rings outwards, so distance counts diagonals as one step. Within a ring the
// order is the row Y - r, the row Y + r, then the two side columns without their corners, and the
// first hit wins. A unit no longer on the map has no centre to search from and yields 0.
uint16_t FindOnRings(uint16_t last) {
    if (!IsPlayerUnit(last) || Unit(last).X == 0) return 0;
    const int X = Unit(last).X, Y = Unit(last).Y;
    for (int r = 1; r <= 10; ++r) {
        for (int x = X - r; x <= X + r; ++x) {
            if (uint16_t c = CandidateAt(x, Y - r)) return c;
        }
        for (int x = X - r; x <= X + r; ++x) {
            if (uint16_t c = CandidateAt(x, Y + r)) return c;
        }
        for (int y = Y - r + 1; y <= Y + r - 1; ++y) {
            if (uint16_t c = CandidateAt(X - r, y)) return c;
        }
        for (int y = Y - r + 1; y <= Y + r - 1; ++y) {
            if (uint16_t c = CandidateAt(X + r, y)) return c;
        }
    }
    return 0;
}

uint16_t LowestCandidateInView(int widen) {
    for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
        if (IsSelectionCandidate(id) && InView(Unit(id).X, Unit(id).Y, widen)) return id;
    }
    return 0;
}

uint16_t LowestCandidate() {
    for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
        if (IsSelectionCandidate(id)) return id;
    }
    return 0;
}

// Moves the origin by the least that brings the unit in: with ScrollX 5, column 25 gives 7 (8 to
// 25 shown) and column 5 gives 4. For a unit on the map this cannot scroll past the map's edge, so
// no clamp is needed. The first frame call takes the frame off at the old origin and must precede
// the change.
void ScrollJustEnough(uint16_t id) {
    const UnitRecord& u = Unit(id);
    View().DrawMiniMapFrame(ScrollX, ScrollY);
    if (u.X <= ScrollX) ScrollX = u.X - 1;
    if (u.X > ScrollX + ViewSize) ScrollX = u.X - ViewSize;
    if (u.Y <= ScrollY) ScrollY = u.Y - 1;
    if (u.Y > ScrollY + ViewSize) ScrollY = u.Y - ViewSize;
    View().RedrawTacticalView();
    View().DrawMiniMapFrame(ScrollX, ScrollY);
}

void Banner(const char* text, uint32_t background, uint32_t textColour) {
    View().ShowPhaseBanner(text, background, textColour);
    Pause(10);
}

void HideBanner() {
    View().HidePhaseBanner();
    Pause(10);
}

// Aircraft back to their base cells: first every returning aircraft leaves its cell, then each lands.
// A base cell that another unit has taken meanwhile is not landed on: the aircraft stays where it
// was, or, when that cell has been taken too, lands on the nearest free cell around its base.
void ReturnAircraft() {
    uint16_t returning[LastPlayerUnitId - FirstPlayerUnitId + 1];
    int n = 0;
    for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
        const UnitRecord& u = Unit(id);
        // ExecuteUnitMove stores the departure cell in X3 and Y3; a zero there means no base cell
        // to return to.
        if (!IsOnMap(u) || !IsAircraftType(u.TIP) || u.X3 == 0 || u.Y3 == 0) continue;
        if (u.X == u.X3 && u.Y == u.Y3) continue;
        returning[n++] = id;
    }
    int oldX[std::size(returning)], oldY[std::size(returning)];
    // Lifting the whole group first lets two aircraft standing on each other's base cells both
    // land; one at a time, the first would find its base taken.
    for (int i = 0; i < n; ++i) {
        UnitRecord& u = Unit(returning[i]);
        oldX[i] = u.X;
        oldY[i] = u.Y;
        View().UpdateMiniMapCells(u.X, u.Y, u.X3, u.Y3);
        MapGrid[u.X][u.Y] = u.POZADINA;
        View().DrawTerrainCell(u.POZADINA, u.X, u.Y);
    }
    for (int i = 0; i < n; ++i) {
        const uint16_t id = returning[i];
        UnitRecord& u = Unit(id);
        int x = u.X3, y = static_cast<int>(u.Y3);
        const auto free = [](int cx, int cy) { return OnMap(cx, cy) && MapGrid[cx][cy] < PlayerUnitBase; };
        if (!free(x, y)) {
            x = oldX[i];
            y = oldY[i];
            // The old cell is tried before any offset, and offsets count from the base, not from
            // the old cell. The last offset is tested by the check after the loop, which falls
            // back to the old cell.
            for (const SpiralOffset& o : SpiralOffsets) {
                if (free(x, y)) break;
                x = u.X3 + o.dx;
                y = static_cast<int>(u.Y3) + o.dy;
            }
            if (!free(x, y)) {
                x = oldX[i];
                y = oldY[i];
            }
        }
        // Save the cell's content before the id overwrites it; the next departure writes it back
        // to the map.
        u.POZADINA = MapGrid[x][y];
        u.X = static_cast<uint8_t>(x);
        u.Y = static_cast<uint8_t>(y);
        MapGrid[x][y] = id;
        View().DrawUnitCell(id);
    }
}

}  // namespace

bool IsSelectionCandidate(uint16_t id) {
    const UnitRecord& u = Unit(id);
    return IsOnMap(u) && u.Acted == 0;
}

void CentreViewOnUnit(uint16_t id) {
    if (!View().IsBattleScreenActive() || GameOver != 0 || id == 0) return;
    const UnitRecord& u = Unit(id);
    if (u.X == 0) return;
    // The upper bound is strict, so a unit in the last visible column or row still causes a
    // recentring.
    if (ScrollX < u.X && u.X < ScrollX + ViewSize && ScrollY < u.Y && u.Y < ScrollY + ViewSize) return;
    View().DrawMiniMapFrame(ScrollX, ScrollY);
    // On a map 60 wide, column 30 gives origin 21, column 55 is held at 42 and column 5 at 0. A
    // map narrower than the view also gives 0.
    ScrollX = std::max(0, std::min(u.X - ViewSize / 2, static_cast<int>(MapWidth) - ViewSize));
    ScrollY = std::max(0, std::min(u.Y - ViewSize / 2, static_cast<int>(MapHeight) - ViewSize));
    View().RedrawTacticalView();
    View().DrawMiniMapFrame(ScrollX, ScrollY);
}

void StartPlayerTurn() {
    if (!View().IsBattleScreenActive() || GameOver != 0) return;
    GVREME = static_cast<uint16_t>(GVREME + 1);
    bool defences = false;
    for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
        UnitRecord& u = Unit(id);
        if (u.Active == 0) continue;
        // Active units waiting off the map are reset too, so they can be chosen once they are
        // placed.
        u.Acted = 0;
        if (u.X != 0) View().DrawUnitCell(id);
        if (IsPortDefenceType(u.TIP)) defences = true;
    }
    if (defences) {
        for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
            if (Unit(id).Active != 0 && IsPortDefenceType(Unit(id).TIP)) {
                GMARKobj = id;
                break;
            }
        }
        ShowTurnStatus();
        // Port defences act by themselves before the player chooses. ExecuteUnitMove marks them as
        // acted and does not call SelectNextUnit for them, so this loop keeps control.
        for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
            if (BattleStopped()) return;
            UnitRecord& u = Unit(id);
            if (!IsOnMap(u) || u.Acted != 0 || !IsPortDefenceType(u.TIP)) continue;
            GMARKobj = id;
            CentreViewOnUnit(id);
            BlitSelected(id, 1);
            ShowMoveRange(id, true);
            View().DrawUnitInfo(id, true);
            ExecuteUnitMove(id);
            if (BattleStopped()) return;
            BlinkEnabled = 0;
            // The unit may have become inactive during its own action, and then it must not be
            // redrawn.
            if (u.Active != 0) BlitSelected(id, 0);
        }
    }
    View().DrawUnitRoster();
    GMARKobj = 0;
    for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
        if (IsOnMap(Unit(id))) {
            GMARKobj = id;
            break;
        }
    }
    if (GMARKobj != 0) {
        CentreViewOnUnit(GMARKobj);
        UpdateRepairButton(GMARKobj);
        BlitSelected(GMARKobj, 1);
        ShowMoveRange(GMARKobj, true);
        View().DrawUnitInfo(GMARKobj, true);
    }
    // With defences present the status was already shown before they acted.
    if (!defences) ShowTurnStatus();
}

void SelectNextUnit() {
    if (!View().IsBattleScreenActive() || BattleStopped()) return;
    const uint16_t last = GMARKobj;
    BlinkEnabled = 0;
    // The last unit may have been destroyed or have left the map in its move, leaving no cell to
    // redraw.
    if (last != 0 && Unit(last).Active != 0 && Unit(last).X != 0) BlitSelected(last, 0);

    // The search widens in stages to keep the view still: nearest to the last unit, lowest id in
    // view, up to three cells outside with a minimal scroll, then anywhere with a recentring.
    uint16_t chosen = FindOnRings(last);
    if (chosen == 0) chosen = LowestCandidateInView(0);
    for (int m = 1; m <= 3 && chosen == 0; ++m) {
        chosen = LowestCandidateInView(m);
        if (chosen != 0) ScrollJustEnough(chosen);
    }
    if (chosen == 0) {
        chosen = LowestCandidate();
        if (chosen != 0) {
            Pause(150);
            CentreViewOnUnit(chosen);
        }
    }
    if (chosen == 0) {
        // This call plays the whole enemy phase and may already have selected a unit for the next
        // turn, so nothing may follow it here.
        EndPlayerPhase();
        return;
    }
    BlinkEnabled = 1;
    GMARKobj = chosen;
    BlitSelected(chosen, 1);
    UpdateRepairButton(chosen);
    View().DrawUnitInfo(chosen, true);
    ShowMoveRange(chosen, true);
}

void EndPlayerPhase() {
    if (BattleStopped()) return;
    Pause(500);
    Banner("END OF PLAYER PHASE", colour::Navy, colour::Yellow);
    if (GFINALE) Pause(1000);
    Banner("CLEARING RADAR RANGES", colour::Navy, colour::Aqua);
    if (GFINALE) Pause(700);
    HideBanner();

    for (uint16_t id = FirstPlayerUnitId; id <= LastPlayerSlot(); ++id) {
        UnitRecord& u = Unit(id);
        if (u.Active == 0) continue;
        // The scan comes before ReturnAircraft, so aircraft scan from the cells they flew to.
        if (u.X != 0) RadarScan(id, false);
        // Refills the shots for the coming phase: a type with Fire 3 at fire level 2 gets 5.
        u.PALJBA = static_cast<uint8_t>(TypeOf(u).Fire + GetTechLevel(1, u.TIP, 2));
        u.AttackMarks = 0;
        u.PortAttackMark = 0;
    }
    ReturnAircraft();
    FadeEnemyContacts();

    Banner("START OF ENEMY PHASE", colour::Red, colour::Yellow);
    Pause(GFINALE ? 1000 : 800);
    Banner("ENEMY PHASE", colour::Red, colour::Black);
    RunEnemyTurn();
    // GameOver is not tested here, so a battle decided in the enemy phase still reaches the
    // end-of-turn check and EndMission below.
    if (Session().closing) return;
    Pause(400);
    Banner("END OF ENEMY PHASE", colour::Red, colour::Yellow);
    if (GFINALE) Pause(900);
    HideBanner();

    CheckMissionEndOfTurn();
    if (GameOver != 0) {
        EndMission();
        return;
    }
    StartPlayerTurn();
    View().DrawMiniMap();
    // StartPlayerTurn turns blinking off after a defence acts and leaves it off, so it is turned
    // on here for the selected unit.
    BlinkEnabled = 1;
}

// The column and row say where to draw; the unit is the one already in GMARKobj, which the caller
// must set first.
void SelectUnitAt(int column, int row) {
    if (GMARKobj == 0) return;
    UnitRecord& u = Unit(GMARKobj);
    u.Selected = 1;
    if (u.Acted == 0) ShowMoveRange(GMARKobj, true);
    View().DrawUnitCellAt(GMARKobj, column, row);
    View().DrawUnitInfo(GMARKobj, true);
    BlinkEnabled = 1;
}

// GMARKobj keeps its value, so SelectNextUnit can still search around this unit and SelectUnitAt
// can select it again.
void DeselectUnit() {
    BlinkEnabled = 0;
    if (GMARKobj == 0) return;
    ShowMoveRange(GMARKobj, false);
    Unit(GMARKobj).Selected = 0;
    if (Unit(GMARKobj).X != 0) View().DrawUnitCell(GMARKobj);
}

}  // namespace rules
