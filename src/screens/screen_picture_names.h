// Pictures of their own for two screens that would otherwise share another screen's: the score mail
// (the headquarters' chart, with grounds under the score mail's texts instead of the headquarters') and
// the about box (the message box's hazy sea, with a dark band under its red address line, which is navy
// in every other message). The art generator paints them under these names, the screens load them.
#pragma once

namespace screens {

inline constexpr const char* ScoreMailPicture = "BMP/MENI/SUBMIT.BMP";
// Under BMP/MENI/, as the message box names its pictures.
inline constexpr const char* AboutBoxPicture = "ABOUT.JPG";

}  // namespace screens
