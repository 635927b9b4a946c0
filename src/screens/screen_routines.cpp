#include "screens/screen_routines.h"

#include <cmath>
#include <iostream>
#include <set>

#include "platform/Canvas.h"
#include "platform/Jpeg.h"
#include "platform/Services.h"
#include "screens/graphics_sheets.h"
#include "state/game_state.h"
#include "state/paths.h"

namespace screens {

void DrawEdgeShadow(platform::Canvas& canvas, int width, int height) {
    const platform::Pen old = canvas.Pen;
    canvas.Pen.Color = platform::clBlack;
    canvas.Pen.Width = 3;
    canvas.MoveTo(0, height - 2);
    canvas.LineTo(width - 2, height - 2);
    canvas.LineTo(width - 2, 0);
    canvas.Pen = old;
}

void NationName(std::uint8_t nation, std::string& name) {
    static const char* const names[] = {"United States", "Third Reich", "Great Britain", "Japan",
                                        "Canada",        "Australia",   "New Zealand",   "Italy"};
    if (nation >= 1 && nation <= 8) name = names[nation - 1];
}

std::string NationName(std::uint8_t nation) {
    std::string name;
    NationName(nation, name);
    return name;
}

int ScaledFontSize(int points) {
    // The default rounding mode takes a half to the even neighbour.
    return static_cast<int>(std::lrint(FontScale * points));
}

void LoadMedalImages(platform::ImageList& medals) {
    medals = platform::ImageList(70, 100, true);
    platform::Bitmap sheet = LoadScreenPicture("BMP/MR_MED.BMP", 213, 202, platform::clSilver);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            platform::Bitmap medal(70, 100, platform::kMaskColour);
            medal.GetCanvas().CopyRect(platform::Bounds(0, 0, 70, 100), sheet,
                                       platform::Bounds(71 * j, 101 * i, 70, 100));
            medals.AddMasked(medal, platform::kMaskColour);
        }
    }
}

int MedalSetOffset(std::uint8_t nation) {
    return nation == 2 || nation == 4 || nation == 8 ? 3 : 0;
}

void PlayScreenSound(int code) {
    if (code != 253 && code != 254) return;
    platform::PlaySoundFile(DataPath("EFF/1CLICK.wav").string());
}

namespace {
bool EndsWithNoCase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
    }
    return true;
}
}  // namespace

platform::Bitmap LoadScreenPicture(const std::string& relative, int width, int height,
                                   platform::Colour fill) {
    const std::string path = DataPath(relative).string();
    try {
        if (EndsWithNoCase(relative, ".bmp")) {
            platform::Bitmap bmp;
            bmp.LoadFromFile(path);
            return bmp;
        }
        platform::JpegImage jpeg;
        jpeg.LoadFromFile(path);
        return jpeg.GetBitmap();
    } catch (const std::exception& e) {
        // Once per picture: a screen that paints often must not flood the log.
        static std::set<std::string> reported;
        if (reported.insert(relative).second)
            std::cerr << "missing picture " << relative << ": " << e.what() << "\n";
        return platform::Bitmap(width, height, fill);
    }
}

void DrawNationFlag(platform::Canvas& canvas, int x, int y, std::uint8_t nation) {
    if (nation < 1 || nation > 8 || FlagImages.Count() < nation) return;
    FlagImages.Draw(canvas, x, y, nation - 1);
}

}  // namespace screens
