// The pictures of the player's nation that the forces screen, the hall of fame, the end of an
// aborted mission and the end of a mission after the hall of fame show. Each screen has its own, of the
// nation's fleet in its waters as the briefing shows it, with the plates that screen's texts stand on and no
// other screen's: the art generator paints them under these names, the screens load them.
#pragma once

#include <cstdint>
#include <string>

namespace screens {

enum class NationPictureScreen { Forces, HallOfFame, Aborted };

// The nations that have a picture of their own (the seventh shares the sixth's).
inline constexpr std::uint8_t NationsWithPictures[] = {1, 2, 3, 4, 5, 6, 8};

// The picture of `screen` for `nation` (1..8; any other the first), under RootPath.
inline std::string NationPicture(NationPictureScreen screen, std::uint8_t nation) {
    static const char* const nations[] = {"USA", "SCHAR", "ENG", "JAPAN", "CAN", "AUS", "AUS", "ITALY"};
    const char* prefix = screen == NationPictureScreen::Forces       ? "FORCES"
                         : screen == NationPictureScreen::HallOfFame ? "FAME"
                                                                     : "ABORT";
    return std::string("BMP/MENI/") + prefix + nations[(nation >= 1 && nation <= 8) ? nation - 1 : 0] +
           ".JPG";
}

// The end of a mission won, by nation, once the player's name has gone into the hall of fame: the
// result, the rank and the scores are gone then, and the picture shows no panes for them, only the
// OK's.
inline std::string VictoryAfterHallOfFamePicture(std::uint8_t nation) {
    static const char* const names[] = {"WONUSA.JPG", "WONSCHAR.JPG", "WONENG.JPG", "WONJAPAN.JPG"};
    return std::string("BMP/MENI/") + ((nation >= 1 && nation <= 4) ? names[nation - 1] : "WON.JPG");
}

// The forces screen's page of destroyed units: the defeat's scene, with the plates of that page.
inline constexpr const char* LossesPicture = "BMP/MENI/LOSSES.JPG";

}  // namespace screens
