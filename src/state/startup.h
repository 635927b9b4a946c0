// Program start-up: prepares the shared state before any screen exists.
#pragma once

// RootPath := the current directory (whole), the start-up flags and version texts, the unit types, the
// scenario file (development builds only), and both resets.
void InitializeAtStartUp();
