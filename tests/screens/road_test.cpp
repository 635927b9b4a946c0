// Whole roads from the main menu to the battle screen, played only by clicks and keys on the headless
// back end with a fixed seed and the fake clock, the game state checked at each screen; review
// pictures of every screen on the way.
#include <gtest/gtest.h>

#include <filesystem>

#include "rules/purchases.h"
#include "screens/U00_MENI.h"
#include "screens/U04_SIDE.h"
#include "screens/U05_KUPI.h"
#include "screens/U130_TEKST.h"
#include "screens/U44_JPG.h"
#include "screens/U75_PORUKA.h"
#include "screens/briefing_texts.h"
#include "screens/u80_UVOD.h"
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

class RoadTest : public before_test::ScreensTest {
  protected:
    TF2_MENI& Menu() { return *dynamic_cast<TF2_MENI*>(F2_MENI); }
    TF130_TEKST& Texts() { return *dynamic_cast<TF130_TEKST*>(F130_TEKST); }
    TF04_SIDE& Side() { return *dynamic_cast<TF04_SIDE*>(F04_SIDE); }
    TF08_UVOD& Briefing() { return *dynamic_cast<TF08_UVOD*>(F08_UVOD); }
    TF6_KUPI& Purchase() { return *dynamic_cast<TF6_KUPI*>(F6_KUPI); }
    TF_JPG& Picture() { return *dynamic_cast<TF_JPG*>(F_JPG); }
    void ClickGridRow(platform::DrawGrid& g, int row) {
        const platform::Rect r = g.CellRect(3, row);
        const platform::Point p = g.ClientToScreen({r.Left + 20, r.Top + r.Height() / 2});
        queue->Click(p.X, p.Y);
    }
    // Runs the script from the menu; true when every step ran.
    void Drive(Script& s) {
        F2_MENI->Show();
        platform::App().ProcessMessages();
        s.Start();
        platform::App().ProcessMessages();
        EXPECT_TRUE(s.Finished());
    }
    // The battle screen's first player turn opens with the turn status: it is read and closed.
    void TurnStatus(std::uint16_t turn, const std::string& review) {
        EXPECT_EQ(platform::App().ActiveForm(), F70_PORUKA);
        EXPECT_EQ(MessageCode, 1);
        EXPECT_EQ(GVREME, turn);
        EXPECT_EQ(dynamic_cast<TF70_PORUKA*>(F70_PORUKA)->LB1.Caption, "TURN " + std::to_string(turn));
        if (!review.empty()) Review(review);
        queue->KeyDown(platform::keys::Return);
    }
    // The end of every road: the battle screen's first player turn, every screen before it closed.
    void ExpectAtPlayerTurn(std::uint16_t turn) {
        ASSERT_NE(Form1, nullptr);
        EXPECT_TRUE(Form1->Visible);
        EXPECT_EQ(platform::App().ActiveForm(), Form1);
        EXPECT_EQ(GVREME, turn);
        EXPECT_EQ(OrderMode, 1);
        EXPECT_FALSE(EnemyTurnActive);
        EXPECT_FALSE(NeedBattleInit);
        for (platform::Form* f : {F130_TEKST, F04_SIDE, F08_UVOD, F6_KUPI, F_JPG, F70_PORUKA})
            EXPECT_FALSE(f->Visible);
    }
};

TEST_F(RoadTest, ADeathMatchFromTheMenuThroughPurchaseToTheBattle) {
    CreateScreens();
    int pointsBefore = 0;
    Script s(queue);
    s.Step([&] {
         Review("menu");
         ClickControl(Menu().SBtDEATH);
     })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), F130_TEKST);
            EXPECT_EQ(GameType, 1);
            EXPECT_EQ(ScenarioNumber, 1);
            EXPECT_EQ(Difficulty, 2);
            EXPECT_TRUE(CurtainShown);
            EXPECT_TRUE(f_zavesa->Visible);
            Review("difficulty");
            ClickControl(Texts().SBtADM);
            ClickControl(Texts().Button1);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), F04_SIDE);
            EXPECT_EQ(Difficulty, 3);
            EXPECT_FALSE(Side().SBtNEXT.Enabled);
            ASSERT_GT(Side().Rows(), 1);
            ClickGridRow(Side().dg1, 2);
        })
        .Step([&] {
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
            EXPECT_EQ(platform::App().ActiveForm(), F08_UVOD);
            EXPECT_TRUE(SetupDone);
            EXPECT_NE(Units[FirstPlayerUnitId].X, 0);
            EXPECT_TRUE(Briefing().SBTproduct.Visible);
            EXPECT_EQ(Briefing().lbLEV.Caption, "ADMIRAL");
            EXPECT_EQ(Briefing().lbPP.Caption, std::to_string(ProductionPoints) + " PP");
            Review("briefing");
            pointsBefore = ProductionPoints;
            ClickControl(Briefing().SBTproduct);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), F6_KUPI);
            // An escort, the cheapest ship of the list.
            Purchase().DG1.SetRow(1);
            ClickControl(Purchase().btKUPI);
        })
        .Step([&] {
            EXPECT_EQ(ProductionPoints, pointsBefore - UnitTypes[rules::PurchaseRowType(1)].Price);
            EXPECT_EQ(Purchase().List.Counts[1], 1);
            Review("purchase");
            ClickControl(Purchase().BTfinish);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), F08_UVOD);
            EXPECT_EQ(Briefing().lbPP.Caption, std::to_string(ProductionPoints) + " PP");
            ClickControl(Briefing().SBTok);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), F_JPG);
            EXPECT_EQ(Picture().Label1.Caption, ScenarioPictureTitle(1, CurrentScenario.Name.Str()));
            Review("scenario_picture");
            queue->Click(512, 400);
        })
        .Step([&] { TurnStatus(1, "turn_status_first_turn"); })
        .Step([&] { Review("battle_first_turn"); });
    Drive(s);
    ExpectAtPlayerTurn(1);
    EXPECT_LT(ProductionPoints, pointsBefore);
    EXPECT_TRUE(CurtainShown);
}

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
            EXPECT_EQ(platform::App().ActiveForm(), F2_MENI);
            EXPECT_FALSE(CurtainShown);
            EXPECT_FALSE(f_zavesa->Visible);
            ClickControl(Menu().BTsSCEN);
        })
        .Step([&] { ClickControl(Texts().Button1); })
        .Step([&] { ClickGridRow(Side().dg1, 1); })
        .Step([&] { ClickControl(Side().SBtNEXT); })
        .Step([&] {
            EXPECT_TRUE(SetupDone);
            EXPECT_EQ(Briefing().lbPP.Caption, std::to_string(ProductionPoints) + " PP");
            queue->KeyDown(platform::keys::Return);  // nothing: the briefing's OK is a button to click
            ClickOn(F08_UVOD, 400, 320);             // a click on the picture goes on
        })
        .Step([&] { queue->KeyDown(platform::keys::Space); })
        .Step([&] { TurnStatus(1, ""); });
    Drive(s);
    ExpectAtPlayerTurn(1);
    EXPECT_EQ(GameType, 2);
}

TEST_F(RoadTest, ACampaignGoesThroughItsNationTextToTheFirstStage) {
    CreateScreens();
    Script s(queue);
    s.Step([&] { ClickControl(Menu().SBtCAMP); })
        .Step([&] {
            // The campaign road is modal like the others: the menu beneath takes no clicks.
            EXPECT_EQ(platform::App().ActiveForm(), F130_TEKST);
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
            EXPECT_EQ(Campaign.Key, c.Key);
            EXPECT_EQ(Campaign.Stage, 1);
            EXPECT_EQ(ScenarioKey, c.CampaignStages[1]);
            EXPECT_EQ(PlayerNation, c.PlayerNation);
            ClickControl(Side().SBtNEXT);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), F130_TEKST);
            EXPECT_EQ(Texts().Tag, 1);
            EXPECT_TRUE(Texts().Memo.Visible);
            EXPECT_GT(Texts().Memo.Lines.Count(), 3);
            EXPECT_EQ(Difficulty, 1);
            Review("nation_text");
            ClickControl(Texts().Button1);
        })
        .Step([&] {
            EXPECT_EQ(platform::App().ActiveForm(), F08_UVOD);
            EXPECT_EQ(ScenarioNumber, FindScenarioByKey(ScenarioKey));
            EXPECT_TRUE(SetupDone);
            EXPECT_TRUE(Briefing().lbKSC.Visible);
            EXPECT_TRUE(Briefing().LbIMEkamp.Visible);
            EXPECT_EQ(Briefing().LbIMEkamp.Caption, Campaign.Name.Str());
            Review("briefing_campaign");
            ClickControl(Briefing().SBTok);
        })
        .Step([&] {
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
    ChooseScenario(*it, it->Number, 2);
    InitSeaGrid();
    LoadLandFile(MapNumber);
    RunNewGameSetup();
    GVREME = 5;
    const std::string name = "road_" + std::to_string(::getpid());
    const auto saved = SaveGame(SaveFolder() / name);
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
            EXPECT_EQ(platform::App().ActiveForm(), F08_UVOD);
            EXPECT_EQ(GVREME, 5);
            EXPECT_TRUE(LoadedGame);
            EXPECT_TRUE(NeedBattleInit);
            EXPECT_FALSE(Briefing().SBTproduct.Visible);
            EXPECT_EQ(Briefing().LBvreme.Caption, "6. TURN");  // the turn it was saved in and resumes at
            EXPECT_FALSE(CurtainShown);
            Review("briefing_loaded");
            ClickControl(Briefing().SBTok);
        })
        .Step([&] { TurnStatus(6, ""); });
    Drive(s);
    std::filesystem::remove(saved);
    ExpectAtPlayerTurn(6);
    EXPECT_FALSE(LoadedGame);
}

}  // namespace
