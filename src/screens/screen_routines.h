// Small routines that many screens share: the edge shadow of the full-screen forms, the nations'
// names, font sizes scaled by the display, the medal pictures, the click sound and pictures loaded
// for a visit with a plain stand-in when a file is missing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/ImageList.h"
#include "platform/Types.h"

namespace platform {
class Canvas;
class Label;
}  // namespace platform

namespace screens {

// A shadow three pixels wide along the bottom and the right edge of a screen.
void DrawEdgeShadow(platform::Canvas& canvas, int width, int height);

// "United States" ... "Italy" for nations 1..8; any other number leaves `name` as it was.
void NationName(std::uint8_t nation, std::string& name);
std::string NationName(std::uint8_t nation);

// "+" and a count: how many more units there are than a box shows.
std::string PlusCount(int count);

// A font of the forms' designs: a face, a character height in pixels, bold or not, a colour.
platform::Font PixelFont(const char* name, int height, bool bold, platform::Colour colour);

// A label as the forms' designs lay most of them out: at (x, y) in `font`, on the form's picture
// (transparent), sized to its caption.
void PlaceLabel(platform::Label& label, int x, int y, const std::string& caption, const platform::Font& font);

// A font size in points times FontScale, a half rounded to the even neighbour.
int ScaledFontSize(int points);

// Gives `label` its font of `pixels` character height again, then a pixel smaller at a time (not
// below 8) while its caption would run past x `right` of its parent: a long line stays whole on the
// screen instead of losing its end at the edge.
void FitCaption(platform::Label& label, int pixels, int right);

// Takes `font` a point smaller at a time (not below `smallest` points) while `text` would be wider
// than `room` pixels: a long name or value stays whole in a column of fixed width.
void ShrinkFontToFit(platform::Font& font, const std::string& text, int room, int smallest);

// Six 70 x 100 medals from BMP/MR_MED.BMP: 0 major victory, 1 victory, 2 minor victory, and the same
// again from 3 for the Third Reich, Japan and Italy. A missing or short sheet gives plain medals of
// the same size, so a screen never stops half-way for it.
void LoadMedalImages(platform::ImageList& medals);
// The medal set of a nation: 0 for most, 3 for nations 2, 4 and 8.
int MedalSetOffset(std::uint8_t nation);

// The click of a button (sound code 253), and any other sound code of the screens.
void PlayScreenSound(int code);

// A picture under RootPath (a JPEG or a BMP by its extension). A file that cannot be read is
// reported once by name on the standard error, and a plain picture of `width` x `height` in
// `fill` stands in.
platform::Bitmap LoadScreenPicture(const std::string& relative, int width = 800, int height = 600,
                                   platform::Colour fill = platform::clGray);
// Forgets which missing pictures were reported: the next failure of each is reported again.
void ForgetMissingPictures();

// A picture kept for a screen's visit: loaded the first time it is asked for, again only when
// another file is asked for or the visit ends (Forget, which lets go of it).
class PictureForVisit {
  public:
    const platform::Bitmap& Get(const std::string& relative, int width, int height, platform::Colour fill);
    void Forget() {
        name_.clear();
        picture_ = platform::Bitmap();
    }

  private:
    std::string name_;
    platform::Bitmap picture_;
};

// A screen's pictures are held for its visit: `forget` lets go of them when the form hides, after any
// hide event of its own, and the next visit loads them again.
void ForgetOnHide(platform::Form& form, std::function<void()> forget);

// The flag of a nation 1..8 from FlagImages at (x, y); nothing for another number or a short list.
void DrawNationFlag(platform::Canvas& canvas, int x, int y, std::uint8_t nation);

}  // namespace screens
