#include "text_plates.h"

namespace artgen {

namespace {

// The darkest plate is dark enough for pure red (luminance 0.21) to reach 4.5 : 1; the pale one light
// enough for pure blue (0.07).
constexpr Rgb kDark = {7, 9, 14};
constexpr Rgb kDarkRim = {58, 66, 80};
constexpr Rgb kLight = {232, 228, 214};
constexpr Rgb kLightRim = {120, 112, 96};

void PaintPlate(Image& img, const Plate& p, std::uint32_t seed) {
    const bool dark = p.tone == PlateTone::Dark;
    const Rgb base = dark ? kDark : kLight;
    const Rgb rim = dark ? kDarkRim : kLightRim;
    // A soft shadow below and to the right sets the plate off the picture.
    for (int y = p.y + 2; y < p.y + p.h + 2; ++y)
        for (int x = p.x + 2; x < p.x + p.w + 2; ++x)
            if (img.Inside(x, y) && (x >= p.x + p.w || y >= p.y + p.h))
                img.Set(x, y, Scale(FromColour(img.Get(x, y)), 0.55));
    for (int y = p.y; y < p.y + p.h; ++y) {
        for (int x = p.x; x < p.x + p.w; ++x) {
            const bool edge = x == p.x || y == p.y || x == p.x + p.w - 1 || y == p.y + p.h - 1;
            if (edge) {
                img.Set(x, y, rim);
                continue;
            }
            // Grain: a few levels up or down, darker plates only up, pale ones only down, so that
            // the contrast above holds on every pixel.
            const double grain = 0.6 * Hash(x, y, seed) + 0.4 * ValueNoise(x / 9.0, y / 3.0, seed + 1, 64);
            const double k = dark ? 3.0 * grain : -7.0 * grain;
            img.Set(x, y, Rgb{base.r + k, base.g + k, base.b + k});
        }
    }
}

// The title block, as the menu and the start screen draw it: "DRAVENHOLD" and "Naval War Game" in
// navy above the red line at y 53, "World War 2" and "E  D  I  T  I  O  N" in red below it.
void TitlePlates(std::vector<Plate>& out) {
    out.push_back({674, 1, 272, 51, PlateTone::Light});
    out.push_back({674, 55, 272, 48, PlateTone::Dark});
}

}  // namespace

void PaintPlates(Image& img, const std::vector<Plate>& plates, std::uint32_t seed) {
    for (const Plate& p : plates)
        PaintPlate(img, p, seed++);
}

std::vector<Plate> MenuPlates() {
    std::vector<Plate> out;
    TitlePlates(out);
    out.push_back({14, 4, 100, 22, PlateTone::Dark});  // the version and its yellow square
    // The buttons' left edges and tops, each 170 x 33; the caption is centred.
    const int blue[][2] = {{2, 49}, {2, 102}, {1, 154}, {2, 204}, {2, 303}, {2, 353}, {2, 402}, {3, 449}};
    for (const auto& b : blue)
        out.push_back({b[0] + 6, b[1] + 4, 158, 25, PlateTone::Light});
    out.push_back({4 + 6, 541 + 4, 158, 25, PlateTone::Dark});  // EXIT GAME in red
    return out;
}

std::vector<Plate> StartScreenPlates() {
    std::vector<Plate> out;
    TitlePlates(out);
    out.push_back({4, 4, 100, 22, PlateTone::Dark});      // the version and its yellow square
    out.push_back({360, 636, 300, 64, PlateTone::Dark});  // LOADING..., the progress bar, the advice
    return out;
}

std::vector<Plate> BriefingPlates() {
    const PlateTone dark = PlateTone::Dark, light = PlateTone::Light;
    return {
        {14, 8, 240, 27, dark},      // "DEATH MATCH" or the campaign's name
        {14, 119, 210, 40, dark},    // the campaign score and the turn
        {268, 29, 522, 229, dark},   // the mission's name, objectives, restriction, points and level
        {640, 11, 150, 19, dark},    // the thresholds of the victory grades
        {270, 11, 76, 19, light},    // "MISSION:"
        {270, 62, 118, 19, light},   // "OBJECTIVE: "
        {519, 11, 121, 71, light},   // "MAJOR VICTORY", "VICTORY", "MINOR VICTORY"
        {676, 432, 114, 150, dark},  // Production, TUTORIAL, OK
    };
}

}  // namespace artgen
