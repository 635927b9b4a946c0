// The purchase screen: refusals on the message screen, FINISH back to where the player came from, and
// a player who can buy nothing still able to leave.
#include "screens/purchase_screen.h"

#include <gtest/gtest.h>

#include "screens/briefing.h"
#include "screens_fixture.h"
#include "state/new_game.h"

namespace {

using namespace screens;
using before_test::BattleStandIn;
using before_test::Script;

class PurchaseScreenTest : public before_test::ScreensTest {
  protected:
    PurchaseScreen& Purchase() { return *dynamic_cast<PurchaseScreen*>(PurchaseScreenForm); }
    void SetUp() override {
        ScreensTest::SetUp();
        CreateScreens();
        HeadquartersForm = &platform::App().CreateForm<BattleStandIn>();
        ChooseDeathMatch();
        RunNewGameSetup();
        // Set after the setup, so every test starts from 500 whatever points the new game gives.
        ProductionPoints = 500;
    }
};

TEST_F(PurchaseScreenTest, ARefusalShowsItsMessageAndTheVisitGoesOn) {
    CurrentScenario.PurchaseRestriction = 2;
    Script s(queue);
    s.Step([&] {
         Purchase().DG1.SetRow(1);
         ClickControl(Purchase().btKUPI);
     })
        .Step([&] {
            EXPECT_EQ(Purchase().List.Counts[1], 1);
            EXPECT_EQ(Purchase().LbLOVA.Caption, std::to_string(ProductionPoints));
            // Restriction 2 bars submarines, so buying type 10 ends in message 252. Row 1, bought
            // above, is not affected; its count has to survive the refusal.
            Purchase().DG1.SetRow(rules::PurchaseTypeRow(10));
            ClickControl(Purchase().btKUPI);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), MessageScreenForm);
            EXPECT_EQ(MessageCode, 252);
            Review("message_purchase_refused");
            queue->KeyDown(platform::keys::Return);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), PurchaseScreenForm);
            EXPECT_EQ(Purchase().List.Counts[1], 1);  // the visit's list is kept
            ClickControl(Purchase().BTfinish);
        });
    GVREME = 3;
    PurchaseScreenForm->Tag = 0;
    s.Start();
    PurchaseScreenForm->ShowModal();
    EXPECT_TRUE(s.Finished());
    // After FINISH the purchase stands among the player's units, with the type that belongs to row
    // 1 of the grid.
    EXPECT_EQ(Units[static_cast<std::uint16_t>(PlayerUnitBase + GNOBROD)].TIP, rules::PurchaseRowType(1));
    // With Tag 0 and turn 3 FINISH opens neither form; the briefing is for turn 0.
    EXPECT_FALSE(BriefingForm->Visible);
    EXPECT_FALSE(HeadquartersForm->Visible);
}

TEST_F(PurchaseScreenTest, FinishGoesBackWhereThePlayerCameFrom) {
    struct Case {
        int tag;
        std::uint16_t turn;
        platform::Form** shown;
    } cases[] = {{PurchaseFromHeadquarters, 4, &HeadquartersForm}, {0, 4, nullptr}, {0, 0, &BriefingForm}};
    for (const Case& c : cases) {
        // The case before may have left one of them open, which would upset the visibility checks
        // of this one.
        BriefingForm->Hide();
        HeadquartersForm->Hide();
        GVREME = c.turn;
        PurchaseScreenForm->Tag = c.tag;
        queue->Post([&] { ClickControl(Purchase().BTfinish); });
        PurchaseScreenForm->ShowModal();
        EXPECT_FALSE(PurchaseScreenForm->Visible);
        EXPECT_EQ(HeadquartersForm->Visible, c.shown == &HeadquartersForm) << c.tag << " " << c.turn;
        EXPECT_EQ(BriefingForm->Visible, c.shown == &BriefingForm) << c.tag << " " << c.turn;
    }
}

TEST_F(PurchaseScreenTest, EveryRestrictionLineStaysWholeOnTheScreen) {
    struct Case {
        std::uint8_t restriction;
        const char* name;
    } cases[] = {{0, "FREE HUNT GB"}, {1, "Convoy"}, {4, "Convoy"}, {2, "Convoy"}};
    for (const Case& c : cases) {
        CurrentScenario.PurchaseRestriction = c.restriction;
        CurrentScenario.Name = c.name;
        GVREME = 4;
        PurchaseScreenForm->Tag = 0;
        queue->Post([&] {
            for (const platform::Label* l : {&Purchase().lbREST1, &Purchase().lbREST2}) {
                EXPECT_LE(l->Left + platform::MeasureTextWidth(l->Font, l->Caption),
                          PurchaseScreenForm->ClientWidth())
                    << c.name << " " << int(c.restriction) << ": " << l->Caption;
                // Only a line too long for the room is drawn smaller.
                platform::Font full = l->Font;
                full.Height = 13;
                // A line that ends within 4 pixels of the edge is not judged, as either size is
                // accepted there. In a width of 800, one ending at 796 must keep height 13, one
                // ending at 798 may be smaller.
                if (l->Left + platform::MeasureTextWidth(full, l->Caption) <=
                    PurchaseScreenForm->ClientWidth() - 4) {
                    EXPECT_EQ(l->Font.Height, 13) << l->Caption;
                }
            }
            ClickControl(Purchase().BTfinish);
        });
        PurchaseScreenForm->ShowModal();
    }
    // Restriction 2 comes last in the table, so its caption is the one left on the form.
    EXPECT_EQ(Purchase().lbREST2.Caption, "Submarines can not operate.");
}

TEST_F(PurchaseScreenTest, NothingBoughtStaysUnlessNothingCanBeBought) {
    // A game whose forces are all gone.
    for (int k = 1; k <= rules::PlayerSlotCount; ++k)
        Units[static_cast<std::uint16_t>(PlayerUnitBase + k)].Active = 0;
    GVREME = 2;
    PurchaseScreenForm->Tag = 0;
    Script s(queue);
    s.Step([&] { ClickControl(Purchase().BTfinish); })
        .Step([&] {
            // Asserted, not expected, because the next line reads the first entry.
            ASSERT_EQ(platform::App().DialogLog.size(), 1u);
            EXPECT_EQ(platform::App().DialogLog[0], "YOU MUST BUY SOMETHING.");
            queue->KeyDown(platform::keys::Return);
        })
        .Step([&] {
            EXPECT_TRUE(PurchaseScreenForm->Visible);
            // Out of points: nothing can be bought, so the player may leave.
            ProductionPoints = 0;
            ClickControl(Purchase().BTfinish);
        });
    s.Start();
    PurchaseScreenForm->ShowModal();
    EXPECT_TRUE(s.Finished());
    EXPECT_FALSE(PurchaseScreenForm->Visible);
    // Still the one refusal: with 0 points FINISH closes the form without a second dialog.
    EXPECT_EQ(platform::App().DialogLog.size(), 1u);
}

}  // namespace
