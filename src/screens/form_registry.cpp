/*
 * Gives the screens one shared set of form pointers, each null until other code assigns it; they
 * refer to forms without owning them, so clearing them deletes nothing.
 */
#include "screens/form_registry.h"

#include <initializer_list>

namespace screens {

platform::Form* MainMenuForm = nullptr;
platform::Form* StartScreenForm = nullptr;
platform::Form* PurchaseScreenForm = nullptr;
platform::Form* BattleScreenForm = nullptr;
platform::Form* DeveloperWindowForm = nullptr;
platform::Form* SideSelectionForm = nullptr;
platform::Form* BriefingForm = nullptr;
platform::Form* EndOfMissionForm = nullptr;
platform::Form* ForcesScreenForm = nullptr;
platform::Form* MessageScreenForm = nullptr;
platform::Form* HeadquartersForm = nullptr;
platform::Form* HallOfFameForm = nullptr;
platform::Form* DifficultyScreenForm = nullptr;
platform::Form* TutorialForm = nullptr;
platform::Form* ScoreMailForm = nullptr;
platform::Form* ScenarioPictureForm = nullptr;
platform::Form* TechnologyScreenForm = nullptr;
platform::Form* BackdropForm = nullptr;

void ClearFormRegistry() {
    // The list holds the variables' addresses, so the loop writes to the globals and not to
    // copies. A form variable added above needs its entry here too, or it keeps its old address
    // after a reset.
    for (platform::Form** f :
         {&MainMenuForm, &StartScreenForm, &PurchaseScreenForm, &BattleScreenForm, &DeveloperWindowForm,
          &SideSelectionForm, &BriefingForm, &EndOfMissionForm, &ForcesScreenForm, &MessageScreenForm,
          &HeadquartersForm, &HallOfFameForm, &DifficultyScreenForm, &TutorialForm, &ScoreMailForm,
          &ScenarioPictureForm, &TechnologyScreenForm, &BackdropForm})
        *f = nullptr;
}

}  // namespace screens
