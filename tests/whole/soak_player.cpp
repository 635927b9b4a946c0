#include "soak_player.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <typeinfo>

#include "game/game_driver.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Timer.h"
#include "rules/commands.h"
#include "rules/deployment.h"
#include "rules/fire.h"
#include "rules/rules_common.h"
#include "screens/battle_screen.h"
#include "screens/briefing.h"
#include "screens/difficulty_screen.h"
#include "screens/end_of_mission.h"
#include "screens/forces_screen.h"
#include "screens/form_registry.h"
#include "screens/hall_of_fame.h"
#include "screens/headquarters.h"
#include "screens/main_menu.h"
#include "screens/purchase_screen.h"
#include "screens/side_selection.h"
#include "screens/technology_screen.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/random.h"

namespace soak {

using namespace screens;
using platform::App;

namespace {

constexpr int kModalAnswers = 200;      // inputs in a row that modal screens or fire mode take
constexpr int kStages = 3;              // battles of one campaign game
constexpr std::uint32_t kThinkMs = 30;  // between two inputs, on the game's clock
constexpr int kViewCells = 18;          // cells of the tactical view across and down
constexpr int kCell = 42;

platform::Point CellCentre(int x, int y) {
    const int c = x - ScrollX - 1, r = y - ScrollY - 1;
    if (c < 0 || r < 0 || c >= kViewCells || r >= kViewCells) return {-1, -1};
    return {1 + c * kCell + kCell / 2, 1 + r * kCell + kCell / 2};
}

platform::Form* OpenModal() {
    const auto& forms = App().Forms();
    const auto it = std::find_if(forms.rbegin(), forms.rend(),
                                 [](platform::Form* f) { return f->Visible && f->Modal(); });
    return it != forms.rend() ? *it : nullptr;
}

std::string Describe(platform::Form* f) {
    if (f == nullptr) return "none";
    return "\"" + f->Caption + "\" (" + typeid(*f).name() + ")";
}

// Free land within three cells of an own port, as the player sees it on the map (the game may still
// refuse a cell, and says so).
bool LooksDeployable(int x, int y) {
    if (!rules::OnMap(x, y) || MapGrid[x][y] >= PlayerUnitBase || DecodeMapCell(x, y).Land == 0) return false;
    for (int p = 1; p <= PortList[0].X; ++p) {
        const PortRecord& port = PortList[p];
        if (port.Owner == 1 && std::abs(port.X - x) <= 3 && std::abs(port.Y - y) <= 3) return true;
    }
    return false;
}

}  // namespace

int SoakPlayer::Pick(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(pick_);
}

void SoakPlayer::Click(const platform::Control& c) {
    const platform::Point p = c.ClientToScreen({c.Width / 2, c.Height / 2});
    queue_.Click(p.X, p.Y);
}

void SoakPlayer::ClickGridRow(platform::DrawGrid& g, int row) {
    const platform::Rect r = g.CellRect(g.FixedCols, row);
    const platform::Point p = g.ClientToScreen({r.Left + r.Width() / 2, r.Top + r.Height() / 2});
    queue_.Click(p.X, p.Y);
}

void SoakPlayer::Fail(const std::string& what) {
    const auto& boxes = App().DialogLog;
    for (std::size_t i = boxesSeen_; i < boxes.size(); ++i)
        record_.failures.push_back("a box said: " + boxes[i]);
    boxesSeen_ = boxes.size();
    record_.failures.push_back("turn " + std::to_string(GVREME) + ", input " +
                               std::to_string(record_.inputs) + ": " + what);
    stopped_ = true;
    if (record_.ending.empty()) record_.ending = "failed";
}

void SoakPlayer::Stop(const std::string& ending) {
    stopped_ = true;
    record_.ending = ending;
}

GameRecord SoakPlayer::Play(const GameChoice& choice) {
    record_ = GameRecord{};
    boxesSeen_ = App().DialogLog.size();
    record_.choice = choice;
    pick_.seed(choice.seed);
    SetRandomSeed(choice.seed);
    App().OnException = [this](const std::string& text) { Fail("an error reached the player: " + text); };
    // The player looks and acts whenever the game waits with nothing to do, in whatever loop runs then,
    // so the screens paint and the game's own timers run between inputs as they do for a person.
    platform::Timer player;
    player.Interval = kThinkMs;
    player.OnTimer = [this] { Tick(); };
    const std::uint32_t stallLimit = App().StallLimit;
    App().StallLimit = 20000;
    try {
        for (int round = 0; !stopped_; ++round) {
            if (round > record_.choice.inputs * 50) {
                Fail("the game loop kept running with no input taken");
                break;
            }
            App().ProcessMessages();
        }
    } catch (const std::exception& e) {
        Fail(std::string("the game stopped: ") + e.what() + " (in front: " + Describe(App().ActiveForm()) +
             ")");
    }
    player.Enabled = false;
    App().StallLimit = stallLimit;
    App().OnException = nullptr;
    if (!stopped_)
        Fail("the game ended its loop without the player stopping (in front: " +
             Describe(App().ActiveForm()) + ")");
    record_.turns = turnsBefore_ + stageTurns_;
    return record_;
}

// Looks at the screen in front, gives it one input, and comes back once that input is handled,
// inside whatever loop then runs.
void SoakPlayer::Tick() {
    if (stopped_) return;
    if (++record_.inputs > record_.choice.inputs) {
        Fail("the game took more than " + std::to_string(record_.choice.inputs) + " inputs");
        return;
    }
    platform::Form* front = App().ActiveForm();
    // A screen's looks count from its showing: a message box over it does not start them again.
    if (PurchaseScreenForm != nullptr && !PurchaseScreenForm->Visible) purchaseLooks_ = 0;
    if (HeadquartersForm != nullptr && !HeadquartersForm->Visible) hqLooks_ = 0;
    if (TechnologyScreenForm != nullptr && !TechnologyScreenForm->Visible) techLooks_ = 0;
    if (front != lastFront_) {
        if (std::getenv("SOAK_TRACE") != nullptr) {
            std::cerr << "input " << record_.inputs << ", turn " << GVREME << ": " << Describe(front)
                      << (App().DialogLog.empty() ? "" : ", box: " + App().DialogLog.back()) << "\n";
        }
        lastFront_ = front;
    }
    const bool battleShown = BattleScreenForm != nullptr && BattleScreenForm->Visible && SetupDone;
    if (front == BattleScreenForm && battleShown && OpenModal() == nullptr && !rules::IsFireModeActive()) {
        idleAnswers_ = 0;
        for (const std::string& f : game_test::CheckInvariants())
            Fail(f);
        if (stopped_) return;
    } else if (++idleAnswers_ > kModalAnswers) {
        Fail("the game kept waiting for an answer in " + Describe(front) +
             (rules::IsFireModeActive() ? ", fire mode" : "") +
             (OpenModal() != nullptr ? ", modal " + Describe(OpenModal()) : "") +
             (BattleScreenForm != nullptr && !BattleScreenForm->Visible ? ", the battle screen hidden" : "") +
             (SetupDone == 0 ? ", no game set up" : "") + (GameOver != 0 ? ", the game over" : ""));
        return;
    }
    if (front == nullptr) {
        Fail("no screen in front");
    } else if (front == MainMenuForm) {
        OnMenu();
    } else if (front == DifficultyScreenForm) {
        OnTexts();
    } else if (front == SideSelectionForm) {
        OnSideSelection();
    } else if (front == BriefingForm) {
        OnBriefing();
    } else if (front == PurchaseScreenForm) {
        OnPurchase();
    } else if (front == ScenarioPictureForm) {
        queue_.Click(512, 400);  // anywhere goes on
    } else if (front == BattleScreenForm) {
        OnBattle();
    } else if (front == HeadquartersForm) {
        OnHeadquarters();
    } else if (front == EndOfMissionForm) {
        OnEndOfMission();
    } else if (front == HallOfFameForm) {
        OnHallOfFame();
    } else if (front == ForcesScreenForm) {
        Click(dynamic_cast<ForcesScreen*>(ForcesScreenForm)->btOK);
    } else if (front == TechnologyScreenForm) {
        OnTechnology();
    } else if (front->Modal()) {
        // The turn's message, a message box, a question: its default answer.
        queue_.KeyDown(platform::keys::Return);
    } else {
        Fail("a screen the player does not know is in front: " + Describe(front));
    }
}

void SoakPlayer::OnMenu() {
    if (started_) {
        if (record_.stages == 0) {
            Fail("the road went back to the menu without a battle");
            return;
        }
        Stop(leaving_ ? "left through the headquarters, back at the menu"
                      : "the mission ended, back at the menu");
        return;
    }
    started_ = true;
    auto& menu = *dynamic_cast<MainMenu*>(MainMenuForm);
    platform::Control* buttons[] = {&menu.SBtDEATH, &menu.BTsSCEN, &menu.SBtCAMP};
    Click(*buttons[static_cast<int>(record_.choice.kind) - 1]);
}

void SoakPlayer::OnTexts() {
    auto& texts = *dynamic_cast<DifficultyScreen*>(DifficultyScreenForm);
    if (texts.Tag == 0) {
        platform::Control* grades[] = {&texts.SBtCAD, &texts.SBtCAP, &texts.SBtADM};
        const int grade = Pick(3);
        Click(*grades[grade]);
        record_.difficulty = grade + 1;
    }
    Click(texts.Button1);
}

void SoakPlayer::OnSideSelection() {
    auto& side = *dynamic_cast<SideSelection*>(SideSelectionForm);
    if (side.Rows() < 1) {
        Fail("the side selection lists no game");
        return;
    }
    if (!rowChosen_) {
        // Any row of the list: the first one clicked, then down with the cursor keys.
        record_.scenarioRow = record_.choice.row > 0 ? record_.choice.row : 1 + Pick(side.Rows());
        ClickGridRow(side.dg1, side.dg1.TopRow);
        for (int r = side.dg1.TopRow; r < record_.scenarioRow; ++r)
            queue_.KeyDown(platform::keys::Down);
        rowChosen_ = true;
        return;
    }
    if (side.SelectedGameRow != record_.scenarioRow) {
        Fail("the side selection chose row " + std::to_string(side.SelectedGameRow) + ", not row " +
             std::to_string(record_.scenarioRow));
        return;
    }
    if (!side.SBtNEXT.Enabled) {
        Fail("START GAME stays disabled with a game chosen");
        return;
    }
    record_.scenarioKey = side.ScenarioList[static_cast<std::size_t>(record_.scenarioRow)].Key;
    Click(side.SBtNEXT);
}

void SoakPlayer::OnBriefing() {
    auto& briefing = *dynamic_cast<Briefing*>(BriefingForm);
    if (stageEnded_) {  // the next stage of a campaign: its own production and battle
        stageEnded_ = false;
        purchased_ = false;
        battleInputs_ = 0;
        hqTries_ = 0;
    }
    if (!purchased_ && briefing.SBTproduct.Visible && Pick(2) == 0) {
        purchased_ = true;
        Click(briefing.SBTproduct);
        return;
    }
    Click(briefing.SBTok);
}

void SoakPlayer::OnPurchase() {
    auto& purchase = *dynamic_cast<PurchaseScreen*>(PurchaseScreenForm);
    // A few units of random rows, then FINISH; a refusal (too poor, not allowed) is a message box
    // that the next input answers.
    if (++purchaseLooks_ <= 4 && purchase.DG1.RowCount > purchase.DG1.FixedRows) {
        const int rows = purchase.DG1.RowCount - purchase.DG1.FixedRows;
        const int row = purchase.DG1.FixedRows + Pick(rows);
        ClickGridRow(purchase.DG1, purchase.DG1.TopRow);
        for (int r = purchase.DG1.TopRow; r < row; ++r)
            queue_.KeyDown(platform::keys::Down);
        Click(purchase.btKUPI);
        ++record_.purchases;
        return;
    }
    if (purchaseLooks_ > 12) {
        Fail("the purchase screen does not let the player out");
        return;
    }
    Click(purchase.BTfinish);
}

// Fire mode waits for a shot at a seen enemy in range of the firing unit: one in the view is clicked;
// one outside it is brought into the view with a click on the minimap first.
bool SoakPlayer::Shoot() {
    std::vector<std::uint16_t> seen, inRange;
    auto consider = [&](std::uint16_t id) {
        const UnitRecord& u = Units[id];
        if (u.Active == 0 || u.VID == 0 || u.X == 0) return;
        seen.push_back(id);
        if (GMARKobj != 0 && rules::IsInRadarRange(GMARKobj, id)) inRange.push_back(id);
    };
    for (int i = 1; i <= EnemyUnitCount; ++i)
        consider(static_cast<std::uint16_t>(EnemyUnitBase + i));
    for (std::uint16_t id = 60091; id <= 60099; ++id)  // the computer's objects ashore
        consider(id);
    const std::vector<std::uint16_t>& targets = inRange.empty() ? seen : inRange;
    if (targets.empty()) {
        Fail("fire mode with no seen enemy");
        return false;
    }
    std::vector<platform::Point> inView;
    for (const std::uint16_t id : targets)
        if (const platform::Point p = CellCentre(Units[id].X, Units[id].Y); p.X >= 0) inView.push_back(p);
    if (!inView.empty()) {
        const platform::Point t = inView[static_cast<std::size_t>(Pick(static_cast<int>(inView.size())))];
        queue_.Click(t.X, t.Y, platform::MouseButton::Right);
        return true;
    }
    auto& battle = *dynamic_cast<BattleScreen*>(BattleScreenForm);
    const UnitRecord& u = Units[targets[static_cast<std::size_t>(Pick(static_cast<int>(targets.size())))]];
    const int scale = std::max(1, int(MiniMapScale));
    const platform::Point p =
        battle.SMPBox.ClientToScreen({(u.X - 1) * scale + scale / 2, (u.Y - 1) * scale + scale / 2});
    queue_.Click(p.X, p.Y);
    return true;
}

void SoakPlayer::OnBattle() {
    auto& battle = *dynamic_cast<BattleScreen*>(BattleScreenForm);
    if (rules::IsFireModeActive()) {
        Shoot();
        return;
    }
    if (battleInputs_ == 0) {
        ++record_.stages;
        turnsBefore_ += stageTurns_;
        battle.Tblink.Enabled = false;  // the blinking of the selected unit only repaints
    }
    if (DeploymentActive != 0) {
        Deploy();
        return;
    }
    triedCells_.clear();
    unnumbered_ = 0;
    stageTurns_ = GVREME;
    const bool done = int(GVREME) > record_.choice.turns || battleInputs_ >= record_.choice.orders;
    if (done || record_.stages > kStages) {
        if (record_.choice.leaveThroughHq && record_.stages <= kStages) {
            // The headquarters opens from the button; its END leaves the mission.
            if (++hqTries_ > 5) {
                Fail(std::string("the headquarters do not open from the battle screen (HQ ") +
                     (battle.Panel1.btHQ.Enabled ? "enabled" : "disabled") + ", order mode " +
                     std::to_string(OrderMode) + ", enemy turn " + std::to_string(EnemyTurnActive) +
                     ", deploying " + std::to_string(DeploymentActive) + ", group mode " +
                     std::to_string(GroupMode) + ")");
                return;
            }
            leaving_ = true;
            Click(battle.Panel1.btHQ);
            return;
        }
        Stop(record_.stages > kStages             ? "open in its last stage"
             : int(GVREME) > record_.choice.turns ? "open after its turns"
                                                  : "open after its orders");
        return;
    }
    ++battleInputs_;
    RandomOrder();
}

// One random order of a player on the battle screen.
void SoakPlayer::RandomOrder() {
    auto& battle = *dynamic_cast<BattleScreen*>(BattleScreenForm);
    BattleButtonPanel& panel = battle.Panel1;
    if (battle.StrategicShown()) {  // the whole map: back to the tactical view, or to another place
        if (Pick(2) == 0)
            Click(panel.sbtSTR);
        else
            ClickMiniMap();
        return;
    }
    const int action = Pick(100);
    if (action < 20) {  // select an own unit in the view
        std::vector<platform::Point> own;
        for (int i = 1; i <= GNOBROD; ++i) {
            const UnitRecord& u = Units[PlayerUnitBase + i];
            if (u.Active == 0 || u.X == 0) continue;
            const platform::Point p = CellCentre(u.X, u.Y);
            if (p.X >= 0) own.push_back(p);
        }
        if (!own.empty()) {
            const platform::Point p = own[static_cast<std::size_t>(Pick(static_cast<int>(own.size())))];
            queue_.Click(p.X, p.Y);
            return;
        }
    }
    if (action < 45) {  // a move order to a cell of the view
        queue_.Click(1 + Pick(kViewCells) * kCell + kCell / 2, 1 + Pick(kViewCells) * kCell + kCell / 2,
                     platform::MouseButton::Right);
        return;
    }
    if (action < 86) {
        Click(panel.btSTAND);
    } else if (action < 91) {
        ClickMiniMap();
    } else if (action < 94) {
        Click(panel.BtREPAIR);
    } else if (action < 96) {
        Click(panel.sbtSTR);
    } else if (action < 98) {
        Click(panel.btHQ);
    } else if (action < 99) {
        Click(panel.sbtKupi);
    } else {
        Click(panel.sbtTech);
    }
}

// A click on the minimap moves the view there.
void SoakPlayer::ClickMiniMap() {
    auto& battle = *dynamic_cast<BattleScreen*>(BattleScreenForm);
    const platform::Point p = battle.SMPBox.ClientToScreen(
        {Pick(std::max(1, battle.SMPBox.Width)), Pick(std::max(1, battle.SMPBox.Height))});
    queue_.Click(p.X, p.Y);
}

// Bought aircraft, artillery and radars go on land near an own port in the view; one that has no
// such cell there goes back to the reserve with a right click on its row.
void SoakPlayer::Deploy() {
    auto& battle = *dynamic_cast<BattleScreen*>(BattleScreenForm);
    DeployList& list = battle.Deployment();
    auto clickRow = [&](int row, platform::MouseButton b) {
        const int y = (row - list.FirstRow()) * DeployList::RowPitch + DeployList::RowPitch / 2;
        const platform::Point p = battle.PBAVION.ClientToScreen({100, y});
        queue_.Click(p.X, p.Y, b);
    };
    ++battleInputs_;
    if (DeployUnit == 0) {
        std::vector<int> rows;
        for (int row = list.FirstRow();
             row < list.FirstRow() + DeployList::RowsShown && row <= list.RowCount(); ++row)
            if (const std::uint16_t id = rules::DeployListUnit(row);
                id != 0 && rules::IsWaitingForDeployment(id))
                rows.push_back(row);
        if (rows.empty()) {
            if (!battle.PBAVION.Visible && ++unnumbered_ <= 20) {
                // The list is numbered when the screen paints it: a look at it first.
                queue_.MouseMove(900, 300);
                return;
            }
            if (list.RowCount() <= DeployList::RowsShown) {
                std::string w;
                for (int i = 1; i <= GNOBROD; ++i)
                    if (rules::IsWaitingForDeployment(static_cast<std::uint16_t>(PlayerUnitBase + i)))
                        w += " " + std::to_string(i) + "(Y2 " + std::to_string(Units[PlayerUnitBase + i].Y2) +
                             ", variant " + std::to_string(Units[PlayerUnitBase + i].Variant) + ")";
                Fail("deploying with no waiting unit in the list of " + std::to_string(list.RowCount()) +
                     " rows, PBAVION " + (battle.PBAVION.Visible ? "shown" : "hidden") + ", left " +
                     std::to_string(DeployRowsLeft) + ", waiting:" + w);
                return;
            }
            // The next page of the list.
            const platform::Point p =
                battle.PBAVION.ClientToScreen({150, DeployList::RowsShown * DeployList::RowPitch + 4});
            queue_.Click(p.X, p.Y);
            return;
        }
        const int row = rows[static_cast<std::size_t>(Pick(static_cast<int>(rows.size())))];
        clickRow(row, Pick(6) == 0 ? platform::MouseButton::Right : platform::MouseButton::Left);
        return;
    }
    std::vector<platform::Point> cells;
    for (int r = ScrollY + 1; r <= ScrollY + kViewCells; ++r)
        for (int c = ScrollX + 1; c <= ScrollX + kViewCells; ++c)
            if (LooksDeployable(c, r) && !triedCells_.contains(c * 256 + r))
                cells.push_back(CellCentre(c, r));
    if (!cells.empty()) {
        // A cell that the game refuses once (an aircraft placed there this turn) is not tried again.
        const platform::Point p = cells[static_cast<std::size_t>(Pick(static_cast<int>(cells.size())))];
        triedCells_.insert((ScrollX + 1 + (p.X - 1) / kCell) * 256 + ScrollY + 1 + (p.Y - 1) / kCell);
        queue_.Click(p.X, p.Y);
        return;
    }
    for (int row = list.FirstRow(); row < list.FirstRow() + DeployList::RowsShown; ++row)
        if (rules::DeployListUnit(row) == DeployUnit) {
            clickRow(row, platform::MouseButton::Right);
            return;
        }
    Fail("the chosen unit's row is not shown in the deployment list");
}

void SoakPlayer::OnHeadquarters() {
    auto& hq = *dynamic_cast<Headquarters*>(HeadquartersForm);
    if (leaving_) {
        Click(hq.btEND);
        return;
    }
    // A look or two at what the headquarters open (the help page opens a browser: never), then back.
    if (++hqLooks_ <= 2 && Pick(2) == 0) {
        platform::Control* buttons[] = {&hq.btBUY, &hq.sbtTECH, &hq.BTobj, &hq.btORDER, &hq.btLOSSES};
        Click(*buttons[Pick(5)]);
        return;
    }
    Click(hq.btRETURN);
}

void SoakPlayer::OnEndOfMission() {
    auto& end = *dynamic_cast<EndOfMission*>(EndOfMissionForm);
    stageEnded_ = true;
    if (end.edIME.Visible) {
        queue_.Type("SOAK");
        queue_.KeyDown(platform::keys::Return);
    } else if (end.SBttOK2.Visible) {
        Click(end.SBttOK2);
    } else if (end.SBtOK.Visible) {
        Click(end.SBtOK);
    } else {
        Fail("the end of the mission shows no way on");
    }
}

void SoakPlayer::OnTechnology() {
    auto& tech = *dynamic_cast<TechnologyScreen*>(TechnologyScreenForm);
    if (++techLooks_ <= 3) {
        platform::Control* kinds[] = {&tech.btOKL, &tech.btFIR, &tech.btV, &tech.btRANGE};
        Click(*kinds[Pick(4)]);
        return;
    }
    Click(tech.btKraj);
}

void SoakPlayer::OnHallOfFame() {
    Click(dynamic_cast<HallOfFame*>(HallOfFameForm)->btOK);
}

}  // namespace soak
