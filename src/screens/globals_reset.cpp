#include "screens/globals_reset.h"

#include "rules/globals_reset.h"
#include "screens/form_registry.h"
#include "screens/graphics_sheets.h"

namespace screens {

void ResetAllGlobals() {
    rules::ResetAllGlobals();
    Sheets = GraphicsSheets{};
    ClearFormRegistry();
}

}  // namespace screens
