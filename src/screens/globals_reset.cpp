#include "screens/globals_reset.h"

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "rules/globals_reset.h"
#include "screens/form_registry.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/sounds.h"
#include "screens/score_tables.h"
#include "screens/screen_routines.h"

namespace screens {

void ResetAllGlobals() {
    // The application owns the forms the registry points to: both go together, and first, while the
    // clocks and the view they may still use are in place.
    platform::App().Reset();
    ClearFormRegistry();
    rules::ResetAllGlobals();
    platform::SetTimeSource(nullptr);
    platform::SetLauncher(nullptr);
    Sheets = GraphicsSheets{};
    ForgetRankNames();
    ForgetSilentSounds();
    ForgetMissingPictures();
}

}  // namespace screens
