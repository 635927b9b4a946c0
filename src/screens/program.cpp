/*
 * Connects the lower layers to the screens and builds the forms before the message loop runs.
 * StartProgram sets the order: shared state first, then the rules' hooks, then the screens' hooks,
 * and the forms last. The forms are reached afterwards through the registry pointers that
 * CreateForms fills, so a screen may use another one's pointer in its handlers but not count on it
 * in its own constructor.
 */
#include "screens/program.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "rules/rules_hooks.h"
#include "screens/backdrop.h"
#include "screens/battle_screen.h"
#include "screens/briefing.h"
#include "screens/developer_window.h"
#include "screens/difficulty_screen.h"
#include "screens/end_of_mission.h"
#include "screens/forces_screen.h"
#include "screens/form_registry.h"
#include "screens/hall_of_fame.h"
#include "screens/headquarters.h"
#include "screens/main_menu.h"
#include "screens/map/graphics_sheets.h"
#include "screens/message_screen.h"
#include "screens/pausing.h"
#include "screens/purchase_screen.h"
#include "screens/scenario_picture.h"
#include "screens/score_mail.h"
#include "screens/side_selection.h"
#include "screens/start_screen.h"
#include "screens/technology_screen.h"
#include "screens/tutorial.h"
#include "state/hooks.h"
#include "state/startup.h"

namespace screens {

void InstallScreenHooks() {
    Hooks.ShowMessage = [](const std::string& text) { platform::ShowMessage(text); };
    Hooks.LoadTextureSet = [](std::uint8_t region) { LoadTextureSet(region); };
    InstallPauseHooks();
}

// CreateForm hands back a reference and the registry keeps its address: the pointers here only
// look at the forms and delete nothing. A new screen needs its line here before other code may
// show it through its pointer.
void CreateForms() {
    platform::Application& app = platform::App();
    MainMenuForm = &app.CreateForm<MainMenu>();
    StartScreenForm = &app.CreateForm<StartScreen>();
    PurchaseScreenForm = &app.CreateForm<PurchaseScreen>();
    BattleScreenForm = &app.CreateForm<BattleScreen>();
    DeveloperWindowForm = &app.CreateForm<DeveloperWindow>();
    SideSelectionForm = &app.CreateForm<SideSelection>();
    BriefingForm = &app.CreateForm<Briefing>();
    EndOfMissionForm = &app.CreateForm<EndOfMission>();
    ForcesScreenForm = &app.CreateForm<ForcesScreen>();
    MessageScreenForm = &app.CreateForm<MessageScreen>();
    HeadquartersForm = &app.CreateForm<Headquarters>();
    HallOfFameForm = &app.CreateForm<HallOfFame>();
    DifficultyScreenForm = &app.CreateForm<DifficultyScreen>();
    TutorialForm = &app.CreateForm<Tutorial>();
    ScoreMailForm = &app.CreateForm<ScoreMail>();
    ScenarioPictureForm = &app.CreateForm<ScenarioPicture>();
    TechnologyScreenForm = &app.CreateForm<TechnologyScreen>();
    BackdropForm = &app.CreateForm<Backdrop>();
}

// The forms come last because their constructors already do work of their own: that of ScoreMail
// looks up its settings through DataPath and reads them from the disk.
void StartProgram() {
    InitializeAtStartUp();
    rules::InstallRulesHooks();
    InstallScreenHooks();
    CreateForms();
}

}  // namespace screens
