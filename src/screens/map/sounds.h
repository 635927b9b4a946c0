// The game's sound effects: a one-byte code (a unit's type code when it moves, 100 + the firing unit's
// type code for a hit, a few fixed codes for sinking and button clicks) names a WAV of EFF/.
#pragma once

#include <string_view>

namespace screens {

// The file a code plays ("SIR10.WAV", ...), empty when the code plays nothing.
std::string_view SoundFileOf(int code);

// How long the game holds after the sound of a code, in milliseconds (air attacks and torpedo hits).
int SoundHoldMs(int code);

// Plays the code's file from RootPath/EFF/ without waiting, then holds the game for SoundHoldMs (the
// window keeps being drawn and answering the desktop; input waits in its order). A code without a file,
// a missing file or a machine without sound stays silent and writes one log line.
void PlaySoundByCode(int code);

// Forgets which silences were logged: the next one of each is logged again.
void ForgetSilentSounds();

}  // namespace screens
