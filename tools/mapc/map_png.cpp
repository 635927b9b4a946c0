#include <algorithm>
#include <exception>
#include <vector>

#include "map_source.h"
#include "platform/Bitmap.h"
#include "platform/Png.h"
#include "screens/map/land_climate.h"
#include "screens/map/land_look.h"
#include "screens/map/object_pictures.h"
#include "screens/map/sheet_layout.h"
#include "state/scenario.h"
#include "state/shore_catalogue.h"

namespace {

using platform::Bitmap;
using platform::Colour;
using platform::RGB;

constexpr Colour kSea = RGB(40, 70, 160);
constexpr Colour kShore = RGB(214, 196, 120);
constexpr Colour kInterior[5] = {RGB(90, 160, 70), RGB(70, 140, 55), RGB(55, 120, 45), RGB(120, 110, 70),
                                 RGB(150, 140, 130)};
constexpr Colour kPlayerPort = RGB(20, 20, 110);
constexpr Colour kComputerPort = RGB(200, 20, 20);
constexpr Colour kYellow = RGB(250, 230, 40);
constexpr Colour kObject = RGB(240, 240, 240);
constexpr Colour kTacticalZone = RGB(255, 255, 255);
constexpr Colour kPortZone = RGB(255, 150, 30);
constexpr Colour kEdgeZone = RGB(230, 60, 230);

// A review picture wider or higher than this is shrunk by a whole factor.
constexpr int kLargestReviewSide = 1600;

void Fill(Bitmap& img, int x0, int y0, int x1, int y1, Colour c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            img.SetPixel(x, y, c);
}

void Frame(Bitmap& img, int x0, int y0, int x1, int y1, int thickness, Colour c) {
    for (int t = 0; t < thickness; ++t) {
        Fill(img, x0 + t, y0 + t, x1 - t, y0 + t + 1, c);
        Fill(img, x0 + t, y1 - t - 1, x1 - t, y1 - t, c);
        Fill(img, x0 + t, y0 + t, x0 + t + 1, y1 - t, c);
        Fill(img, x1 - t - 1, y0 + t, x1 - t, y1 - t, c);
    }
}

// The zones' outlines and, without the game's pictures, the objects as white squares and the ports
// as squares in the owner's colour with a yellow dot for a major port.
void DrawOverlays(Bitmap& img, const MapSource& s, int cell, bool portSymbols) {
    const int line = cell >= 20 ? 3 : 1;
    for (const auto& z : s.zones) {
        const int size = z.edge ? 6 : z.size;
        const Colour c = z.edge ? kEdgeZone : (z.size == 6 ? kPortZone : kTacticalZone);
        Frame(img, (z.x - 1) * cell, (z.y - 1) * cell, (z.x - 1 + size) * cell, (z.y - 1 + size) * cell, line,
              c);
    }
    if (!portSymbols)
        for (const auto& o : s.objects)
            Fill(img, (o.x - 1) * cell + cell / 3, (o.y - 1) * cell + cell / 3, o.x * cell - cell / 3,
                 o.y * cell - cell / 3, kObject);
    if (portSymbols) return;
    for (const auto& p : s.ports) {
        const bool player = p.kind == 1 || p.kind == 3;
        Fill(img, (p.x - 1) * cell, (p.y - 1) * cell, p.x * cell, p.y * cell, kYellow);
        Fill(img, (p.x - 1) * cell + 1, (p.y - 1) * cell + 1, p.x * cell - 1, p.y * cell - 1,
             player ? kPlayerPort : kComputerPort);
        if (p.kind <= 2)  // a major port gets a yellow dot
            Fill(img, (p.x - 1) * cell + cell / 3, (p.y - 1) * cell + cell / 3, p.x * cell - cell / 3,
                 p.y * cell - cell / 3, kYellow);
    }
}

void DrawFlat(Bitmap& img, const MapSource& s, const std::vector<uint8_t>& codes, int cell) {
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const uint8_t code = codes[static_cast<size_t>(y) * s.width + x];
            Colour c = kSea;
            if (code >= kFirstInteriorCode && code <= kLastInteriorCode)
                c = kInterior[code - kFirstInteriorCode];
            if (code >= kFirstShoreCode) c = kShore;
            Fill(img, x * cell, y * cell, (x + 1) * cell, (y + 1) * cell, c);
            if (code >= kFirstShoreCode) {
                // The land side of a shore piece: a green inner square and a bar towards each land edge.
                const uint8_t m = ShoreMaskForCode(code);
                const int a = cell / 3, b = cell - cell / 3;
                const int x0 = x * cell, y0 = y * cell;
                Fill(img, x0 + a, y0 + a, x0 + b, y0 + b, kInterior[0]);
                if (m & kShoreNorth) Fill(img, x0 + a, y0, x0 + b, y0 + a, kInterior[0]);
                if (m & kShoreSouth) Fill(img, x0 + a, y0 + b, x0 + b, y0 + cell, kInterior[0]);
                if (m & kShoreWest) Fill(img, x0, y0 + a, x0 + a, y0 + b, kInterior[0]);
                if (m & kShoreEast) Fill(img, x0 + b, y0 + a, x0 + cell, y0 + b, kInterior[0]);
            }
        }
    DrawOverlays(img, s, cell, false);
}

class Sheet {
  public:
    Sheet(const std::filesystem::path& folder, const screens::sheets::GridSheet& layout) : layout_(layout) {
        try {
            bitmap_.LoadFromFile((folder / layout.File).string());
        } catch (const std::exception& e) {
            throw MapSourceError(e.what());
        }
        if (bitmap_.Width() < layout.Width() || bitmap_.Height() < layout.Height())
            throw MapSourceError((folder / layout.File).string() + ": the sheet is smaller than " +
                                 std::to_string(layout.Width()) + " x " + std::to_string(layout.Height()));
    }
    // Tile `index` at (x, y) of the picture; the mask colour of a masked sheet lets what lies
    // below show through, as in the game.
    void Draw(Bitmap& img, int x, int y, int index) const {
        DrawAt(img, x, y, layout_.Origin(index), layout_.TileWidth, layout_.TileHeight);
    }
    // Tile `index` only where tile `within` of `shape` shows (inside) or only where it does not.
    void DrawWithin(Bitmap& img, int x, int y, int index, const Sheet& shape, int within, bool inside) const {
        const screens::sheets::TileOrigin o = layout_.Origin(index), m = shape.layout_.Origin(within);
        for (int ty = 0; ty < layout_.TileHeight; ++ty)
            for (int tx = 0; tx < layout_.TileWidth; ++tx) {
                const Colour c = bitmap_.Pixel(o.X + tx, o.Y + ty);
                if (layout_.Masked && c == platform::kMaskColour) continue;
                if ((shape.bitmap_.Pixel(m.X + tx, m.Y + ty) != platform::kMaskColour) != inside) continue;
                img.SetPixel(x + tx, y + ty, c);
            }
    }
    // The w x h tile whose top-left pixel in the sheet is `o`, for a sheet not cut as an even grid.
    void DrawAt(Bitmap& img, int x, int y, screens::sheets::TileOrigin o, int w, int h) const {
        for (int ty = 0; ty < h; ++ty)
            for (int tx = 0; tx < w; ++tx) {
                const Colour c = bitmap_.Pixel(o.X + tx, o.Y + ty);
                if (layout_.Masked && c == platform::kMaskColour) continue;
                img.SetPixel(x + tx, y + ty, c);
            }
    }

  private:
    screens::sheets::GridSheet layout_;
    Bitmap bitmap_;
};

// The region whose textures the first scenario on map `number` loads; 1 for a map no scenario names.
int RegionOfMap(int number) {
    DefineBuiltInScenarios();
    for (const ScenarioRecord& r : ScenarioTable)
        if (r.MapNumber == number && r.Region >= 1 && r.Region <= screens::sheets::kRegions) return r.Region;
    return 1;
}

// The cells as the battle's tactical view draws them: the sea tiles in their 3 x 3 pattern, the
// land and shore pictures of the map's climate, the port symbols.
void DrawTiles(Bitmap& img, const MapSource& s, const std::vector<uint8_t>& codes,
               const std::filesystem::path& bmp) {
    namespace sh = screens::sheets;
    const Sheet sea(bmp, sh::kBackgroundSheet), symbols(bmp, sh::kSymbolSheet);
    // The land of every climate and its layers, drawn as the battle map draws each land cell: in the
    // climate of its place on the sea (the sea's one climate when it has no bounds).
    std::vector<Sheet> land, layers;
    for (int c = 0; c < sh::kLandClimates; ++c) {
        const auto climate = static_cast<sh::LandClimate>(c);
        land.emplace_back(bmp, sh::LandSheetOf(climate));
        for (int l = 0; l < sh::kLandLayers; ++l)
            layers.emplace_back(bmp, sh::LandLayerSheetOf(climate, static_cast<sh::LandLayer>(l)));
    }
    const screens::SeaBounds bounds{s.landFile, s.bounds.west, s.bounds.south, s.bounds.east, s.bounds.north};
    const sh::LandClimate one = screens::LandClimateOfSea(s.landFile, RegionOfMap(s.landFile));
    auto on_map = [&s](int& x, int& y) {
        x = std::clamp(x, 1, s.width);
        y = std::clamp(y, 1, s.height);
    };
    auto climate_at = [&](int x, int y) {
        on_map(x, y);
        return s.hasBounds ? screens::ClimateOfCell(bounds, s.width, s.height, x, y) : one;
    };
    auto kind_at = [&](int x, int y) {
        on_map(x, y);
        const uint8_t code = codes[static_cast<size_t>(y - 1) * s.width + (x - 1)];
        if (code < kFirstInteriorCode) return screens::LandKind::Water;
        return code <= kLastInteriorCode ? static_cast<screens::LandKind>(code - kFirstInteriorCode)
                                         : screens::LandKind::Shore;
    };
    constexpr int cell = sh::kCellSize;
    for (int y = 1; y <= s.height; ++y)
        for (int x = 1; x <= s.width; ++x) {
            const int px = (x - 1) * cell, py = (y - 1) * cell;
            sea.Draw(img, px, py, 11 + 3 * ((y + 2) % 3) + (x + 2) % 3);
            const uint8_t code = codes[static_cast<size_t>(y - 1) * s.width + (x - 1)];
            if (code < kFirstInteriorCode) continue;
            const screens::LandLook look =
                screens::LandLookOf(x, y, code - kFirstInteriorCode, kind_at, climate_at);
            for (int i = 0; i < look.Count; ++i) {
                const screens::LandPicture& p = look.Pictures[static_cast<size_t>(i)];
                const auto c = static_cast<size_t>(p.Climate);
                const Sheet& sheet =
                    p.IsLayer ? layers[c * sh::kLandLayers + static_cast<size_t>(p.Layer)] : land[c];
                if (p.Within >= 0)
                    sheet.DrawWithin(img, px, py, p.Index, layers[c * sh::kLandLayers], p.Within, p.Inside);
                else
                    sheet.Draw(img, px, py, p.Index);
            }
        }
    for (const auto& p : s.ports)  // symbols 0..3: player major, computer major, player, computer port
        symbols.Draw(img, (p.x - 1) * cell, (p.y - 1) * cell, p.kind - 1);
    // The objects with the textures of the first scenario on this map, joined to the land as the
    // battle map joins them.
    // (The sheet is cut in pairs of tiles, one row per region.)
    const Sheet textures(bmp, sh::GridSheet{sh::kTextureFile, 84, 42, sh::kTexturePairs, sh::kRegions, true});
    const int region = RegionOfMap(s.landFile);
    auto landAt = [&s](int x, int y) {
        return x >= 1 && y >= 1 && x <= s.width && y <= s.height && s.LandAt(x, y);
    };
    for (const auto& o : s.objects) {
        unsigned beside = 0;
        if (landAt(o.x, o.y - 1)) beside |= screens::kLandNorth;
        if (landAt(o.x + 1, o.y)) beside |= screens::kLandEast;
        if (landAt(o.x, o.y + 1)) beside |= screens::kLandSouth;
        if (landAt(o.x - 1, o.y)) beside |= screens::kLandWest;
        textures.DrawAt(img, (o.x - 1) * cell, (o.y - 1) * cell,
                        sh::TextureOrigin(region, screens::ObjectPicture(o.code, beside)), cell, cell);
    }
    DrawOverlays(img, s, cell, true);
}

Bitmap Shrink(const Bitmap& img, int factor) {
    if (factor <= 1) return img;
    Bitmap out(img.Width() / factor, img.Height() / factor);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            unsigned sum[3] = {0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const Colour c = img.Pixel(x * factor + dx, y * factor + dy);
                    for (int k = 0; k < 3; ++k)
                        sum[k] += (c >> (8 * k)) & 0xFF;
                }
            const unsigned n = static_cast<unsigned>(factor * factor);
            out.SetPixel(x, y,
                         RGB(static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                             static_cast<uint8_t>(sum[2] / n)));
        }
    return out;
}

}  // namespace

void WriteMapPng(const MapSource& s, const std::filesystem::path& file, const std::filesystem::path& tiles) {
    const auto codes = LandCodes(s);
    const int cell = tiles.empty() ? 6 : screens::sheets::kCellSize;
    Bitmap img(s.width * cell, s.height * cell);
    if (tiles.empty())
        DrawFlat(img, s, codes, cell);
    else
        DrawTiles(img, s, codes, tiles);
    const int longest = std::max(img.Width(), img.Height());
    try {
        platform::SavePng(Shrink(img, (longest + kLargestReviewSide - 1) / kLargestReviewSide),
                          file.string());
    } catch (const std::exception& e) {
        throw MapSourceError(e.what());
    }
}
