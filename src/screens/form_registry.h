// Every screen of the game: created once at start-up, in the order the program start-up gives, and alive
// until the program ends. A screen opens another through these variables; the screens pass what the next
// screen needs through the shared game state (MessageCode, GameType, the chosen scenario...), so most
// callers need no more than platform::Form (Show, Hide, ShowModal). The screens use these variables
// without asking whether they are set: a test puts the real screen or a stand-in form into each one
// the screens under test open, and one it forgot fails at once.
#pragma once

namespace platform {
class Form;
}

namespace screens {

extern platform::Form* MainMenuForm;          // main menu, the application's main form
extern platform::Form* StartScreenForm;       // start screen
extern platform::Form* PurchaseScreenForm;    // unit purchase
extern platform::Form* BattleScreenForm;      // battle screen
extern platform::Form* DeveloperWindowForm;   // developer state window
extern platform::Form* SideSelectionForm;     // side and game selection
extern platform::Form* BriefingForm;          // mission briefing
extern platform::Form* EndOfMissionForm;      // end of mission
extern platform::Form* ForcesScreenForm;      // forces
extern platform::Form* MessageScreenForm;     // coded message screen
extern platform::Form* HeadquartersForm;      // headquarters
extern platform::Form* HallOfFameForm;        // hall of fame
extern platform::Form* DifficultyScreenForm;  // difficulty and nation texts
extern platform::Form* TutorialForm;          // tutorial
extern platform::Form* ScoreMailForm;         // score mail
extern platform::Form* ScenarioPictureForm;   // scenario picture
extern platform::Form* TechnologyScreenForm;  // technology
extern platform::Form* BackdropForm;          // full-screen backdrop

// Puts every variable back to null (tests, and the program's end).
void ClearFormRegistry();

}  // namespace screens
