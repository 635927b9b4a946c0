#include "state/scenario.h"

// The built-in scenario table comes with the scenarios; until then it stays empty.
void DefineBuiltInScenarios() {}
