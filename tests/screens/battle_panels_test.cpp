// The unit box, the hover panel, the group list, the roster and the deployment list at probe pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "battle_screen_fixture.h"
#include "probe_images.h"

namespace battle_screen_test {
namespace {

using platform::Colour;

// Flat pictures for the lists the panels draw from, each in a colour the panels use for nothing else.
constexpr Colour kSilhouette = 0x112233, kFlag = 0x224466,
                 kDamage[4] = {0x010203, 0x020406, 0x030609, 0x04080C};
constexpr Colour kTech = 0x336699;

// When each is given, picture i takes each[i] and colour is ignored, so the array must hold at
// least count entries. The list keeps the size it already has, and Clear makes a second fill start
// again from index 0.
void FillList(platform::ImageList& list, int count, Colour colour, const Colour* each = nullptr) {
    list.Clear();
    for (int i = 0; i < count; ++i) {
        platform::Bitmap b(list.Width(), list.Height(), each ? each[i] : colour);
        list.Add(b, nullptr);
    }
}

// Every picture the panels draw is one flat colour here, so a single probe pixel tells which list,
// and for the damage marks which index, was drawn there.
class BattlePanels : public BattleScreenTest {
  protected:
    BattlePanels() {
        probe::InstallProbeImages();
        FillList(SilhouetteImages, 42, kSilhouette);
        FillList(FlagImages, 8, kFlag);
        FillList(DamageImages, 4, 0, kDamage);
        FillList(TechKindImages, 5, kTech);
        BrushBitmap = platform::Bitmap(7, 7, 0x445566);
        // SetMap zeroes both grids, so it has to run before the tests add units and before a
        // derived fixture lays land.
        SetMap(36, 36);
        PlayerNation = 3;
        EnemyNation = 2;
    }
    // The picture of the info box itself: the coordinates in the tests count from the box's
    // corner, not from the screen's.
    const platform::Bitmap& Box() { return battle->ISPIS.Surface(); }
};

TEST_F(BattlePanels, TheOwnUnitPanelShowsItsRowsMarksAndSightPattern) {
    const uint16_t ship = AddOwn(40, 5, 5);
    ShowBattle();
    UnitRecord& u = Units[ship];
    u.PALJBA = 3;
    u.oklop = 15;  // more than the 13 boxes
    u.Speed = 0;
    u.AttackMarks = 101;  // air and torpedo this turn
    u.PortAttackMark = 1;
    // The record was changed after ShowBattle had painted, so the panel has to be drawn again by
    // hand.
    battle->DrawUnitInfo(ship, true);
    const platform::Bitmap& b = Box();
    // Square j is probed 3 pixels inside its left edge at 52 + 7 * j. With PALJBA at 3 the probes
    // at x 62, 69 and 76 are red, and those from x 83 to 146 are silver.
    for (int j = 1; j <= 13; ++j) {
        EXPECT_EQ(b.Pixel(52 + 7 * j + 3, 75 + 2), j <= 3 ? platform::clRed : platform::clSilver)
            << "FIRE " << j;
    }
    // The fourteenth and fifteenth squares run on under the sight pattern, as the panel always drew them.
    for (int j : {1, 13})
        EXPECT_EQ(b.Pixel(52 + 7 * j + 3, 90 + 2), platform::clBlack) << "ARMOR " << j;
    EXPECT_EQ(b.Pixel(52 + 7 * 1 + 3, 105 + 2), platform::clSilver) << "no speed left";
    EXPECT_EQ(b.Pixel(113 + 5, 2 + 5), kDamage[0]) << "hit from the air";
    EXPECT_EQ(b.Pixel(131 + 5, 2 + 5), kDamage[2]) << "torpedo";
    EXPECT_EQ(b.Pixel(149 + 5, 2 + 5), kDamage[3]) << "port artillery";
    EXPECT_EQ(b.Pixel(177, 99), platform::clNavy) << "the unit in its sight pattern";
    // The pattern's cells are 8 pixels apart, so x 185 is one cell right of the unit and x 193 two
    // cells. The expected colour follows SonarTypes, so the check holds whichever group type 40
    // belongs to; 0x445566 is the BrushBitmap set in the constructor.
    EXPECT_EQ(b.Pixel(177 + 8, 99), SonarTypes.Contains(40) ? platform::clAqua : Colour{0x445566})
        << "a sight cell: aqua for sonar, the brush picture for radar";
    EXPECT_EQ(b.Pixel(177 + 16, 99), platform::clBlue) << "outside range 1";
    EXPECT_EQ(b.Pixel(60, 50), kSilhouette);
    EXPECT_EQ(b.Pixel(195, 25), kFlag);
}

TEST_F(BattlePanels, ALongShipNameStopsShortOfTheFlag) {
    const uint16_t ship = AddOwn(40, 5, 5);
    Units[ship].IME = "WWWWWWWWWWWWWWW";  // as long and as wide as a name can be
    ShowBattle();
    battle->DrawUnitInfo(ship, true);
    // The whole flag rectangle is compared, because a single letter stroke could miss one probe
    // pixel. ASSERT stops at the first wrong pixel instead of reporting hundreds.
    for (int y = 1; y < 1 + FlagImages.Height(); ++y)
        for (int x = 152; x < 152 + FlagImages.Width(); ++x)
            ASSERT_EQ(Box().Pixel(x, y), kFlag) << "the flag at " << x << "," << y;
}

TEST_F(BattlePanels, SightPatternsOfTransportersAndSubmarines) {
    const uint16_t transporter = AddOwn(1, 5, 5);
    const uint16_t submarine = AddOwn(10, 8, 8);
    ShowBattle();
    battle->DrawUnitInfo(transporter, true);
    EXPECT_EQ(Box().Pixel(177 + 8, 99), platform::clBlue) << "a transporter sees nothing";
    EXPECT_EQ(Box().Pixel(177, 99), platform::clNavy);
    // The submarine is drawn over the transporter's panel in the same box, so the pattern must be
    // painted anew, not added to.
    battle->DrawUnitInfo(submarine, true);
    // The aqua cell is expected only if the type has sonar and its mask covers the neighbouring
    // cell; otherwise this part checks nothing.
    if (SonarTypes.Contains(10) && RadarMasks[Units[submarine].RadarRange][1][0] != 0) {
        EXPECT_EQ(Box().Pixel(177 + 8, 99), platform::clAqua) << "sonar cells are aqua";
    }
}

TEST_F(BattlePanels, ASpentRowShowsNoStaleNumber) {
    const uint16_t ship = AddOwn(40, 5, 5);
    ShowBattle();
    Units[ship].PALJBA = 1;
    battle->DrawUnitInfo(ship, true);
    Units[ship].PALJBA = 0;
    // Only this one row is redrawn, not the whole panel, so the row itself has to clear the 1
    // drawn before. The number box checked is x 45 to 58 and y 71 to 82, left of the first square.
    battle->RedrawUnitInfoBar(ship, 1);
    for (int x = 45; x < 59; ++x)
        for (int y = 75 - 4; y < 75 + 8; ++y)
            ASSERT_EQ(Box().Pixel(x, y), platform::clSilver) << "the number box at " << x << "," << y;
}

TEST_F(BattlePanels, TheHoverPanelOfAVisibleComputerShipLiesBelow) {
    AddOwn(40, 5, 5);
    const uint16_t seen = AddEnemy(40, 8, 8, true);
    const uint16_t unseen = AddEnemy(40, 10, 8, false);
    ShowBattle();
    Units[seen].PALJBA = 2;
    // CellCentre depends on ScrollX and ScrollY, so it is asked only after the battle is shown and
    // the view has its place.
    const platform::Point p = CellCentre(8, 8);
    queue->MouseMove(p.X, p.Y);
    Settle();
    EXPECT_EQ(HoverUnit, seen);
    // The lower panel has the layout of the upper one moved down by 130 pixels: the first FIRE
    // square, at (62, 77) above, is at (62, 207) here.
    EXPECT_EQ(Box().Pixel(52 + 7 + 3, 130 + 75 + 2), platform::clRed) << "its FIRE row in the lower part";
    const platform::Point q = CellCentre(10, 8);
    queue->MouseMove(q.X, q.Y);
    Settle();
    // Hovering a hidden ship must neither select it nor clear the panel, since either would tell
    // the player something about that cell. Only the visibly empty sea below resets HoverUnit to
    // 0.
    EXPECT_EQ(HoverUnit, seen) << "a hidden ship changes nothing";
    (void)unseen;
    const platform::Point sea = CellCentre(12, 12);
    queue->MouseMove(sea.X, sea.Y);
    Settle();
    EXPECT_EQ(HoverUnit, 0);
    EXPECT_NE(Box().Pixel(52 + 7 + 3, 130 + 75 + 2), platform::clRed) << "blanked";
    EXPECT_EQ(battle->Panel1.lbX.Caption, "12");
    EXPECT_EQ(battle->Panel1.lbT.Caption, "1. turn");
}

TEST_F(BattlePanels, TheGroupListShowsTenMembers) {
    for (int k = 0; k < 11; ++k)
        AddOwn(40, 2 + k, 3);
    ShowBattle();
    // Element 0 holds the number of members and the ids follow from element 1, so eleven members
    // fill elements 1 to 11.
    GroupSelection[0] = 11;
    for (int k = 1; k <= 11; ++k) {
        // AddOwn numbers the units upwards from PlayerUnitBase + 1, so these are the eleven ships
        // added above.
        GroupSelection[k] = static_cast<uint16_t>(PlayerUnitBase + k);
        Units[GroupSelection[k]].PALJBA = 2;
    }
    battle->DrawGroupList();
    // Rows are 25 pixels high: the tenth member's probe is at y 248, and an eleventh would be at y
    // 273. All eleven have PALJBA 2, so an extra row would show red there.
    EXPECT_EQ(Box().Pixel(3, 25 * 9 + 23), platform::clRed) << "the tenth member's FIRE squares";
    EXPECT_NE(Box().Pixel(3, 25 * 10 + 23), platform::clRed) << "no eleventh row";
}

// A long ship name in the group list ends before the unit's picture at x 120, a short one keeps its size.
TEST_F(BattlePanels, TheGroupListsNamesEndBeforeThePictures) {
    const uint16_t carrier = AddOwn(76, 2, 3);
    const uint16_t boat = AddOwn(20, 4, 3);
    Units[carrier].IME = "LORD STRATHCONA";
    Units[boat].IME = "ML 457";
    ShowBattle();
    GroupSelection[0] = 2;
    GroupSelection[1] = carrier;
    GroupSelection[2] = boat;
    std::map<std::string, std::pair<int, int>> ends;  // name: rightmost letter, font size
    platform::WatchTexts([&](const platform::TextDrawn& t) {
        for (const auto& l : t.Letters) {
            // The first drawing of a text creates its entry and fixes the font size; later letters
            // only push the rightmost X outwards.
            auto& e = ends.try_emplace(t.Text, -1, t.Font.Size).first->second;
            e.first = std::max(e.first, l.X);
        }
    });
    battle->DrawGroupList();
    // The watcher holds a reference to the local map, so it must be removed before the test ends.
    platform::WatchTexts(nullptr);
    // Without this check a name that was never drawn would pass: operator[] would insert {0, 0},
    // and 0 is below both 119 and 9.
    ASSERT_TRUE(ends.count("LORD STRATHCONA"));
    EXPECT_LT(ends["LORD STRATHCONA"].first, 120 - 1);
    EXPECT_LT(ends["LORD STRATHCONA"].second, 9);
    EXPECT_EQ(ends["ML 457"].second, 9);
}

TEST_F(BattlePanels, TheGroupListShowsASecondPictureOnlyForATwoCellShip) {
    const uint16_t fighter = AddOwn(80, 2, 3);
    const uint16_t cruiser = AddOwn(53, 4, 3);
    ShowBattle();
    GroupSelection[0] = 2;
    GroupSelection[1] = fighter;
    GroupSelection[2] = cruiser;
    battle->DrawGroupList();
    // The picture right of the first, at (162, y0 - 9): the cruiser's stern, nothing for the fighter.
    for (const auto& [i, stern] : {std::pair{1, false}, std::pair{2, true}}) {
        const int index = (Units[GroupSelection[i]].BMP + 1) * 8 + 4;
        const platform::Rect r = probe::OpaqueRegion(probe::List::Units, index);
        // The first row's picture starts at y -9, above the box, so the probe takes the bottom
        // line of the picture's opaque region, which lies lowest. For the second row the picture
        // starts at y 16.
        const int y = 25 * (i - 1) - 9 + r.Bottom - 1;
        EXPECT_EQ(Box().Pixel(162 + r.Left + 1, y) == probe::ProbeColour(probe::List::Units, index), stern)
            << i;
    }
}

TEST_F(BattlePanels, TheRosterShowsWhoHasActed) {
    const uint16_t a = AddOwn(40, 5, 5);
    AddOwn(40, 6, 5);
    const uint16_t c = AddOwn(40, 7, 5);
    ShowBattle();
    Units[a].Acted = 1;
    Units[c].Active = 0;  // lost: not in the roster
    // The roster is painted on the form itself, not in the info box. Unit n has its mark at x 12 *
    // n, and a lost unit leaves its place gray instead of moving the others up.
    battle->DrawUnitRoster();
    const platform::Bitmap& form = battle->Surface();
    EXPECT_EQ(form.Pixel(12 * 1, 763), platform::clSilver);
    EXPECT_EQ(form.Pixel(12 * 2, 763), platform::clNavy);
    EXPECT_EQ(form.Pixel(12 * 3, 763), platform::clGray);
}

class BattleDeployment : public BattlePanels {
  protected:
    // The base constructor has already cleared the grid, so this land stays. The destroyer takes
    // the first own id, and bought units start at the second.
    BattleDeployment() {
        for (int x = 10; x <= 16; ++x)
            for (int y = 5; y <= 12; ++y)
                MapGrid[x][y] = ValueLand;
        battle_setup::AddPort(10, 8, 1, 1, 0);
        AddOwn(40, 5, 5);
    }
    // Adds a unit as AddOwn does but at 0,0, which stands for not yet placed; Put then sets no
    // second cell. Call it before ShowBattle, so that the battle starts with units waiting.
    uint16_t Buy(int type) {
        GNOBROD = static_cast<uint8_t>(GNOBROD + 1);
        const auto id = static_cast<uint16_t>(PlayerUnitBase + GNOBROD);
        Put(id, type, 0, 0, 0, true);
        DeploymentActive = 1;
        return id;
    }
    // A pixel of list row n on the screen.
    static platform::Point Row(int n) { return {758 + 185, 208 + (n - 1) * 23 + 10}; }
    // Runs the loop until the deployment prompt has come (its timer waits for the screen to be in front).
    void AwaitPrompt() {
        // The limit of 100 passes keeps a missing prompt from hanging the run. The helper reports
        // nothing itself, so a test has to check for the message.
        for (int i = 0; i < 100 && std::find(shown.begin(), shown.end(), "message 52") == shown.end(); ++i)
            platform::App().ProcessMessages();
        Settle();
    }
    // Composes the whole screen afresh on each call, so it reads what the player would see at that
    // moment.
    Colour ScreenAt(platform::Point p) { return platform::App().ComposeNow().Pixel(p.X, p.Y); }
};

TEST_F(BattleDeployment, BoughtUnitsArePlacedFromTheListOneByOne) {
    // The ids rise in the order of these calls, which is also the order of the list: f1 in row 1,
    // f2 in row 2, the gun in row 3.
    const uint16_t f1 = Buy(80), f2 = Buy(81), gun = Buy(100);
    screens::BattleScreen& f = ShowBattle();
    AwaitPrompt();
    EXPECT_TRUE(f.PBAVION.Visible);
    EXPECT_FALSE(f.ISPIS.Visible);
    EXPECT_FALSE(f.Panel1.btHQ.Enabled);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(ScreenAt(Row(n)), platform::clNavy) << "row " << n << ": yellow text reads on navy";
        // Row(n) lies 10 pixels below the row's top edge, so taking 10 off hits the frame line: y
        // 208 for row 1, 231 for row 2.
        EXPECT_EQ(ScreenAt({758 + 100, Row(n).Y - 10}), platform::clSilver) << "row " << n << "'s frame";
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(), "message 52"), shown.end()) << "how to deploy";
    ASSERT_TRUE(f.Active());

    queue->Click(Row(2).X, Row(2).Y);
    Settle();
    EXPECT_EQ(DeployUnit, f2);
    ClickCell(5, 16);  // open sea far from the port: refused
    Settle();
    EXPECT_EQ(shown.back(), "message 54");
    // A refused cell leaves the unit unplaced but still chosen, so the next click on the map
    // places it without another click on the list.
    EXPECT_EQ(Units[f2].X, 0);
    ClickCell(11, 8);
    Settle();
    EXPECT_EQ(MapGrid[11][8], f2);
    EXPECT_EQ(ScreenAt(Row(2)), platform::clGray) << "its row greyed";
    queue->Click(Row(2).X, Row(2).Y);
    Settle();
    EXPECT_EQ(DeployUnit, 0) << "a placed row cannot be chosen again";
    f.Invalidate();
    Settle();
    EXPECT_EQ(ScreenAt({758 + 100, Row(3).Y - 10}), platform::clSilver) << "a repaint keeps the rows";

    // All four clicks are queued before the loop runs and are handled in order. The second
    // placement is the last one open, and it ends the deployment and brings the normal panels
    // back.
    queue->Click(Row(3).X, Row(3).Y);
    ClickCell(12, 9);
    queue->Click(Row(1).X, Row(1).Y);
    ClickCell(12, 10);
    Settle();
    EXPECT_EQ(DeploymentActive, 0);
    // A gun has used its turn by being placed, while a fighter can still act.
    EXPECT_EQ(Units[gun].Acted, 1);
    EXPECT_EQ(Units[f1].Acted, 0);
    EXPECT_EQ(shown.back(), "message 51");
    EXPECT_TRUE(f.ISPIS.Visible);
    EXPECT_FALSE(f.PBAVION.Visible);
    EXPECT_TRUE(f.Panel1.btHQ.Enabled);
}

TEST_F(BattleDeployment, ALongListScrollsAndAUnitCanGoBackForItsPoints) {
    std::vector<uint16_t> bought;
    for (int k = 0; k < 14; ++k)
        bought.push_back(Buy(80));
    screens::BattleScreen& f = ShowBattle();
    AwaitPrompt();
    EXPECT_EQ(f.Deployment().RowCount(), 14);
    queue->Click(758 + 150, 208 + 215);  // DOWN
    Settle();
    EXPECT_GT(f.Deployment().FirstRow(), 1);
    // The last row is reachable now.
    const int last = 14 - f.Deployment().FirstRow() + 1;
    // Row counts from the first visible row, not from the start of the list: if the list begins at
    // unit 7, unit 14 is in row 8.
    queue->Click(Row(last).X, Row(last).Y);
    Settle();
    EXPECT_EQ(DeployUnit, bought.back());
    // Taken before the right click, because the refund of the unit's price is measured against it.
    const int points = ProductionPoints;
    queue->Click(Row(last).X, Row(last).Y, platform::MouseButton::Right);
    Settle();
    EXPECT_EQ(Units[bought.back()].Active, 0);
    EXPECT_EQ(ProductionPoints, points + UnitTypes[80].Price);
    // Thirteen units still wait, so giving one back does not end the deployment.
    EXPECT_EQ(DeploymentActive, 1);
}

TEST_F(BattleDeployment, NoPortLeftSendsTheWaitingUnitsBackSoTheBattleGoesOn) {
    Buy(80);
    // The fixture's only port changes its owner before the battle is shown, so the player has
    // nowhere to place the unit.
    PortList[1].Owner = 2;
    screens::BattleScreen& f = ShowBattle();
    // The prompt as its timer gives it, then Return on the box that says why the units went back.
    queue->Post([&] { f.TMavionTimer(); });
    // The key is queued before anything is dispatched, so it is already waiting when the box
    // opens; without it nothing would answer the box.
    queue->KeyDown(platform::keys::Return);
    Settle();
    EXPECT_EQ(DeploymentActive, 0);
    EXPECT_TRUE(f.ISPIS.Visible);
    EXPECT_TRUE(f.Panel1.btHQ.Enabled);
    ASSERT_FALSE(platform::App().DialogLog.empty());
    EXPECT_NE(platform::App().DialogLog.back().find("refunded"), std::string::npos);
}

}  // namespace
}  // namespace battle_screen_test
