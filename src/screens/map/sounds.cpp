// Sound codes to the files of EFF/, played through the platform's sound service.
#include "screens/map/sounds.h"

#include <iostream>
#include <set>
#include <string>

#include "platform/Services.h"
#include "state/clock.h"
#include "state/game_state.h"

namespace screens {

namespace {

struct SoundRange {
    int First;
    int Last;
    std::string_view File;
};

// Move sounds by the moving unit's type, hit sounds by 100 + the firing unit's type.
constexpr SoundRange SoundTable[] = {
    {2, 9, "SIR10.WAV"},        {20, 49, "SIR10.WAV"},      {90, 99, "SIR10.WAV"},
    {10, 19, "SIR_SON.WAV"},    {50, 59, "SIR20.WAV"},      {60, 79, "SIR30.WAV"},
    {80, 89, "SIR_AV.WAV"},     {102, 109, "BUM_FRCO.WAV"}, {120, 130, "BUM_FRCO.WAV"},
    {190, 199, "BUM_FRCO.WAV"}, {110, 119, "BUM_SUB.WAV"},  {140, 149, "BUM_DE.WAV"},
    {150, 159, "BUM_CR.WAV"},   {160, 169, "BUM_BB.WAV"},   {170, 189, "BUM_AV.WAV"},
    {200, 209, "BUM_ART.WAV"},  {250, 250, "POTOP.WAV"},    {253, 254, "1CLICK.wav"},
};

std::set<std::string>& SilenceLogged() {
    static std::set<std::string> logged;
    return logged;
}

// One line for each silent file, not one for every step of every move.
void LogSilence(const std::string& what) {
    if (SilenceLogged().insert(what).second) std::clog << "sound: " << what << ", staying silent\n";
}

}  // namespace

void ForgetSilentSounds() {
    SilenceLogged().clear();
}

std::string_view SoundFileOf(int code) {
    for (const SoundRange& r : SoundTable)
        if (code >= r.First && code <= r.Last) return r.File;
    return {};
}

int SoundHoldMs(int code) {
    if (code >= 170 && code <= 189) return 500;
    if (code >= 110 && code <= 119) return 220;
    return 0;
}

void PlaySoundByCode(int code) {
    // The second code of the headquarters buttons: nothing to play, nothing to say.
    if (code == 251 || code == 252) return;
    const std::string_view file = SoundFileOf(code);
    if (file.empty()) {
        LogSilence("no sound for code " + std::to_string(code));
        return;
    }
    const std::string path = RootPath + "/EFF/" + std::string(file);
    if (!platform::PlaySoundFile(path)) LogSilence("cannot play " + path);
    if (GFINALE && SoundHoldMs(code) > 0) WaitMs(SoundHoldMs(code));
}

}  // namespace screens
