/*
 * Gives the screens their shared helpers for drawing, fitting text and loading pictures.
 * LoadMedalImages and PictureForVisit::Get both load through LoadScreenPicture, which turns a
 * failed read into a plain bitmap instead of an exception. The paths already reported sit in one
 * set shared by the whole program, which ForgetMissingPictures empties.
 */
#include "screens/screen_routines.h"

#include <cmath>
#include <exception>
#include <iostream>
#include <set>

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Jpeg.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/sheet_layout.h"
#include "screens/map/sounds.h"
#include "state/game_state.h"
#include "state/paths.h"

namespace screens {

// The pen is centred on its line, so a line two pixels inside the edge covers the last three: at
// height 600 it runs at y 598 and fills rows 597 to 599. Restore gives the caller its own pen
// back.
void DrawEdgeShadow(platform::Canvas& canvas, int width, int height) {
    const auto saved = canvas.Save();
    canvas.Pen.Color = platform::clBlack;
    canvas.Pen.Width = 3;
    canvas.Pen.Mode = platform::PenMode::Copy;
    canvas.Pen.Style = platform::PenStyle::Solid;
    canvas.Polyline({{0, height - 2}, {width - 2, height - 2}, {width - 2, 0}});
    canvas.Restore(saved);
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

std::string PlusCount(int count) {
    std::string text = "+";
    text += std::to_string(count);
    return text;
}

platform::Font PixelFont(const char* name, int height, bool bold, platform::Colour colour) {
    platform::Font f;
    f.Name = name;
    f.Height = height;
    f.Bold = bold;
    f.Color = colour;
    return f;
}

void PlaceLabel(platform::Label& label, int x, int y, const std::string& caption,
                const platform::Font& font) {
    label.SetBounds(x, y, 10, font.Height + 4);
    label.AutoSize = true;
    label.Transparent = true;
    label.Caption = caption;
    label.Font = font;
}

int ScaledFontSize(int points) {
    // With a FontScale of 1.25, 10 points give 12.5 and become 12, while 14 points give 17.5 and
    // become 18.
    const double v = points * FontScale;
    const double r = std::nearbyint(v);  // the default rounding mode takes halves to even
    return static_cast<int>(r);
}

void ShrinkFontToFit(platform::Font& font, const std::string& text, int room, int smallest) {
    while (font.Size > smallest && platform::MeasureTextWidth(font, text) > room)
        --font.Size;
}

void FitCaption(platform::Label& label, int pixels, int right) {
    // Starting from the full height lets a label that shrank for a long caption grow back for a
    // short one. At 8 pixels the loop ends even if the caption still runs past `right`.
    label.Font.Height = pixels;
    while (label.Font.Height > 8 &&
           label.Left + platform::MeasureTextWidth(label.Font, label.Caption) > right)
        --label.Font.Height;
}

int MedalSetOffset(std::uint8_t nation) {
    return (nation == 2 || nation == 4 || nation == 8) ? 3 : 0;
}

void LoadMedalImages(platform::ImageList& medals) {
    // A new list replaces the old one, so a second call does not append six more and medal i stays
    // at index i.
    medals = platform::ImageList(sheets::kMedalWidth, sheets::kMedalHeight, true);
    const platform::Bitmap sheet =
        LoadScreenPicture(std::string("BMP/") + sheets::kMedalFile, 3 * 71, 2 * 101, platform::clSilver);
    platform::Bitmap work(sheets::kMedalWidth, sheets::kMedalHeight);
    for (int i = 0; i < 6; ++i) {
        const auto o = sheets::MedalOrigin(i);
        work.GetCanvas().CopyRect(
            platform::Rect{0, 0, sheets::kMedalWidth, sheets::kMedalHeight}, sheet,
            platform::Rect{o.X, o.Y, o.X + sheets::kMedalWidth, o.Y + sheets::kMedalHeight});
        medals.AddMasked(work, platform::kMaskColour);
    }
}

void ForgetOnHide(platform::Form& form, std::function<void()> forget) {
    // The earlier handler moves into the new one, so repeated calls chain. An OnHide assigned
    // after this call would drop `forget`, so the form's own handler has to be set first.
    form.OnHide = [own = std::move(form.OnHide), forget = std::move(forget)] {
        if (own) own();
        forget();
    };
}

void PlayScreenSound(int code) {
    PlaySoundByCode(code);
}

const platform::Bitmap& PictureForVisit::Get(const std::string& relative, int width, int height,
                                             platform::Colour fill) {
    if (name_ != relative) {
        picture_ = LoadScreenPicture(relative, width, height, fill);
        name_ = relative;
    }
    return picture_;
}

namespace {
std::set<std::string>& ReportedMissing() {
    static std::set<std::string> reported;
    return reported;
}
}  // namespace

void ForgetMissingPictures() {
    ReportedMissing().clear();
}

platform::Bitmap LoadScreenPicture(const std::string& relative, int width, int height,
                                   platform::Colour fill) {
    std::set<std::string>& reported = ReportedMissing();
    const std::string path = DataPath(relative).string();
    try {
        const auto dot = relative.find_last_of('.');
        std::string ext = dot == std::string::npos ? "" : relative.substr(dot + 1);
        // Capitals make "tirp.jpg" match JPG. Any other extension, or none, is read as a BMP.
        for (auto& c : ext)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (ext == "JPG" || ext == "JPEG") {
            platform::JpegImage jpeg;
            jpeg.LoadFromFile(path);
            return std::move(jpeg.GetBitmap());
        }
        platform::Bitmap bmp;
        bmp.LoadFromFile(path);
        return bmp;
    } catch (const std::exception& e) {
        if (reported.insert(path).second)
            std::cerr << "picture missing: " << path << " (" << e.what() << ")\n";
    }
    return platform::Bitmap(width, height, fill);
}

void DrawNationFlag(platform::Canvas& canvas, int x, int y, std::uint8_t nation) {
    // Nations count from 1 and the list from 0: nation 5 is picture 4 and needs at least five
    // pictures.
    if (nation < 1 || nation > 8 || FlagImages.Count() < nation) return;
    FlagImages.Draw(canvas, x, y, nation - 1);
}

}  // namespace screens
