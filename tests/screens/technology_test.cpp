/*
 * Checks the technology table, the list built from it for one kind, the texts of the detail panel
 * and the screen that buys marks. The plain tests call the table functions directly; the fixture
 * tests open the screen and drive it through ShowKind, the grid's row and the buy handler. Both
 * read the shared TechnologyList, which holds the kind built last, so a row number is good only
 * until another kind is shown. Results are read from globals such as ProductionPoints and
 * TechLevels, from the dialog log and from painted pixels.
 */
#include "screens/technology.h"

#include <gtest/gtest.h>

#include "after_support.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "screens/technology_screen.h"
#include "state/game_state.h"
#include "state/tech_levels.h"
#include "state/unit_types.h"
#include "support/battle_setup.h"

namespace {

using namespace screens;
using after_test::Make;
using after_test::StandIn;
using platform::App;

TEST(TechnologyTable, EveryKindListsAllItsRowsInOrder) {
    FillTechnologyTable();
    int filled = 0;
    for (int i = 1; i <= 100; ++i)
        filled += TechnologyTable[i].Mark != 0;
    EXPECT_EQ(filled, TechnologyRowsOffered);
    const struct {
        std::uint8_t kind;
        int rows;
    } kinds[] = {{1, 24}, {2, 17}, {3, 22}, {4, 10}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(int(k.kind));
        // An ASSERT, because the loop below indexes the list up to k.rows: a wrong count must end
        // the test before rows left from another kind are compared.
        ASSERT_EQ(BuildTechnologyList(k.kind), k.rows);
        for (int r = 2; r <= k.rows; ++r) {
            const auto& a = TechnologyList[r - 1];
            const auto& b = TechnologyList[r];
            // Groups rise down the list, and inside a group the marks rise by exactly one. Group 4
            // mark 1 may be followed by group 4 mark 2 or by a higher group, but not by group 4
            // mark 3.
            EXPECT_TRUE(a.Group < b.Group || (a.Group == b.Group && a.Mark + 1 == b.Mark)) << r;
        }
    }
    BuildTechnologyList(2);
    EXPECT_EQ(TechnologyList[1].ClassName, "Submarine");
    EXPECT_EQ(TechnologyList[1].Description, "Extended Fire 1");
    EXPECT_EQ(TechnologyList[1].Price, 78);
    BuildTechnologyList(3);
    EXPECT_EQ(TechnologyList[13].ClassName, "BattleShip");
    EXPECT_EQ(TechnologyList[13].Price, 120);
}

TEST(TechnologyTable, ClassNamesCodesAndEffectTexts) {
    // The start value shows that class 3 leaves the caller's string alone, while classes 0 and 11
    // overwrite it.
    std::string name = "unchanged";
    UnitClassName(3, name);
    EXPECT_EQ(name, "unchanged");
    UnitClassName(0, name);
    EXPECT_EQ(name, "Transporter");
    UnitClassName(11, name);
    EXPECT_EQ(name, "Artillery");
    std::array<std::uint8_t, 10> codes{};
    ClassTypeCodes(8, codes);
    EXPECT_EQ(codes, (std::array<std::uint8_t, 10>{80, 81, 82, 83, 84, 86, 87, 88, 0, 0}));
    // The array still holds the eight aircraft codes here, so class 12, which has none, must clear
    // it and not merely write nothing.
    ClassTypeCodes(12, codes);
    EXPECT_EQ(codes, (std::array<std::uint8_t, 10>{}));
    EXPECT_EQ(TechnologyEffectText(1, 1), "Increases default unit's armor for 1 point.");
    EXPECT_EQ(TechnologyEffectText(4, 2), "Increases default unit's radar range for 2 points.");
}

// Every value the detail panel writes ends inside the panel: the effect of each kind and mark (the radar's
// a little smaller than the rest) and the name of every type a class applies to.
TEST(TechnologyTable, EveryDetailTextEndsInsideThePanel) {
    InitUnitTypes();
    FontScale = 1.0;
    // Checks that the text, begun at `left`, ends at least two pixels short of the panel's width,
    // and returns the font size chosen, so that a caller can also tell whether the text had to
    // shrink.
    auto fits = [](const std::string& text, int left) {
        const platform::Font f = TechnologyValueFont(text, left);
        EXPECT_LE(left + platform::MeasureTextWidth(f, text), TechnologyDetailWidth - 2) << text;
        return f.Size;
    };
    for (std::uint8_t kind = 1; kind <= 5; ++kind)
        for (std::uint8_t mark = 1; mark <= 3; ++mark)
            fits(TechnologyEffectText(kind, mark), 30);
    EXPECT_EQ(fits(TechnologyEffectText(1, 2), 30), 10) << "a text that fits keeps the full size";
    EXPECT_LT(fits(TechnologyEffectText(4, 2), 30), 10);
    for (std::uint8_t group = 0; group <= 12; ++group) {
        std::array<std::uint8_t, 10> codes{};
        ClassTypeCodes(group, codes);
        for (std::uint8_t type : codes) {
            // A zero is an unused place in the code array, not unit type 0.
            if (type != 0) {
                EXPECT_EQ(fits(UnitTypes[type].Name.Str(), 119), 10);
            }
        }
    }
}

class TechnologyTest : public after_test::AfterScreenTest {
  protected:
    void SetUp() override {
        AfterScreenTest::SetUp();
        tech = &Make<TechnologyScreen>(TechnologyScreenForm);
        after_test::Windowed(*tech);
        message = &Make<StandIn>(MessageScreenForm);
        // MessageCode is read at the moment the form is shown, so `codes` keeps one entry for each
        // showing, in order.
        message->OnShown = [this] { codes.push_back(MessageCode); };
        PlayerNation = 1;
        GameType = 2;
        OrderMode = 1;
    }
    // Shows the list of a kind with the row of a group's mark chosen, then presses BUY; a message
    // box it brings up is answered.
    void Buy(std::uint8_t kind, std::uint8_t group, std::uint8_t mark) {
        // The kind comes first: RowOf searches the list as it stands, and the grid's row must
        // refer to that same list.
        tech->ShowKind(kind);
        tech->DG1.Row = RowOf(group, mark);
        // Return is queued before the click because a message box opened inside the handler takes
        // its answer from the queue. Clearing before keeps an older key from answering it;
        // clearing after keeps an unread Return from reaching the next purchase.
        Queue().ClearQueue();
        Queue().KeyDown(platform::keys::Return);
        tech->btKUPIClick();
        Queue().ClearQueue();
    }
    // Rows count from 1, so 0 means that the kind now shown has no such group and mark.
    int RowOf(std::uint8_t group, std::uint8_t mark) {
        for (int r = 1; r <= tech->RowsShown; ++r)
            if (TechnologyList[r].Group == group && TechnologyList[r].Mark == mark) return r;
        return 0;
    }
    TechnologyScreen* tech = nullptr;
    StandIn* message = nullptr;
    std::vector<int> codes;
};

TEST_F(TechnologyTest, RowStatesFollowThePlayersLevels) {
    SetTechLevel(1, 4, 1, 1);  // Destroyer armor level 1
    tech->Show();
    Screen();
    const int m1 = RowOf(4, 1), m2 = RowOf(4, 2);
    // At level 1, mark 1 is achieved and mark 2 is the next to buy. Group 5 was given no level, so
    // its mark 2 still waits for mark 1.
    EXPECT_EQ(TechnologyList[m1].State, TechState::Achieved);
    EXPECT_EQ(TechnologyList[m2].State, TechState::Available);
    EXPECT_EQ(TechnologyList[RowOf(5, 2)].State, TechState::PreviousNeeded);
    // The grid paints the state colours (the first rows are on screen).
    const auto& grid = tech->DG1.GetCanvas();
    EXPECT_EQ(grid.Pixel(tech->DG1.CellRect(5, 1).Left + 100, tech->DG1.CellRect(5, 1).Top + 28),
              platform::clSilver);
    EXPECT_EQ(tech->Label1.Caption, "Technology Center - United States");
    EXPECT_EQ(tech->lbPare.Caption, " Available Production Points: 0 PP ");
    SaveReview("technology");
}

TEST_F(TechnologyTest, RefusalsSayWhyAndChangeNothing) {
    tech->Show();
    Screen();
    ProductionPoints = 1000;
    SetTechLevel(1, 5, 2, 1);  // Cruiser fire level 1
    const int points = ProductionPoints;
    // Compares with the 1000 points saved above, so it serves only until the points are set to 85
    // at the end of the test.
    auto unchanged = [&] {
        EXPECT_EQ(ProductionPoints, points);
        EXPECT_EQ(TechLevels[1][5][2], 1);
    };
    Buy(2, 5, 1);
    EXPECT_EQ(App().DialogLog.back(), "You already have this technology");
    unchanged();
    Buy(2, 5, 3);
    EXPECT_EQ(App().DialogLog.back(), "You should have Extended Fire 2 first.");
    unchanged();

    const struct {
        std::uint8_t restriction;
        int code;
    } restricted[] = {{12, 252}, {13, 253}, {14, 254}, {11, 0}, {15, 0}};
    // Code 0 stands for no message form: restrictions 11 and 15 must still refuse the purchase,
    // but without showing one.
    for (const auto& c : restricted) {
        SCOPED_TRACE(int(c.restriction));
        codes.clear();
        CurrentScenario.PurchaseRestriction = c.restriction;
        Buy(2, 5, 2);
        EXPECT_EQ(codes, c.code ? std::vector<int>{c.code} : std::vector<int>{});
        unchanged();
    }
    // The restriction is lifted first, so that being one point short is the reason left for the
    // refusal.
    CurrentScenario.PurchaseRestriction = 0;
    codes.clear();
    ProductionPoints = 85;  // the mark costs 86
    Buy(2, 5, 2);
    EXPECT_EQ(codes, std::vector<int>{57});
    EXPECT_EQ(ProductionPoints, 85);
}

TEST_F(TechnologyTest, InFireModeNothingIsBought) {
    tech->Show();
    ProductionPoints = 500;
    OrderMode = 2;
    Buy(1, 0, 1);
    EXPECT_EQ(ProductionPoints, 500);
    EXPECT_EQ(TechLevels[1][0][1], 0);
    EXPECT_EQ(App().DialogLog.size(), 1u);
}

TEST_F(TechnologyTest, BuyingWithExactPointsLeavesNoneAndRaisesTheWholeClass) {
    // Two destroyers, one damaged.
    for (int i = 1; i <= 2; ++i)
        battle_setup::PutUnit(static_cast<std::uint16_t>(PlayerUnitBase + i), 43, 0, 0);
    GNOBROD = 2;
    Units[60002].oklop = 2;
    const int fullArmour = Units[60001].oklop;
    tech->Show();
    Screen();
    ProductionPoints = 50;  // Destroyer armor mark 1
    Buy(1, 4, 1);
    EXPECT_EQ(ProductionPoints, 0);
    EXPECT_EQ(TechLevels[1][4][1], 1);
    // Both units gain the mark's one point; neither is reset to the new full value. The damaged
    // one goes from 2 to 3.
    EXPECT_EQ(Units[60001].oklop, fullArmour + 1);
    EXPECT_EQ(Units[60002].oklop, 3) << "the damage stays";
    EXPECT_EQ(TechnologyList[RowOf(4, 1)].State, TechState::Achieved);
    EXPECT_EQ(tech->lbPare.Caption, " Available Production Points: 0 PP ");
}

TEST_F(TechnologyTest, LongListScrollsSoEveryRowCanBeChosen) {
    tech->Show();
    Screen();
    // If all 24 rows fitted, the list would not need to scroll and the check of TopRow would prove
    // nothing.
    EXPECT_LT(tech->DG1.VisibleRowCount(), 24);
    // Thirty presses are more than the 24 rows, so the selection must also stop at the last row.
    // The keys wait in the queue until the grid has the focus and ProcessMessages delivers them.
    for (int i = 0; i < 30; ++i)
        Queue().KeyDown(platform::keys::Down);
    tech->SetFocus(&tech->DG1);
    App().ProcessMessages();
    EXPECT_EQ(tech->DG1.Row, 24);
    EXPECT_GT(tech->DG1.TopRow, 1);
    Screen();
    SaveReview("technology_scrolled");
}

TEST_F(TechnologyTest, AircraftDetailListsAllEightTypes) {
    tech->Show();
    Screen();
    const int row = RowOf(8, 1);
    tech->DrawTechnologyDetail(row);
    // Eight pictures down the detail panel at y 75 + 42k, each a blue cell behind the aircraft.
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tech->Detail.Pixel(72 + 1, 75 + 42 * k + 1), platform::clBlue);
    }
    // A ninth place, at y 75 + 42 * 9 = 453, must stay without a picture cell.
    EXPECT_NE(tech->Detail.Pixel(72 + 1, 75 + 42 * 9 + 1), platform::clBlue);
}

}  // namespace
