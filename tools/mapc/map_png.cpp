#include <png.h>

#include <array>
#include <cstdio>
#include <memory>

#include "map_source.h"
#include "state/shore_catalogue.h"

namespace {

using Rgb = std::array<uint8_t, 3>;

constexpr Rgb kSea{40, 70, 160};
constexpr Rgb kShore{214, 196, 120};
constexpr Rgb kInterior[5] = {{90, 160, 70}, {70, 140, 55}, {55, 120, 45}, {120, 110, 70}, {150, 140, 130}};
constexpr Rgb kPlayerPort{20, 20, 110};
constexpr Rgb kComputerPort{200, 20, 20};
constexpr Rgb kYellow{250, 230, 40};
constexpr Rgb kObject{240, 240, 240};
constexpr Rgb kTacticalZone{255, 255, 255};
constexpr Rgb kPortZone{255, 150, 30};
constexpr Rgb kEdgeZone{230, 60, 230};

class Image {
  public:
    Image(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 3, 0) {}
    void Set(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        std::copy(c.begin(), c.end(), px_.begin() + (static_cast<size_t>(y) * w_ + x) * 3);
    }
    void Fill(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                Set(x, y, c);
    }
    void Frame(int x0, int y0, int x1, int y1, Rgb c) {
        for (int x = x0; x < x1; ++x)
            Set(x, y0, c), Set(x, y1 - 1, c);
        for (int y = y0; y < y1; ++y)
            Set(x0, y, c), Set(x1 - 1, y, c);
    }
    void Write(const std::filesystem::path& file) const {
        std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.string().c_str(), "wb"), &std::fclose);
        if (!f) throw MapSourceError(file.string() + ": cannot write the picture");
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            throw MapSourceError(file.string() + ": writing the picture failed");
        }
        png_init_io(png, f.get());
        png_set_IHDR(png, info, w_, h_, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < h_; ++y)
            png_write_row(png, const_cast<png_bytep>(px_.data() + static_cast<size_t>(y) * w_ * 3));
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
    }

  private:
    int w_, h_;
    std::vector<uint8_t> px_;
};

}  // namespace

void WriteMapPng(const MapSource& s, const std::filesystem::path& file, int cell) {
    Image img(s.width * cell, s.height * cell);
    const auto codes = ChooseLandCodes(s.width, s.height, s.land);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const uint8_t code = codes[static_cast<size_t>(y) * s.width + x];
            Rgb c = kSea;
            if (code >= kFirstInteriorCode && code <= kLastInteriorCode)
                c = kInterior[code - kFirstInteriorCode];
            if (code >= kFirstShoreCode) c = kShore;
            img.Fill(x * cell, y * cell, (x + 1) * cell, (y + 1) * cell, c);
            if (code >= kFirstShoreCode) {
                // The land side of a shore piece: a green inner square and a bar towards each land edge.
                const uint8_t m = ShoreMaskForCode(code);
                const int a = cell / 3, b = cell - cell / 3;
                img.Fill(x * cell + a, y * cell + a, x * cell + b, y * cell + b, kInterior[0]);
                if (m & kShoreNorth)
                    img.Fill(x * cell + a, y * cell, x * cell + b, y * cell + a, kInterior[0]);
                if (m & kShoreSouth)
                    img.Fill(x * cell + a, y * cell + b, x * cell + b, (y + 1) * cell, kInterior[0]);
                if (m & kShoreWest)
                    img.Fill(x * cell, y * cell + a, x * cell + a, y * cell + b, kInterior[0]);
                if (m & kShoreEast)
                    img.Fill(x * cell + b, y * cell + a, (x + 1) * cell, y * cell + b, kInterior[0]);
            }
        }
    for (const auto& z : s.zones) {
        const int size = z.edge ? 6 : z.size;
        const Rgb c = z.edge ? kEdgeZone : (z.size == 6 ? kPortZone : kTacticalZone);
        img.Frame((z.x - 1) * cell, (z.y - 1) * cell, (z.x - 1 + size) * cell, (z.y - 1 + size) * cell, c);
    }
    for (const auto& o : s.objects)
        img.Fill((o.x - 1) * cell + cell / 3, (o.y - 1) * cell + cell / 3, o.x * cell - cell / 3,
                 o.y * cell - cell / 3, kObject);
    for (const auto& p : s.ports) {
        const bool player = p.kind == 1 || p.kind == 3;
        img.Fill((p.x - 1) * cell, (p.y - 1) * cell, p.x * cell, p.y * cell, kYellow);
        img.Fill((p.x - 1) * cell + 1, (p.y - 1) * cell + 1, p.x * cell - 1, p.y * cell - 1,
                 player ? kPlayerPort : kComputerPort);
        if (p.kind <= 2)  // a major port gets a yellow dot
            img.Fill((p.x - 1) * cell + cell / 3, (p.y - 1) * cell + cell / 3, p.x * cell - cell / 3,
                     p.y * cell - cell / 3, kYellow);
    }
    img.Write(file);
}
