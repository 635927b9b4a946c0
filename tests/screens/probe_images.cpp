#include "screens/probe_images.h"

#include "platform/Bitmap.h"
#include "platform/ImageList.h"

namespace probe {

platform::Colour ProbeColour(List list, int index) {
    // Blue names the list, green and red the picture: distinct for up to 512 pictures a list, and far
    // from the navy, red, yellow, blue and green that the drawing paints itself.
    const auto blue = platform::Colour(list) * 16 + 8;
    const auto green = (platform::Colour(index) & 0x3F) * 4 + 2;
    const auto red = (platform::Colour(index) >> 6) * 32 + 16;
    return (blue << 16) | (green << 8) | red;
}

platform::Rect OpaqueRegion(List list, int index) {
    switch (list) {
        case List::Symbol:
            // The two sight tints lie along the bottom; every other symbol in the middle.
            if (index >= 14) return platform::Rect{0, 28, 42, 42};
            return platform::Rect{4, 4, 34, 34};
        case List::Land:
        case List::Texture:
            return platform::Rect{4, 4, 34, 34};
        case List::Pattern:
            return platform::Rect{30, 0, 42, 42};
        case List::Units:
        case List::EnemyUnits:
            // Odd picture rows narrower and taller than even ones, so a unit under an aircraft shows.
            if ((index / 8) % 2 == 1) return platform::Rect{10, 10, 32, 28};
            return platform::Rect{6, 12, 36, 24};
        case List::Explosion:
            return platform::Rect{12, 12, 30, 30};
        case List::Corner:
        case List::TwoCell:
        case List::EnemyTwoCell:
            switch (index % 4) {
                case 0:
                    return platform::Rect{0, 0, 21, 21};
                case 1:
                    return platform::Rect{21, 0, 42, 21};
                case 2:
                    return platform::Rect{21, 21, 42, 42};
                default:
                    return platform::Rect{0, 21, 21, 42};
            }
        default:
            return platform::Rect{0, 0, 42, 42};
    }
}

namespace {

void Fill(platform::ImageList& images, List list, int count) {
    images.Clear();
    for (int i = 0; i < count; ++i) {
        platform::Bitmap picture(images.Width(), images.Height(), platform::kMaskColour);
        const platform::Rect r =
            images.Masked ? OpaqueRegion(list, i) : platform::Rect{0, 0, images.Width(), images.Height()};
        picture.GetCanvas().Brush.Color = ProbeColour(list, i);
        picture.GetCanvas().FillRect(r);
        images.Add(picture, &picture);
    }
}

}  // namespace

void InstallProbeImages() {
    Sheets = GraphicsSheets{};
    Fill(TerrainImages, List::Terrain, 20);
    Fill(BackgroundImages, List::Terrain, 20);
    Fill(SymbolImages, List::Symbol, 16);
    Fill(CornerImages, List::Corner, 16);
    Fill(LandImages, List::Land, 50);
    Fill(EmblemImages, List::Emblem, 48);
    Fill(ActedEmblemImages, List::ActedEmblem, 48);
    Fill(EnemyEmblemImages, List::EnemyEmblem, 48);
    Fill(UnitIcons, List::Units, 440);
    Fill(EnemyUnitIcons, List::EnemyUnits, 440);
    Fill(TwoCellImages, List::TwoCell, 144);
    Fill(EnemyTwoCellImages, List::EnemyTwoCell, 144);
    Fill(PatternImages, List::Pattern, 3);
    Fill(ExplosionImages, List::Explosion, 15);
    Fill(SmallFlagImages, List::SmallFlag, 8);
    Fill(TextureImages, List::Texture, 34);
    CreateViewBuffers();
}

}  // namespace probe
