// The bookkeeping of the exclusive-or figures that the headless battles check after every order.
#include "support/xor_figures.h"

#include <gtest/gtest.h>

#include "rules/globals_reset.h"
#include "state/game_state.h"
#include "state/unit_types.h"
#include "support/battle_setup.h"

namespace {

class XorFiguresTest : public ::testing::Test {
  protected:
    XorFiguresTest() {
        rules::ResetAllGlobals();
        InitUnitTypes();
        MapWidth = MapHeight = 30;
        battle_setup::PutUnit(60001, 53, 5, 5);  // a cruiser: its type has a range circle
        GNOBROD = 1;
        GMARKobj = 60001;
        figures.SetFrameShown(true);
        figures.MiniMapRedrawn();
    }
    ~XorFiguresTest() override { rules::ResetAllGlobals(); }
    xor_figures::Tracker figures;
};

TEST_F(XorFiguresTest, PairedDrawingsLeaveNothingAndAnUnpairedOneIsCaught) {
    EXPECT_TRUE(figures.Problems().empty());
    figures.Circle(60001);
    RangeCircleShown = 1;
    EXPECT_TRUE(figures.Problems().empty()) << "a circle shown while the state says so";
    // The unit moves with its circle still drawn where it was: erasing at the new place leaves both.
    Units[60001].X = 6;
    RangeCircleShown = 0;
    figures.Circle(60001);
    EXPECT_EQ(figures.Problems().size(), 2u);
}

TEST_F(XorFiguresTest, TheFrameFollowsTheOriginAndAFullRedrawRepaintsTheCircle) {
    figures.Frame(ScrollX, ScrollY);
    ScrollX = 3;
    figures.Frame(ScrollX, ScrollY);
    EXPECT_TRUE(figures.Problems().empty());
    ScrollX = 4;  // moved without erasing and drawing the frame
    EXPECT_FALSE(figures.Problems().empty());
    figures.MiniMapRedrawn();
    RangeCircleShown = 1;
    figures.TacticalViewRedrawn();
    EXPECT_TRUE(figures.Problems().empty());
    figures.Circle(60201);  // computer units draw no circle
    EXPECT_TRUE(figures.Problems().empty());
}

}  // namespace
