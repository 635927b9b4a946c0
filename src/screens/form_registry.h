// Every screen of the game: created once at start-up, in the order the program start-up gives, and alive
// until the program ends. A screen opens another through these variables; the screens pass what the next
// screen needs through the shared game state (MessageCode, GameType, the chosen scenario...), so most
// callers need no more than platform::Form (Show, Hide, ShowModal). A variable is null until the program
// creates its screen; a test may put a stand-in form there.
#pragma once

namespace platform {
class Form;
}

namespace screens {

extern platform::Form* F2_MENI;     // main menu, the application's main form
extern platform::Form* F0_KARA;     // start screen
extern platform::Form* F6_KUPI;     // unit purchase
extern platform::Form* Form1;       // battle screen
extern platform::Form* Fservis;     // developer state window
extern platform::Form* F04_SIDE;    // side and game selection
extern platform::Form* F08_UVOD;    // mission briefing
extern platform::Form* F85_KRAJ;    // end of mission
extern platform::Form* F90_FLOTA;   // forces
extern platform::Form* F70_PORUKA;  // coded message screen
extern platform::Form* F95_HQ;      // headquarters
extern platform::Form* F88_SKOR;    // hall of fame
extern platform::Form* F130_TEKST;  // difficulty and nation texts
extern platform::Form* FTUTOR;      // tutorial
extern platform::Form* FSUBMIT;     // score mail
extern platform::Form* F_JPG;       // scenario picture
extern platform::Form* F_TECH;      // technology
extern platform::Form* f_zavesa;    // full-screen backdrop

// Puts every variable back to null (tests, and the program's end).
void ClearFormRegistry();

}  // namespace screens
