/*
 * Writes the live game state as plain text lines into four list boxes, for looking into a running
 * game. DevStateLines picks one of four writers, each of which appends to a vector it is given and
 * changes nothing in the game. The window fills all its lists each time it is shown, so what they
 * hold is a snapshot of that moment. The writers cap the counts they take from the state before
 * using them as loop ends, since the records lie in tables that are indexed directly.
 */
#include "screens/developer_window.h"

#include "screens/screen_routines.h"
#include "state/game_state.h"
#include "state/unit_types.h"

namespace screens {

using namespace platform;

namespace {

// Appending a byte-sized field straight to a string would add a character; passing it through long
// makes it come out as digits.
std::string N(long v) {
    return std::to_string(v);
}

void Scalars(std::vector<std::string>& o) {
    o.push_back("TIP IGRE: " + N(GameType));
    o.push_back(N(ScenarioNumber) + "BROJ SCENARIJA KOJI SE IGRA");
    o.push_back(N(Campaign.Number) + " BROJ KAMPANJE KOJA SE IGRAD");
    o.push_back(N(Campaign.Key) + " IDX KAPMANJE NPR 201");
    o.push_back(N(Campaign.Stage) + "TRENUTNI BROJ SCENARIJA U KAMPAN");
    o.push_back(N(ScenarioKey) + " IDX SCEN NPR 101");
    o.push_back("OBJ60201 " + N(Units[60201].X));
    o.push_back(" ");
    o.push_back("GVREME " + N(GVREME));
    o.push_back("GMARKobj " + N(GMARKobj));
    o.push_back("G MOD IGRE " + N(OrderMode));
    o.push_back("G MOD GRUPNI " + N(GroupMode));
    o.push_back("PARE JA " + N(ProductionPoints));
    o.push_back("PARE PC " + N(EnemyProductionPoints));
    o.push_back("BrBROD " + N(GNOBROD));
    o.push_back("BrAVION " + N(GNOAVION));
    o.push_back("Br PC BROD " + N(EnemyUnitCount));
    o.push_back("NO ZONA " + N(ZoneCount));
    o.push_back("TIP IGRE " + N(GameType));
    o.push_back("BB MAPE " + N(MapNumber));
    o.push_back("BR SCEN " + N(ScenarioNumber));
    // The count from the state is capped at 20 and used by both loops: the first gives a short
    // list of numbers and zones, the second every field of the same groups.
    const int groups = std::min<int>(EnemyGroupCount, 20);
    for (int g = 1; g <= groups; ++g) {
        o.push_back(" ");
        o.push_back("GRUPA BR " + N(EnemyGroups[g].Number));
        o.push_back("  ZONA GRUPE " + N(EnemyGroups[g].Zone));
    }
    for (int g = 1; g <= groups; ++g) {
        const EnemyGroupRecord& e = EnemyGroups[g];
        o.push_back("GRUPA BR " + N(e.Number));
        o.push_back("SEKTOR GRUPE " + N(e.Sector));
        o.push_back("  ZONA GRUPE " + N(e.Zone));
        // A SectorKind of 0 means no letter. Without the test a zero character would end up inside
        // the line.
        o.push_back(std::string("TIP SEKTORA GRUPE ") + (e.SectorKind ? std::string(1, e.SectorKind) : ""));
        o.push_back("T" + N(e.TurnsInSector));
        o.push_back("T U ZONI " + N(e.TurnsInZone));
        o.push_back("BrBRODOVA U GR " + N(e.ShipCount));
        // All four ship slots are written whatever ShipCount says, so leftover ids can be seen
        // too.
        for (int s = 1; s <= 4; ++s)
            o.push_back("  BRODOVI " + N(e.Ships[s]));
    }
    for (int i = 0; i < 3; ++i)
        o.push_back(" ");
}

void PlayerUnits(std::vector<std::string>& o) {
    o.push_back(" GNOBROD " + N(GNOBROD));
    o.push_back(" GNOAVION " + N(GNOAVION));
    for (int i = 1; i <= 20; ++i)
        o.push_back("AODSTREL " + N(AODSTREL[i]));
    for (int i = 1; i <= 30; ++i)
        o.push_back("AGONIC " + N(AGONIC[i]));
    // Ships and planes share one run of ids after PlayerUnitBase: 12 ships and 5 planes give i
    // from 1 to 17. The cap keeps the last id within LastPlayerUnitId.
    const int last = std::min<int>(GNOBROD + GNOAVION, LastPlayerUnitId - PlayerUnitBase);
    for (int i = 1; i <= last; ++i) {
        const int id = PlayerUnitBase + i;
        const UnitRecord& u = Units[id];
        o.push_back(" ");
        o.push_back("       OBJ " + N(id));
        o.push_back(" ZONA " + N(u.ZONA));
        o.push_back(" TIP " + N(u.TIP));
        // The limit of 20 includes the five characters of the label, so at most 15 of the name are
        // left.
        o.push_back((" IME " + u.IME.Str()).substr(0, 20));
        o.push_back("X " + N(u.X));
        o.push_back("Y " + N(u.Y));
        o.push_back("POZADINA " + N(u.POZADINA));
        o.push_back("ISPOD " + N(u.ISPOD));
        o.push_back("X2 " + N(u.X2));
        o.push_back("Y2 " + N(u.Y2));
        o.push_back("  X3 " + N(u.X3));
        o.push_back("  Y3 " + N(u.Y3));
        o.push_back("TIP " + N(u.TIP));
        o.push_back("VID " + N(u.VID));
        o.push_back("PALJBA " + N(u.PALJBA));
        // The fire value of the unit's type, set beside the unit's own PALJBA above for
        // comparison.
        o.push_back("FIRE PO DEF. " + N(UnitTypes[u.TIP].Fire));
        o.push_back("BMP " + N(u.BMP));
        o.push_back("oklop " + N(u.oklop));
    }
}

// Goes over the same units twice, first with position, group, zone and state only, then with the
// full record, and ends with a fixed block of ids.
void ComputerUnits(std::vector<std::string>& o) {
    const int count = std::min<int>(EnemyUnitCount, LastEnemyUnitId - EnemyUnitBase);
    for (int i = 1; i <= count; ++i) {
        const UnitRecord& u = Units[EnemyUnitBase + i];
        o.push_back("BROD " + N(EnemyUnitBase + i));
        o.push_back("   X " + N(u.X) + "  Y " + N(u.Y));
        o.push_back("    GRUPA " + N(u.GRUPA));
        o.push_back("    ZONA " + N(u.ZONA));
        o.push_back("    STANJE " + N(u.STANJE));
    }
    for (int i = 1; i <= count; ++i) {
        const int id = EnemyUnitBase + i;
        const UnitRecord& u = Units[id];
        o.push_back("BROD " + N(id));
        o.push_back(u.IME.Str());
        o.push_back("  X " + N(u.X) + "   Y " + N(u.Y));
        o.push_back("  POZADINA " + N(u.POZADINA));
        o.push_back("  X2 " + N(u.X2) + "   Y2 " + N(u.Y2));
        o.push_back("  X3 " + N(u.X3) + "   Y3 " + N(u.Y3));
        o.push_back("  NPOZADINA " + N(u.POZADINA));
        o.push_back("  TIP " + N(u.TIP));
        o.push_back("  VID " + N(u.VID));
        o.push_back("  PALJBA " + N(u.PALJBA));
        o.push_back("  FIRE PO DEF. " + N(UnitTypes[u.TIP].Fire));
        // Types 50 to 76 have a second record TailIdOffset further on, and its VID is shown as
        // VID2. The id test keeps that index inside the unit table.
        if (u.TIP >= 50 && u.TIP <= 76 && id + TailIdOffset <= LastUnitId)
            o.push_back("  VID2 " + N(Units[id + TailIdOffset].VID));
        o.push_back("  GRUPA " + N(u.GRUPA));
        o.push_back("  SEKTOR " + N(u.SEKTOR));
        o.push_back("  SINA " + N(u.SINA));
        o.push_back("  ZONA " + N(u.ZONA));
        o.push_back("  STANJE " + N(u.STANJE));
        o.push_back(" ");
    }
    // These nine ids are listed at every call, whatever EnemyUnitCount says.
    for (int id = 60091; id <= 60099; ++id) {
        const UnitRecord& u = Units[id];
        o.push_back("BROD " + N(id));
        o.push_back(u.IME.Str());
        o.push_back("X " + N(u.X) + "   Y " + N(u.Y));
        o.push_back("POZADINA " + N(u.POZADINA));
        o.push_back("X2 " + N(u.X2) + "   Y2 " + N(u.Y2));
        o.push_back("X3 " + N(u.X3) + "   Y3 " + N(u.Y3));
        o.push_back("NPOZADINA " + N(u.POZADINA));
        o.push_back("TIP " + N(u.TIP));
        o.push_back("VID " + N(u.VID));
    }
}

void ZoneLines(std::vector<std::string>& o) {
    // Zones are numbered from 5, so a ZoneCount of 3 covers zones 5 to 7. The cap of 26 bounds the
    // index into Zones.
    const int last = std::min<int>(ZoneCount + 4, 26);
    for (int z = 5; z <= last; ++z) {
        o.push_back("ZONA BR:" + N(z));
        o.push_back("LUKA ZONE :" + N(Zones[z].Port));
    }
    for (int z = 5; z <= last; ++z) {
        const ZoneRecord& zone = Zones[z];
        o.push_back("------------- ");
        o.push_back("ZONA " + N(z));
        // SectorCount is capped at 30 in the same way; a zone with none gets just its two heading
        // lines.
        for (int s = 1; s <= std::min<int>(zone.SectorCount, 30); ++s) {
            const SectorRecord& sec = zone.Sectors[s];
            o.push_back(" ");
            o.push_back("SEKTOR/TIP " + N(s) + (sec.Kind ? std::string(1, sec.Kind) : ""));
            o.push_back("   VELICINA" + N(sec.VELICINA));
            for (int k = 1; k <= 3; ++k) {
                const LaneRecord& l = sec.Lanes[k];
                o.push_back("    SINA " + N(k));
                o.push_back("    FU   " + N(l.FU));
                o.push_back("    EKS0X " + N(l.EKS0X) + " EKS0Y " + N(l.EKS0Y));
                o.push_back("    EKS1X " + N(l.EKS1X) + " EKS1Y " + N(l.EKS1Y));
                // A sector of kind 'H' is measured along X, any other along Y. Both ends belong to
                // the lane, hence the + 1: from 10 to 14 the length is 5.
                const long length = sec.Kind == 'H' ? l.EKS1X + 1 - l.EKS0X : l.EKS1Y + 1 - l.EKS0Y;
                o.push_back("     L RASPONA " + N(length));
                o.push_back("     TIP SH " + N(l.LaneClass));
            }
        }
    }
}

}  // namespace

// Builds a new list at each call, so the caller owns the lines and later changes in the game do
// not reach them.
std::vector<std::string> DevStateLines(DevList which) {
    std::vector<std::string> lines;
    switch (which) {
        case DevList::Scalars:
            Scalars(lines);
            break;
        case DevList::PlayerUnits:
            PlayerUnits(lines);
            break;
        case DevList::ComputerUnits:
            ComputerUnits(lines);
            break;
        case DevList::Zones:
            ZoneLines(lines);
            break;
    }
    return lines;
}

DeveloperWindow::DeveloperWindow() {
    // In front of :: only types and namespaces are looked up, so the enum is found although the
    // form has a member of the same name. The next line relies on this too.
    BorderStyle = BorderStyle::Single;
    WindowState = WindowState::Maximized;
    Caption = "Fservis";
    Font = PixelFont("Arial", 11, false, clBlack);
    LB.SetBounds(24, 144, 217, 513);
    LB2.SetBounds(248, 16, 193, 489);
    LB3.SetBounds(448, 16, 177, 481);
    LB4.SetBounds(632, 16, 161, 505);
    // Filling is tied to showing and not to construction, because the game state may change
    // between two showings.
    OnShow = [this] { FillLists(); };
}

void DeveloperWindow::FillLists() {
    const struct {
        ListBox* box;
        DevList which;
    } lists[] = {{&LB, DevList::Scalars},
                 {&LB2, DevList::PlayerUnits},
                 {&LB3, DevList::ComputerUnits},
                 {&LB4, DevList::Zones}};
    for (const auto& l : lists) {
        // Without this the lines of each new showing would pile up behind the old ones.
        l.box->Items.Clear();
        for (const std::string& line : DevStateLines(l.which))
            l.box->Items.Add(line);
        // One repaint is asked for after the last line, when the list is complete.
        l.box->Invalidate();
    }
}

}  // namespace screens
