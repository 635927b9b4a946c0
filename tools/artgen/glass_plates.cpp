#include "glass_plates.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "screens/tutorial_texts.h"

namespace artgen {

namespace {

// Smoked glass lets a twentieth of the scene through: even white cloud behind it stays dark enough
// for pure red (luminance 0.21) to read 4.5 : 1. Frosted glass takes the scene four fifths of the way
// to its ivory: navy reads on it many times over.
constexpr double kSmoke = 0.05;
constexpr Rgb kSmokeTint = {3, 4, 7};
constexpr Rgb kSmokeRim = {104, 114, 132};
constexpr Rgb kSmokeLit = {46, 52, 64};
constexpr Rgb kFrost = {240, 238, 230};
constexpr double kFrostMix = 0.8;
constexpr Rgb kFrostRim = {120, 112, 96};
constexpr Rgb kFrostLit = {252, 252, 250};
constexpr Rgb kFrostFoot = {198, 194, 184};

Rgb Add(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

void PaintPane(Image& img, const Image& under, const Plate& p) {
    const bool smoked = p.tone == PlateTone::Dark;
    // A soft shadow to the lower right sets the pane off the scene.
    for (int d = 3; d >= 1; --d) {
        const double k = 0.45 + 0.15 * d;
        for (int y = p.y + d; y < p.y + p.h + d; ++y)
            for (int x = p.x + d; x < p.x + p.w + d; ++x)
                if (img.Inside(x, y) && (x >= p.x + p.w || y >= p.y + p.h))
                    img.Set(x, y, Scale(FromColour(img.Get(x, y)), k));
    }
    for (int y = p.y; y < p.y + p.h; ++y) {
        for (int x = p.x; x < p.x + p.w; ++x) {
            if (!img.Inside(x, y)) continue;
            const bool rim = x == p.x || y == p.y || x == p.x + p.w - 1 || y == p.y + p.h - 1;
            const bool lit = !rim && y == p.y + 1;
            const bool foot = !rim && y == p.y + p.h - 2;
            const Rgb behind = FromColour(under.Get(x, y));
            Rgb c;
            if (smoked)
                c = rim ? kSmokeRim : lit ? kSmokeLit : Add(Scale(behind, kSmoke), kSmokeTint);
            else
                c = rim ? kFrostRim : lit ? kFrostLit : foot ? kFrostFoot : Mix(behind, kFrost, kFrostMix);
            img.Set(x, y, c);
        }
    }
}

struct Area {
    int x0, y0, x1, y1;  // inclusive left and top, exclusive right and bottom
    bool Meets(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The end screen's OK, in (733, -2, 66 x 28): a tab hanging from the picture's top right corner, which
// reads as part of the frame also while the name entry hides the OK.
constexpr Plate kOkTab = {738, 0, 62, 27, PlateTone::Dark};

}  // namespace

void PaintGlass(Image& img, const Image& under, const std::vector<Plate>& panes) {
    for (const Plate& p : panes)
        PaintPane(img, under, p);
}

void PaintGlass(Image& img, const std::vector<Plate>& panes) {
    const Image under = img;
    PaintGlass(img, under, panes);
}

// The end screen's labels (client pixels): the result centred in (230, 57, 345 x 27), the rank and
// the two scores centred between x 218 and 584 from y 96 to 175, the OK in (733, -2, 66 x 28); the
// loss tables' headings at y 575 below their red line at 573.
std::vector<Plate> EndOfMissionPanes(bool yellow_lines) {
    const PlateTone smoked = PlateTone::Dark, frosted = PlateTone::Light;
    std::vector<Plate> out;
    if (yellow_lines) {
        out.push_back({212, 53, 378, 126, smoked});  // result, rank and scores on one pane
    } else {
        out.push_back({212, 53, 378, 36, smoked});
        out.push_back({212, 92, 378, 87, frosted});
    }
    out.push_back(kOkTab);
    out.push_back({1, 574, 798, 23, smoked});
    return out;
}

std::vector<Plate> AfterHallOfFamePanes() {
    return {kOkTab};
}

std::vector<Plate> AbortedPanes() {
    return {{212, 53, 378, 36, PlateTone::Dark}, kOkTab};
}

// The forces screen's OK: Courier New 21 pixels, centred in (618, 3, 175 x 33).
std::vector<Plate> ForcesPanes() {
    return {{679, 5, 52, 28, PlateTone::Dark}};
}

std::vector<Plate> LossesPanes() {
    return {{11, 5, 176, 28, PlateTone::Light},
            {679, 5, 52, 28, PlateTone::Dark},
            {1, 574, 798, 23, PlateTone::Dark}};
}

std::vector<Plate> AboutBoxPanes() {
    return {{6, 57, 334, 22, PlateTone::Dark}};
}

// "HALL OF FAME" and the table's name, each centred in 142 x 22 from (293, 6) and (293, 31).
std::vector<Plate> HallOfFamePanes() {
    return {{285, 3, 158, 53, PlateTone::Light}};
}

Image TutorialPage(const Image& scene, int page) {
    Image out = scene;
    for (Colour& c : out.px)
        c = screens::PalePrint(c);
    platform::Font font;
    font.Name = "Arial";
    font.Height = screens::TutorialTextPixels;
    font.Bold = true;
    // A band round each red text on the page, bands that would touch made one.
    std::vector<Area> bands;
    for (const screens::TutorialText& t : screens::TutorialTexts()) {
        if (t.Page != page || t.Background != screens::TutorialPage || t.Colour != platform::clRed) continue;
        Area a{t.X - 4, t.Y - 2, t.X + platform::MeasureTextWidth(font, t.Text) + 5,
               t.Y + platform::MeasureTextHeight(font) + 2};
        for (bool merged = true; merged;) {
            merged = false;
            for (auto it = bands.begin(); it != bands.end(); ++it) {
                if (!it->Meets(a)) continue;
                a = {std::min(a.x0, it->x0), std::min(a.y0, it->y0), std::max(a.x1, it->x1),
                     std::max(a.y1, it->y1)};
                bands.erase(it);
                merged = true;
                break;
            }
        }
        bands.push_back(a);
    }
    std::vector<Plate> panes;
    for (const Area& a : bands)
        panes.push_back({a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0, PlateTone::Dark});
    PaintGlass(out, scene, panes);
    return out;
}

}  // namespace artgen
