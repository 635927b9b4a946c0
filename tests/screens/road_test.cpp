// Whole roads from the main menu to the battle screen, played only by clicks and keys on the headless
// back end with a fixed seed and the fake clock, the game state checked at each screen; review
// pictures of every screen on the way.
#include <gtest/gtest.h>

#include <filesystem>

#include "rules/purchases.h"
#include "screens/briefing.h"
#include "screens/briefing_texts.h"
#include "screens/difficulty_screen.h"
#include "screens/main_menu.h"
#include "screens/message_screen.h"
#include "screens/purchase_screen.h"
#include "screens/scenario_picture.h"
#include "screens/side_selection.h"
#include "screens_fixture.h"
#include "state/land_file.h"
#include "state/map_grid.h"
#include "state/new_game.h"
#include "state/saved_games.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "support/choose_scenario.h"

namespace {

using namespace screens;
using before_test::Script;

// Every test here calls CreateScreens, builds a Script on the queue, hands it to Drive and ends
// with ExpectAtPlayerTurn. A step's checks look at the screen that the step before it opened, and
// its last input leads on to the next one, so steps cannot be reordered or dropped on their own.
class RoadTest : public before_test::ScreensTest {
  protected:
    // These accessors dereference the cast of a global form pointer at each call, so they may be
    // used once CreateScreens has made the forms.
    MainMenu& Menu() { return *dynamic_cast<MainMenu*>(MainMenuForm); }
    DifficultyScreen& Texts() { return *dynamic_cast<DifficultyScreen*>(DifficultyScreenForm); }
    SideSelection& Side() { return *dynamic_cast<SideSelection*>(SideSelectionForm); }
    Briefing& BriefingScreen() { return *dynamic_cast<Briefing*>(BriefingForm); }
    PurchaseScreen& Purchase() { return *dynamic_cast<PurchaseScreen*>(PurchaseScreenForm); }
    ScenarioPicture& Picture() { return *dynamic_cast<ScenarioPicture*>(ScenarioPictureForm); }
    // Aims 20 pixels into column 3, halfway down the row. CellRect answers in the grid's own
    // coordinates while the queue takes screen ones, hence the conversion.
    void ClickGridRow(platform::DrawGrid& g, int row) {
        const platform::Rect r = g.CellRect(3, row);
        const platform::Point p = g.ClientToScreen({r.Left + 20, r.Top + r.Height() / 2});
        queue->Click(p.X, p.Y);
    }
    // Runs the script from the menu; true when every step ran.
    void Drive(Script& s) {
        // The menu's own messages are worked off before the script starts, so the first step finds
        // it shown. The second ProcessMessages plays the steps; a road that stalls halfway shows
        // up as a script that is not finished.
        MainMenuForm->Show();
        platform::App().ProcessMessages();
        s.Start();
        platform::App().ProcessMessages();
        EXPECT_TRUE(s.Finished());
    }
    // The battle screen's first player turn opens with the turn status: it is read and closed.
    void TurnStatus(std::uint16_t turn, const std::string& review) {
        EXPECT_EQ(platform::App().ActiveForm(), MessageScreenForm);
        EXPECT_EQ(MessageCode, 1);
        EXPECT_EQ(GVREME, turn);
        EXPECT_EQ(dynamic_cast<MessageScreen*>(MessageScreenForm)->LB1.Caption,
                  "TURN " + std::to_string(turn));
        // An empty name takes no picture; the roads without a review of this screen pass "".
        if (!review.empty()) Review(review);
        queue->KeyDown(platform::keys::Return);
    }
    // The end of every road: the battle screen's first player turn, every screen before it closed.
    void ExpectAtPlayerTurn(std::uint16_t turn) {
        // A fatal check, because the next line dereferences the pointer. It leaves this helper but
        // not the test that called it.
        ASSERT_NE(BattleScreenForm, nullptr);
        EXPECT_TRUE(BattleScreenForm->Visible);
        EXPECT_EQ(platform::App().ActiveForm(), BattleScreenForm);
        EXPECT_EQ(GVREME, turn);
        EXPECT_EQ(OrderMode, 1);
        EXPECT_FALSE(EnemyTurnActive);
        // The loaded game's road sees this flag true on its briefing, so false here shows that it
        // was taken down on the way into the battle.
        EXPECT_FALSE(NeedBattleInit);
        for (platform::Form* f : {DifficultyScreenForm, SideSelectionForm, BriefingForm, PurchaseScreenForm,
                                  ScenarioPictureForm, MessageScreenForm})
            EXPECT_FALSE(f->Visible);
    }
};

TEST_F(RoadTest, ADeathMatchFromTheMenuThroughPurchaseToTheBattle) {
    CreateScreens();
    // Declared outside the steps because they capture by reference: the briefing step fills it,
    // the purchase step and the check after Drive read it.
    int pointsBefore = 0;
    Script s(queue);
    s.Step([&] {
         Review("menu");
         ClickControl(Menu().SBtDEATH);
     })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), DifficultyScreenForm);
            // The three roads differ here: 1 for this one, 2 for the mission, 3 for the campaign.
            EXPECT_EQ(GameType, 1);
            EXPECT_EQ(ScenarioNumber, 1);
            // The screen opens on 2. SBtADM makes it 3, which the next step checks, and SBtCAD
            // makes it 1 in the campaign road.
            EXPECT_EQ(Difficulty, 2);
            EXPECT_TRUE(CurtainShown);
            EXPECT_TRUE(BackdropForm->Visible);
            Review("difficulty");
            ClickControl(Texts().SBtADM);
            ClickControl(Texts().Button1);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), SideSelectionForm);
            EXPECT_EQ(Difficulty, 3);
            EXPECT_FALSE(Side().SBtNEXT.Enabled);
            // Guards the click on row 2 below. A failed ASSERT inside a step returns from that
            // lambda alone, so the click is skipped while the test body carries on.
            ASSERT_GT(Side().Rows(), 1);
            ClickGridRow(Side().dg1, 2);
        })
        .Step([&] {
            // Grid rows and ScenarioList share their index: the click on row 2 must have chosen
            // entry 2. The checks that follow compare the globals with that record, since the
            // later screens work from them.
            const ScenarioRecord& chosen = Side().ScenarioList[2];
            EXPECT_EQ(ScenarioKey, chosen.Key);
            EXPECT_EQ(ScenarioNumber, chosen.Number);
            EXPECT_EQ(MapNumber, chosen.MapNumber);
            EXPECT_EQ(ProductionPoints, chosen.StartPoints);
            EXPECT_EQ(CurrentScenario.Key, chosen.Key);
            EXPECT_TRUE(Side().SBtNEXT.Enabled);
            EXPECT_TRUE(Side().PanelDrawn());
            Review("side_selection");
            ClickControl(Side().SBtNEXT);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), BriefingForm);
            EXPECT_TRUE(SetupDone);
            // Looks past the flag at the setup's result: the first player unit has been given a
            // place on the map.
            EXPECT_NE(Units[FirstPlayerUnitId].X, 0);
            EXPECT_TRUE(BriefingScreen().SBTproduct.Visible);
            // The difficulty 3 picked two screens earlier, shown as text.
            EXPECT_EQ(BriefingScreen().lbLEV.Caption, "ADMIRAL");
            EXPECT_EQ(BriefingScreen().lbPP.Caption, std::to_string(ProductionPoints) + " PP");
            Review("briefing");
            // Taken after the setup and just before the purchase, so the difference later is the
            // price of what was bought and nothing else.
            pointsBefore = ProductionPoints;
            ClickControl(BriefingScreen().SBTproduct);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), PurchaseScreenForm);
            // An escort, the cheapest ship of the list.
            Purchase().DG1.SetRow(1);
            // The row was set directly, so this click tests the buying and not the grid's row
            // selection.
            ClickControl(Purchase().btKUPI);
        })
        .Step([&] {
            // Row 1 is turned into a unit type by PurchaseRowType, the type's price is what must
            // have left the points, and Counts uses the row as its index.
            EXPECT_EQ(ProductionPoints, pointsBefore - UnitTypes[rules::PurchaseRowType(1)].Price);
            EXPECT_EQ(Purchase().List.Counts[1], 1);
            Review("purchase");
            ClickControl(Purchase().BTfinish);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), BriefingForm);
            // The same briefing is shown again, so its caption must have been rewritten with the
            // reduced points.
            EXPECT_EQ(BriefingScreen().lbPP.Caption, std::to_string(ProductionPoints) + " PP");
            ClickControl(BriefingScreen().SBTok);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), ScenarioPictureForm);
            EXPECT_EQ(Picture().Label1.Caption, ScenarioPictureTitle(1, CurrentScenario.Name.Str()));
            Review("scenario_picture");
            // A bare screen position rather than a control: a click on the picture itself goes on.
            // The campaign road clicks Label2 instead.
            queue->Click(512, 400);
        })
        .Step([&] { TurnStatus(1, "turn_status_first_turn"); })
        .Step([&] { Review("battle_first_turn"); });
    Drive(s);
    ExpectAtPlayerTurn(1);
    EXPECT_LT(ProductionPoints, pointsBefore);
    // The screens of the road are hidden by now, but the curtain stays up behind the battle.
    EXPECT_TRUE(CurtainShown);
}

// Takes the road twice: first as far as the side selection and back to the menu, then through to
// the battle, so leftovers of the abandoned pass would show in the second.
TEST_F(RoadTest, AMissionReachesTheBattleAndBackToMenuClosesTheBackdrop) {
    CreateScreens();
    Script s(queue);
    s.Step([&] { ClickControl(Menu().BTsSCEN); })
        .Step([&] { ClickControl(Texts().Button1); })
        .Step([&] {
            EXPECT_EQ(GameType, 2);
            ClickControl(Side().SBtBACK);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), MainMenuForm);
            // Going back must undo what entering put up, or the menu would be left with the
            // curtain and the backdrop still showing.
            EXPECT_FALSE(CurtainShown);
            EXPECT_FALSE(BackdropForm->Visible);
            ClickControl(Menu().BTsSCEN);
        })
        .Step([&] { ClickControl(Texts().Button1); })
        .Step([&] { ClickGridRow(Side().dg1, 1); })
        .Step([&] { ClickControl(Side().SBtNEXT); })
        .Step([&] {
            EXPECT_TRUE(SetupDone);
            EXPECT_EQ(BriefingScreen().lbPP.Caption, std::to_string(ProductionPoints) + " PP");
            queue->KeyDown(platform::keys::Return);  // nothing: the briefing's OK is a button to click
            ClickOn(BriefingForm, 400, 320);         // a click on the picture goes on
        })
        .Step([&] { queue->KeyDown(platform::keys::Space); })
        .Step([&] { TurnStatus(1, ""); });
    Drive(s);
    ExpectAtPlayerTurn(1);
    // The choice made on the second pass holds to the end.
    EXPECT_EQ(GameType, 2);
}

// The difficulty screen serves twice on this road: first for the choice of level, then, after the
// side selection, for the nation's text.
TEST_F(RoadTest, ACampaignGoesThroughItsNationTextToTheFirstStage) {
    CreateScreens();
    Script s(queue);
    s.Step([&] { ClickControl(Menu().SBtCAMP); })
        .Step([&] {
            // The campaign road is modal like the others: the menu beneath takes no clicks.
            EXPECT_EQ(platform::App().ActiveForm(), DifficultyScreenForm);
            ClickControl(Texts().SBtCAD);
            ClickControl(Texts().Button1);
        })
        .Step([&] {
            ASSERT_GT(Side().Rows(), 0);
            Review("side_selection_campaign");
            ClickGridRow(Side().dg1, 1);
        })
        .Step([&] {
            const ScenarioRecord& c = Side().ScenarioList[1];
            // The campaign's own key goes to Campaign.Key, while ScenarioKey gets the key of its
            // first stage. Stages are counted from 1, so CampaignStages[1] is the first.
            EXPECT_EQ(Campaign.Key, c.Key);
            EXPECT_EQ(Campaign.Stage, 1);
            EXPECT_EQ(ScenarioKey, c.CampaignStages[1]);
            EXPECT_EQ(PlayerNation, c.PlayerNation);
            ClickControl(Side().SBtNEXT);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), DifficultyScreenForm);
            // The active form is the same as in the first step; Tag 1 and the visible Memo tell
            // the second use apart.
            EXPECT_EQ(Texts().Tag, 1);
            EXPECT_TRUE(Texts().Memo.Visible);
            EXPECT_GT(Texts().Memo.Lines.Count(), 3);
            // The second showing must not put the level back to the opening value of 2.
            EXPECT_EQ(Difficulty, 1);
            Review("nation_text");
            ClickControl(Texts().Button1);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), BriefingForm);
            // The campaign record gives its stage by key, and the number has to be the one that
            // key is found under.
            EXPECT_EQ(ScenarioNumber, FindScenarioByKey(ScenarioKey));
            EXPECT_TRUE(SetupDone);
            EXPECT_TRUE(BriefingScreen().lbKSC.Visible);
            EXPECT_TRUE(BriefingScreen().LbIMEkamp.Visible);
            EXPECT_EQ(BriefingScreen().LbIMEkamp.Caption, Campaign.Name.Str());
            Review("briefing_campaign");
            ClickControl(BriefingScreen().SBTok);
        })
        .Step([&] {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // test of the prefix; the rest of the title is left open.
            EXPECT_EQ(Picture().Label1.Caption.rfind("CAMPAIGN MISSION: ", 0), 0u);
            ClickControl(Picture().Label2);
        })
        .Step([&] { TurnStatus(1, ""); });
    Drive(s);
    ExpectAtPlayerTurn(1);
    EXPECT_EQ(GameType, 3);
}

TEST_F(RoadTest, ALoadedGameOpensItsBriefingWithoutProductionAndGoesToTheBattle) {
    // A game to load: a death match set up and saved as the game would.
    const auto records = ReadScenarioFile(ScenarioFilePath());
    const auto it =
        std::find_if(records.begin(), records.end(), [](const ScenarioRecord& r) { return r.Kind == 1; });
    ASSERT_NE(it, records.end());
    // The order matters: LoadLandFile is given MapNumber, which belongs to the chosen scenario,
    // and the setup needs the sea grid and the land in place.
    ChooseScenario(*it, it->Number, 2);
    InitSeaGrid();
    LoadLandFile(MapNumber);
    RunNewGameSetup();
    // A turn other than a new game's 1, so that the value seen after loading can have come from
    // the saved file alone.
    GVREME = 5;
    // The process number keeps test runs that go on side by side from sharing a file.
    const std::string name = "road_" + std::to_string(::getpid());
    const auto saved = SaveGame(SaveFolder() / name);
    // Wipes the state that was just saved; otherwise the checks after loading could pass on
    // leftovers.
    ResetGameState();
    ResetMissionState();
    CreateScreens();
    Script s(queue);
    s.Step([&] { ClickControl(Menu().SBtLOAD); })
        .Step([&] {
            Review("load_game_dialog");
            queue->Type(name + ".sav");
            queue->KeyDown(platform::keys::Return);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), BriefingForm);
            EXPECT_EQ(GVREME, 5);
            EXPECT_TRUE(LoadedGame);
            EXPECT_TRUE(NeedBattleInit);
            EXPECT_FALSE(BriefingScreen().SBTproduct.Visible);
            EXPECT_EQ(BriefingScreen().LBvreme.Caption, "5. TURN");
            // Unlike the death match, this road comes to its briefing without the curtain.
            EXPECT_FALSE(CurtainShown);
            Review("briefing_loaded");
            ClickControl(BriefingScreen().SBTok);
        })
        .Step([&] { TurnStatus(6, ""); });
    // Saved at turn 5, the game opens the battle at 6: going on from the briefing moves the turn
    // forward by one, and no scenario picture comes between.
    Drive(s);
    std::filesystem::remove(saved);
    ExpectAtPlayerTurn(6);
    // True on the briefing, and cleared again by the time the player has the turn.
    EXPECT_FALSE(LoadedGame);
}

}  // namespace
