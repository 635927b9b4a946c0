#include "screens/program.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "rules/rules_hooks.h"
#include "screens/U00_MENI.h"
#include "screens/U04_SIDE.h"
#include "screens/U05_KUPI.h"
#include "screens/U130_TEKST.h"
#include "screens/U1_GLAVNI.h"
#include "screens/U44_JPG.h"
#include "screens/U75_PORUKA.h"
#include "screens/U_FKARA.h"
#include "screens/U_zavesa.h"
#include "screens/form_registry.h"
#include "screens/graphics_sheets.h"
#include "screens/pausing.h"
#include "screens/u80_UVOD.h"
#include "state/hooks.h"
#include "state/startup.h"

namespace screens {

void InstallScreenHooks() {
    Hooks.ShowMessage = [](const std::string& text) { platform::ShowMessage(text); };
    Hooks.LoadTextureSet = [](std::uint8_t region) { LoadTextureSet(region); };
    InstallPauseHooks();
}

void CreateForms() {
    platform::Application& app = platform::App();
    F2_MENI = &app.CreateForm<TF2_MENI>();
    F0_KARA = &app.CreateForm<TF0_KARA>();
    F6_KUPI = &app.CreateForm<TF6_KUPI>();
    Form1 = &app.CreateForm<TForm1>();
    F04_SIDE = &app.CreateForm<TF04_SIDE>();
    F08_UVOD = &app.CreateForm<TF08_UVOD>();
    F70_PORUKA = &app.CreateForm<TF70_PORUKA>();
    F130_TEKST = &app.CreateForm<TF130_TEKST>();
    F_JPG = &app.CreateForm<TF_JPG>();
    f_zavesa = &app.CreateForm<Tf_zavesa>();
}

void StartProgram() {
    InitializeAtStartUp();
    rules::InstallRulesHooks();
    InstallScreenHooks();
    CreateForms();
}

}  // namespace screens
