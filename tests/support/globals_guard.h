// Every global of the rules and the game state back as at program load, when a fixture is made and
// again when it goes. Declare it before any clock or view the fixture installs: those then come after
// the first reset and are gone before the last.
#pragma once

#include "rules/globals_reset.h"

struct GlobalsGuard {
    GlobalsGuard() { rules::ResetAllGlobals(); }
    ~GlobalsGuard() { rules::ResetAllGlobals(); }
    GlobalsGuard(const GlobalsGuard&) = delete;
    GlobalsGuard& operator=(const GlobalsGuard&) = delete;
};
