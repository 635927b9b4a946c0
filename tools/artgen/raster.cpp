/*
 * Holds the pixel work the painters share: colour conversion, copying, repeatable noise, two
 * geometry tests and a 3 x 5 pixel font. The noise is built in steps, with Hash giving a value per
 * lattice point, ValueNoise blending four of them and Fbm adding up octaves. None of it uses a
 * random generator or stored state, so equal arguments give equal pictures.
 */
#include "raster.h"

namespace artgen {

Colour ToColour(Rgb c) {
    // Rounds before clamping, so 254.6 becomes 255 and values outside the range saturate instead
    // of spilling into the next channel.
    auto ch = [](double v) { return Colour(std::clamp(int(std::lround(v)), 0, 255)); };
    Colour out = ch(c.r) | (ch(c.g) << 8) | (ch(c.b) << 16);
    if (out == kKey) out = 0xFE00FF;  // a drawn pixel never turns transparent by chance
    return out;
}

Rgb FromColour(Colour c) {
    // Red sits in the lowest byte, matching ToColour; bits above the third byte are dropped.
    return {double(c & 0xFF), double((c >> 8) & 0xFF), double((c >> 16) & 0xFF)};
}

void Image::Fill(int x, int y, int width, int height, Colour c) {
    // Clips here because the pixels are written directly. A rectangle wholly outside, or one with
    // no size, leaves the loops empty.
    for (int j = std::max(0, y); j < std::min(h, y + height); ++j) {
        for (int i = std::max(0, x); i < std::min(w, x + width); ++i)
            px[size_t(j) * w + i] = c;
    }
}

void Image::Blit(const Image& src, int x, int y, bool skip_key) {
    for (int j = 0; j < src.h; ++j) {
        for (int i = 0; i < src.w; ++i) {
            const Colour c = src.px[size_t(j) * src.w + i];
            // With skip_key the key pixels of the source let the picture below show through;
            // without it they are copied like other colours.
            if (skip_key && c == kKey) continue;
            Set(x + i, y + j, c);
        }
    }
}

Image Image::Crop(int x, int y, int width, int height) const {
    Image out(width, height);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i)
            out.px[size_t(j) * width + i] = Get(x + i, y + j);
    }
    return out;
}

double Hash(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates and overflowing products
    // give the same bits everywhere. The shifts and multiplications then spread them, so that
    // neighbouring points look unrelated.
    std::uint32_t h = seed * 0x9E3779B1u ^ std::uint32_t(x) * 0x85EBCA77u ^ std::uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Divides by 2^32, so the result lies from 0 up to but not including 1.
    return h / 4294967296.0;
}

double ValueNoise(double x, double y, std::uint32_t seed, int period) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const double tx = x - fx, ty = y - fy;
    // The remainder of a negative number is negative in C++, hence the second step: with period 4,
    // -1 becomes 3. This makes the noise tile, and period must be above zero.
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    auto at = [&](int i, int j) { return Hash(wrap(i), wrap(j), seed); };
    // Smoothing the fractions makes the slope zero at lattice points, so no creases show along the
    // cell borders.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
    const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

double Fbm(double x, double y, std::uint32_t seed, int octaves, int period) {
    double sum = 0.0, amp = 0.5, norm = 0.0;
    for (int o = 0; o < octaves; ++o) {
        // Every octave gets a seed of its own, or the finer layers would repeat the pattern of the
        // coarse one.
        sum += amp * ValueNoise(x, y, seed + o * 101u, period);
        norm += amp;
        amp *= 0.5;
        x *= 2.0;
        y *= 2.0;
        // Grows with the coordinates, so all octaves repeat over the same distance and the sum
        // still tiles.
        period *= 2;
    }
    // Brings the sum back to the range of a single octave; three octaves weigh 0.5 + 0.25 + 0.125
    // = 0.875. At least one octave is needed, or this divides zero by zero.
    return sum / norm;
}

double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    // A segment of no length counts as its start point. For (0, 0) to (10, 0) and the point (13,
    // 4), t is 1.3, clamped to 1, and the distance is 5.
    double t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double px = ax + t * dx - x, py = ay + t * dy - y;
    return std::sqrt(px * px + py * py);
}

bool InPolygon(double x, double y, const std::vector<std::pair<double, double>>& pts) {
    bool in = false;
    // Starting j at the last corner closes the outline. With no points the loop does not run and
    // the answer is false.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const auto [xi, yi] = pts[i];
        const auto [xj, yj] = pts[j];
        // Counts the edges crossed to the right of the point; an odd number means inside. Level
        // edges fail the first test, so the division never meets a zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

namespace {
// Rows of three bits, top row first.
const char* Glyph(char ch) {
    // A glyph is 15 characters, five rows of three. Lower case letters, spaces and other signs
    // without a case come out blank but still take up their width.
    switch (ch) {
        case 'A':
            return "010101111101101";
        case 'B':
            return "110101110101110";
        case 'C':
            return "011100100100011";
        case 'D':
            return "110101101101110";
        case 'E':
            return "111100110100111";
        case 'F':
            return "111100110100100";
        case 'G':
            return "011100101101011";
        case 'H':
            return "101101111101101";
        case 'I':
            return "111010010010111";
        case 'J':
            return "001001001101010";
        case 'K':
            return "101101110101101";
        case 'L':
            return "100100100100111";
        case 'M':
            return "101111111101101";
        case 'N':
            return "110101101101101";
        case 'O':
            return "010101101101010";
        case 'P':
            return "110101110100100";
        case 'Q':
            return "010101101110011";
        case 'R':
            return "110101110101101";
        case 'S':
            return "011100010001110";
        case 'T':
            return "111010010010010";
        case 'U':
            return "101101101101111";
        case 'V':
            return "101101101101010";
        case 'W':
            return "101101111111101";
        case 'X':
            return "101101010101101";
        case 'Y':
            return "101101010010010";
        case 'Z':
            return "111001010100111";
        case '0':
            return "111101101101111";
        case '1':
            return "010110010010111";
        case '2':
            return "110001010100111";
        case '3':
            return "110001010001110";
        case '4':
            return "101101111001001";
        case '5':
            return "111100110001110";
        case '6':
            return "011100111101111";
        case '7':
            return "111001010010010";
        case '8':
            return "111101111101111";
        case '9':
            return "111101111001110";
        case '?':
            return "110001010000010";
        case '-':
            return "000000111000000";
        default:
            return "000000000000000";
    }
}
}  // namespace

void DrawTinyText(Image& img, int x, int y, const std::string& text, Colour c) {
    for (char ch : text) {
        const char* g = Glyph(ch);
        for (int j = 0; j < 5; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Only set bits are drawn, so the background stays visible between the strokes.
                if (g[j * 3 + i] == '1') img.Set(x + i, y + j, c);
            }
        }
        x += 4;
    }
}

int TinyTextWidth(const std::string& text) {
    // Three pixels per letter and one between, without a gap after the last: two letters give 7.
    return text.empty() ? 0 : int(text.size()) * 4 - 1;
}

// Repeats pixels without blending, so key pixels stay exact and edges stay sharp.
Image Enlarge(const Image& img, int scale) {
    Image out(img.w * scale, img.h * scale);
    for (int y = 0; y < out.h; ++y) {
        for (int x = 0; x < out.w; ++x)
            out.px[size_t(y) * out.w + x] = img.px[size_t(y / scale) * img.w + x / scale];
    }
    return out;
}

}  // namespace artgen
