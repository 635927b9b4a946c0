// What the battle screen shows: scrolling against a full redraw, the minimap click, the view switch,
// the range circle and the group plan drawn in not-XOR, the blink of the selected unit.
#include <gtest/gtest.h>

#include "battle_screen_fixture.h"
#include "probe_images.h"
#include "screens/map/figures.h"

namespace battle_screen_test {
namespace {

// Compares pictures of the map box rather than single calls, so a fault in any drawing step shows
// up as differing pixels. The tests call SetUpMap or SetMap before ShowBattle, and they drive the
// timer handlers by hand so that the number of ticks is exact.
class BattleView : public BattleScreenTest {
  protected:
    BattleView() { probe::InstallProbeImages(); }
    // A 36 x 36 sea with land patches and a few units, so that every cell of the view differs from its
    // neighbours.
    void SetUpMap(int side = 36) {
        SetMap(side, side);
        // Cells count from 1. The rule puts land at column 9 of row 1 (63 + 3 = 66) and at column
        // 7 of row 2 (49 + 6 = 55), so a picture shifted by one cell in either direction cannot
        // match the right one by chance.
        for (int x = 1; x <= side; ++x)
            for (int y = 1; y <= side; ++y)
                if ((x * 7 + y * 3) % 11 == 0) MapGrid[x][y] = ValueLand;
        // The order of these three adds matters: later tests reach the second own unit as
        // PlayerUnitBase + 2 and the enemy as EnemyUnitBase + 1.
        cruiser = AddOwn(53, 12, 12);
        AddOwn(40, 14, 9);
        AddEnemy(40, 16, 14, true);
    }
    uint16_t cruiser = 0;
};

// Takes one timer step from a freshly drawn origin, keeps the picture, then redraws in full at the
// origin the step left behind. The two pictures must agree to the pixel, with and without the
// circle.
TEST_F(BattleView, AScrollStepEqualsAFullRedrawAtTheNewOrigin) {
    struct Case {
        const char* what;
        int direction;
        int dx, dy;
        bool circle;
    } cases[] = {
        {"left", 1, -1, 0, false},      {"right", 2, 1, 0, false},        {"up", 3, 0, -1, false},
        {"down", 4, 0, 1, false},       {"left, circle", 1, -1, 0, true}, {"right, circle", 2, 1, 0, true},
        {"up, circle", 3, 0, -1, true}, {"down, circle", 4, 0, 1, true},
    };
    SetUpMap();
    screens::BattleScreen& f = ShowBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMARKobj = cruiser;
        RangeCircleShown = c.circle ? 1 : 0;
        // An origin of 5 leaves room on all four sides: with 18 cells in view on a map of 36 the
        // origin may run from 0 to 18.
        ScrollX = ScrollY = 5;
        f.RedrawTacticalView();
        f.ScrollDirection = c.direction;
        f.T1SKROLTimer();
        EXPECT_EQ(ScrollX, 5 + c.dx);
        EXPECT_EQ(ScrollY, 5 + c.dy);
        // A copy by value, because the redraw that follows paints over the map box.
        const platform::Bitmap scrolled = MapBoxPicture();
        f.RedrawTacticalView();
        EXPECT_TRUE(SamePicture(scrolled, MapBoxPicture()));
        // In not-XOR a second drawing wipes out the first, so the count must be exactly one after
        // the redraw when the circle is on, and zero when it is off.
        EXPECT_EQ(f.CirclesShown(), c.circle ? 1 : 0);
    }
}

TEST_F(BattleView, ScrollingStopsAtTheMapEdgeAndNotInTheStrategicView) {
    SetUpMap();
    screens::BattleScreen& f = ShowBattle();
    ScrollX = 18;  // the last column of the map is in the view's last column
    ScrollY = 0;
    f.RedrawTacticalView();
    const platform::Bitmap before = MapBoxPicture();
    // Direction 2 (right) is blocked by ScrollX at 18 and direction 3 (up) by ScrollY at 0, so
    // both ticks must leave the origin and the picture alone.
    f.ScrollDirection = 2;
    f.T1SKROLTimer();
    f.ScrollDirection = 3;
    f.T1SKROLTimer();
    EXPECT_EQ(ScrollX, 18);
    EXPECT_EQ(ScrollY, 0);
    EXPECT_TRUE(SamePicture(before, MapBoxPicture()));

    // The strips start the timer when there is room to scroll.
    queue->MouseMove(2, 300);  // left strip
    Settle();
    EXPECT_TRUE(f.T1SKROL.Enabled);
    queue->MouseMove(400, 400);  // back over the map: it stops
    Settle();
    EXPECT_FALSE(f.T1SKROL.Enabled);
    queue->MouseMove(1022, 300);  // right strip at the right edge: no room
    Settle();
    EXPECT_FALSE(f.T1SKROL.Enabled);

    f.sbtSTRClick();
    // Read after the switch, because the switch itself may move the origin; only the tick below is
    // under test.
    const int sx = ScrollX, sy = ScrollY;
    f.ScrollDirection = 4;
    f.T1SKROLTimer();
    EXPECT_EQ(ScrollX, sx);
    EXPECT_EQ(ScrollY, sy);
}

// The map is exactly as wide as the view, so 0 is the only possible ScrollX and neither strip has
// room to start the timer.
TEST_F(BattleView, OnAMapEighteenWideTheSideStripsNeverScroll) {
    SetMap(18, 36);
    AddOwn(40, 5, 5);
    screens::BattleScreen& f = ShowBattle();
    for (int x : {2, 1022}) {
        queue->MouseMove(x, 300);
        Settle();
        EXPECT_FALSE(f.T1SKROL.Enabled) << "strip at " << x;
    }
}

TEST_F(BattleView, AMinimapClickCentresTheViewInsideTheMap) {
    struct Case {
        // The cell counts from 0 and the result puts it in the middle: cell 20 at zoom 1 gives 20
        // - 9 = 11, half of the 18 cells in view. Zoom 2 shows 36 cells, so on a side of 48 the
        // origin stops at 48 - 36 = 12, which is what cell 47 gets.
        int cell, zoom, side, origin;
    } cases[] = {
        {0, 1, 36, 0},   {35, 1, 36, 18}, {20, 1, 36, 11}, {0, 2, 48, 0},
        {47, 2, 48, 12}, {30, 2, 36, 0},  {10, 1, 12, 0},  // a map narrower than the view never gives a
                                                           // negative origin
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::MiniMapClickOrigin(c.cell, c.zoom, c.side), c.origin)
            << "cell " << c.cell << " zoom " << c.zoom << " side " << c.side;

    SetUpMap();
    screens::BattleScreen& f = ShowBattle();
    // The click positions below are fixed numbers that hold only for this scale and place. At 4
    // pixels a cell the 36 cells cover 144 pixels, so offset 143 falls in cell 35, whose origin is
    // 18.
    ASSERT_EQ(MiniMapScale, 4);
    ASSERT_EQ(f.SMPBox.Left, 788);
    ASSERT_EQ(f.SMPBox.Top, 31);
    queue->Click(788 + 143, 31 + 143);  // the bottom-right corner
    Settle();
    EXPECT_EQ(ScrollX, 18);
    EXPECT_EQ(ScrollY, 18);
    // Taken before the explicit redraw, to show that the click alone has already brought the
    // picture up to date.
    const platform::Bitmap clicked = MapBoxPicture();
    f.RedrawTacticalView();
    EXPECT_TRUE(SamePicture(clicked, MapBoxPicture()));
    queue->Click(788, 31);
    Settle();
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(ScrollY, 0);
}

TEST_F(BattleView, TheViewSwitchKeepsTheCentreAndTheMapInView) {
    struct Case {
        // Going to the strategic view takes 9 off the origin and coming back adds 9, with a clamp
        // to the map both times. On a side of 48, 20 becomes 11 and then 20 again, but 5 becomes
        // -4, is held at 0 and returns as 9. On 36 the strategic view holds the whole map, so its
        // origin is 0.
        int side, startX, startY, strategicX, strategicY, backX, backY;
    } cases[] = {
        {48, 5, 5, 0, 0, 9, 9},
        {48, 11, 20, 2, 11, 11, 20},
        {36, 7, 14, 0, 0, 9, 9},
    };
    for (const Case& c : cases) {
        // A fresh game for each case, since the view mode and the origin would otherwise carry
        // over; the screen reference is fetched again afterwards.
        Restart();
        SetUpMap(c.side);
        screens::BattleScreen& f = ShowBattle();
        ScrollX = c.startX;
        ScrollY = c.startY;
        f.sbtSTRClick();
        EXPECT_TRUE(f.StrategicShown());
        EXPECT_FALSE(f.Panel1.btSTAND.Enabled);
        EXPECT_EQ(ScrollX, c.strategicX);
        EXPECT_EQ(ScrollY, c.strategicY);
        f.sbtSTRClick();
        EXPECT_FALSE(f.StrategicShown());
        EXPECT_TRUE(f.Panel1.btSTAND.Enabled);
        EXPECT_EQ(ScrollX, c.backX);
        EXPECT_EQ(ScrollY, c.backY);
    }
    // The rules centred the view on a unit near the edge while the strategic view showed: the way back
    // stays inside the map.
    Restart();
    SetUpMap(36);
    screens::BattleScreen& f = ShowBattle();
    f.sbtSTRClick();
    // Without the clamp the way back would give 18 + 9 = 27, and the view would run past column
    // 36.
    ScrollX = 18;
    f.sbtSTRClick();
    EXPECT_EQ(ScrollX, 18);
}

TEST_F(BattleView, TheRangeCircleDrawnTwiceLeavesNoTraceAndOnlyOwnShipsHaveOne) {
    SetUpMap();
    screens::BattleScreen& f = ShowBattle();
    // With the flag off the redraw adds no circle of its own, so the direct calls below are the
    // only source of one.
    RangeCircleShown = 0;
    f.RedrawTacticalView();
    const platform::Bitmap before = MapBoxPicture();
    f.DrawRangeCircle(cruiser);
    EXPECT_FALSE(SamePicture(before, MapBoxPicture()));
    EXPECT_EQ(f.CirclesShown(), 1);
    f.DrawRangeCircle(cruiser);
    EXPECT_TRUE(SamePicture(before, MapBoxPicture()));
    f.DrawRangeCircle(EnemyUnitBase + 1);
    EXPECT_TRUE(SamePicture(before, MapBoxPicture())) << "a computer ship draws no circle";
    // Nothing repaints the cell of the new unit here, so the earlier picture is still the right
    // one to compare with.
    const uint16_t transporter = AddOwn(1, 13, 13);
    f.DrawRangeCircle(transporter);
    EXPECT_TRUE(SamePicture(before, MapBoxPicture())) << "a type without a circle draws none";
}

// Erasing is a second not-XOR pass over the same pixels. A cell repainted in between without its
// piece of the arc would gain that piece on the erase instead of losing it.
TEST_F(BattleView, ACellRedrawnUnderTheCircleKeepsItsArcSoTheEraseIsExact) {
    SetUpMap();
    screens::BattleScreen& f = ShowBattle();
    RangeCircleShown = 0;
    f.RedrawTacticalView();
    const platform::Bitmap before = MapBoxPicture();
    f.DrawRangeCircle(cruiser);
    // A contact appears on a cell the circle crosses, and the blink redraws the cruiser meanwhile.
    for (int x = 10; x <= 14; ++x)
        f.DrawTerrainCell(MapGrid[x][10], x, 10);
    f.DrawUnitCell(cruiser);
    f.DrawRangeCircle(cruiser);
    EXPECT_TRUE(SamePicture(before, MapBoxPicture()));
}

TEST_F(BattleView, TheGroupPlanIsShownAndErasedExactly) {
    SetUpMap();
    screens::BattleScreen& f = ShowBattle();
    // Slot 0 holds the number of members and the unit ids follow from slot 1.
    GroupSelection[0] = 2;
    GroupSelection[1] = cruiser;
    GroupSelection[2] = PlayerUnitBase + 2;
    Units[cruiser].X2 = 8;
    Units[cruiser].Y2 = 4;
    Units[PlayerUnitBase + 2].X2 = 9;
    Units[PlayerUnitBase + 2].Y2 = 3;
    // At origin 0 cell n starts at pixel (n - 1) * 42, which the sample points below depend on.
    ScrollX = ScrollY = 0;
    f.RedrawTacticalView();
    const platform::Bitmap before = MapBoxPicture();
    f.DrawGroupPlan(8, 4);
    // A reference will do here, because both pixels are read before the second drawing changes the
    // picture.
    const platform::Bitmap& plan = MapBoxPicture();
    // The square's left edge at the left side of cell 5 and a red-ish line leaving the cruiser's centre.
    EXPECT_NE(plan.Pixel(4 * 42, 3 * 42 + 20), before.Pixel(4 * 42, 3 * 42 + 20));
    // Cell 12 covers pixels 462 to 503, so 12 * 42 - 21 = 483 is the middle of the cruiser's cell
    // at 12, 12.
    EXPECT_NE(plan.Pixel(12 * 42 - 21, 12 * 42 - 21), before.Pixel(12 * 42 - 21, 12 * 42 - 21));
    f.DrawGroupPlan(8, 4);
    EXPECT_TRUE(SamePicture(before, MapBoxPicture()));
}

TEST_F(BattleView, TheSelectedUnitBlinksOnlyInTheTacticalViewWithoutAGroup) {
    SetUpMap();
    screens::BattleScreen& f = ShowBattle();
    ASSERT_NE(GMARKobj, 0);
    const UnitRecord& u = Units[GMARKobj];
    // Pixel corner of the selected unit's cell in the tactical view. It is worked out once, so it
    // holds only while the origin and the view stay as they are.
    const int x = (u.X - ScrollX - 1) * 42, y = (u.Y - ScrollY - 1) * 42;
    // Cuts the cell out of the current picture at each call, so the results before and after a
    // tick are separate bitmaps.
    const auto cell = [&] {
        platform::Bitmap b(42, 42);
        b.GetCanvas().CopyRect(platform::Bounds(0, 0, 42, 42), MapBoxPicture(),
                               platform::Bounds(x, y, 42, 42));
        return b;
    };
    const platform::Bitmap selected = cell();
    f.TblinkTimer();
    EXPECT_FALSE(SamePicture(selected, cell())) << "the selection box is gone for half the cycle";
    // The blink changes only what is drawn; the unit stays selected while its box is hidden.
    EXPECT_EQ(u.Selected, 1);
    f.TblinkTimer();
    EXPECT_TRUE(SamePicture(selected, cell()));
    struct Case {
        const char* what;
        // The test enters these cases with the box visible, so a tick that was not held back would
        // hide it and the pictures would differ.
        int groupMode, enemyTurn;
        bool strategic;
    } still[] = {{"with a group", 1, 0, false}, {"in the computer's phase", 0, 1, false}};
    for (const Case& c : still) {
        GroupMode = static_cast<uint8_t>(c.groupMode);
        EnemyTurnActive = static_cast<uint8_t>(c.enemyTurn);
        f.TblinkTimer();
        EXPECT_TRUE(SamePicture(selected, cell())) << c.what;
        // Both flags are cleared so that the next case is held back by its own condition and not
        // by the one before.
        GroupMode = 0;
        EnemyTurnActive = 0;
    }
    f.sbtSTRClick();
    // Compares the phase and not the picture, because x and y point at the cell in the tactical
    // view only.
    const int phase = f.BlinkPhase;
    f.TblinkTimer();
    EXPECT_EQ(f.BlinkPhase, phase) << "no blink in the strategic view";
}

}  // namespace
}  // namespace battle_screen_test
