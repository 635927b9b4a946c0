// The game's sound effects, one WAV file per effect in the EFF folder.
#pragma once

#include <string>
#include <vector>

namespace artgen {

// File names exactly as the game asks for them.
const std::vector<std::string>& SoundFileNames();
// Writes every effect into `eff_dir`.
void WriteSounds(const std::string& eff_dir);

}  // namespace artgen
