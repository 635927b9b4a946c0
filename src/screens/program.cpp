/*
 * Wires the lower layers to the screens and then builds the screens, in one fixed sequence run by
 * StartProgram. The link is the shared Hooks object, whose members are filled with small lambdas,
 * so state code can reach the screens without including them.
 */
#include "screens/program.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "rules/rules_hooks.h"
#include "screens/U00_MENI.h"
#include "screens/U04_SIDE.h"
#include "screens/U05_KUPI.h"
#include "screens/U12_tech.h"
#include "screens/U130_TEKST.h"
#include "screens/U1_GLAVNI.h"
#include "screens/U44_JPG.h"
#include "screens/U75_PORUKA.h"
#include "screens/U85_KRAJ.h"
#include "screens/U88_SKOR.h"
#include "screens/U90_FLOTA.h"
#include "screens/U95_HQ.h"
#include "screens/U_FKARA.h"
#include "screens/U_SERVIS.h"
#include "screens/U_SUBMIT.h"
#include "screens/U_TUTOR.h"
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
    // The unqualified name is the free function, not the hook member being assigned, so the call
    // does not loop back into itself.
    Hooks.LoadTextureSet = [](std::uint8_t region) { LoadTextureSet(region); };
    InstallPauseHooks();
}

// Each global pointer is set only once its form's constructor has returned, so a constructor can
// rely only on pointers assigned above its own line.
void CreateForms() {
    platform::Application& app = platform::App();
    F2_MENI = &app.CreateForm<TF2_MENI>();
    F0_KARA = &app.CreateForm<TF0_KARA>();
    F6_KUPI = &app.CreateForm<TF6_KUPI>();
    Form1 = &app.CreateForm<TForm1>();
    Fservis = &app.CreateForm<TFservis>();
    F04_SIDE = &app.CreateForm<TF04_SIDE>();
    F08_UVOD = &app.CreateForm<TF08_UVOD>();
    F85_KRAJ = &app.CreateForm<TF85_KRAJ>();
    F90_FLOTA = &app.CreateForm<TF90_FLOTA>();
    F70_PORUKA = &app.CreateForm<TF70_PORUKA>();
    F95_HQ = &app.CreateForm<TF95_HQ>();
    F88_SKOR = &app.CreateForm<TF88_SKOR>();
    F130_TEKST = &app.CreateForm<TF130_TEKST>();
    FTUTOR = &app.CreateForm<TFTUTOR>();
    FSUBMIT = &app.CreateForm<TFSUBMIT>();
    F_JPG = &app.CreateForm<TF_JPG>();
    F_TECH = &app.CreateForm<TF_TECH>();
    f_zavesa = &app.CreateForm<Tf_zavesa>();
}

// Hooks go in before the forms, so a message or texture request raised during a form's
// construction already has its handler.
void StartProgram() {
    InitializeAtStartUp();
    rules::InstallRulesHooks();
    InstallScreenHooks();
    CreateForms();
}

}  // namespace screens
