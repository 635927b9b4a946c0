// Text through SDL2_ttf with the faces fontconfig finds: the game asks for Arial, Times New
// Roman and Courier New and gets the metric-compatible Liberation Sans, Serif and Mono.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "common/whole_file.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "platform/Screen.h"
#include "platform/TextRender.h"

// The system font library keeps its configuration cache until the process ends; the leak
// checker of the sanitizer builds is told so here, where the library is used.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the leak checker looks for.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace platform {

namespace {

// The cast matters for bytes above 0x7F: a negative char is outside what std::tolower accepts.
std::string Lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The family we ask fontconfig for, by the name a screen gives.
std::string FamilyFor(const std::string& name) {
    std::string n = Lower(name);
    if (n.find("courier") != std::string::npos || n.find("curier") != std::string::npos ||
        n.find("mono") != std::string::npos || n == "fixedsys" || n == "terminal")
        return "Liberation Mono";
    // "sans" is ruled out because a name like "MS Sans Serif" also contains "serif"; it falls
    // through to Liberation Sans.
    if (n.find("times") != std::string::npos ||
        (n.find("serif") != std::string::npos && n.find("sans") == std::string::npos))
        return "Liberation Serif";
    return "Liberation Sans";
}

struct FaceKey {
    std::string family;
    bool bold, italic;
    bool operator<(const FaceKey& o) const {
        return std::tie(family, bold, italic) < std::tie(o.family, o.bold, o.italic);
    }
};

// What fontconfig really found, which may differ from what was asked: OpenFont has SDL_ttf imitate
// the bold or italic that the file lacks. An empty file means no match.
struct FoundFace {
    std::string file;
    bool isBold = false;
    bool isItalic = false;
};

// Asks fontconfig once for each family and style and keeps the answer, a failed one included,
// until the process ends.
FoundFace Lookup(const std::string& family, bool bold, bool italic) {
    static std::map<FaceKey, FoundFace> cache;
    FaceKey key{family, bold, italic};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    FoundFace found;
    if (FcInit()) {
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
        // fontconfig requires both substitutions before FcFontMatch: the first applies the user's
        // configuration, the second fills in values still unset.
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pat, &result);
        if (match) {
            // The string belongs to match, so it is copied into found.file before the pattern is
            // destroyed.
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                found.file = reinterpret_cast<const char*>(file);
            int weight = 0, slant = 0;
            if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch)
                found.isBold = weight >= FC_WEIGHT_DEMIBOLD;
            if (FcPatternGetInteger(match, FC_SLANT, 0, &slant) == FcResultMatch)
                found.isItalic = slant != FC_SLANT_ROMAN;
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    cache[key] = found;
    return found;
}

// Style is part of the key because SDL_ttf keeps it on the opened font: sharing one between plain
// and underlined text would change both.
struct OpenKey {
    std::string file;
    int size;
    int style;
    bool operator<(const OpenKey& o) const {
        return std::tie(file, size, style) < std::tie(o.file, o.size, o.style);
    }
};

// The open fonts sit in a static map that is destroyed at exit. If SDL_ttf has been shut down by
// then, closing a font would touch a library that is gone, so it is left alone.
struct FontCloser {
    void operator()(TTF_Font* f) const {
        if (TTF_WasInit()) TTF_CloseFont(f);
    }
};

// The font files are read once, whole, and every size of a face is opened from those bytes: the face's
// glyphs then load from memory, not through a seek and a read of the file each.
struct OpenFonts {
    std::map<std::string, std::string> files;  // declared first, so it outlives the fonts opened from it
    std::map<OpenKey, std::unique_ptr<TTF_Font, FontCloser>> fonts;
};

// Far more than any font file the game asks for (a few hundred kilobytes each).
constexpr std::size_t kLongestFontFile = std::size_t(64) << 20;

TTF_Font* OpenFromBytes(OpenFonts& open, const std::string& file, int size) {
    auto it = open.files.find(file);
    if (it == open.files.end()) {
        std::string bytes;
        try {
            bytes = files::ReadWholeFile(file, kLongestFontFile);
        } catch (const files::WholeFileError& e) {
            throw PlatformError(std::string("cannot open the font ") + e.what());
        }
        it = open.files.emplace(file, std::move(bytes)).first;
    }
    const std::string& bytes = it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) throw PlatformError("cannot open the font " + file + ": " + SDL_GetError());
    return TTF_OpenFontRW(rw, 1, size);
}

TTF_Font* OpenFont(const Font& font) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw PlatformError(std::string("cannot start the font engine: ") + TTF_GetError());
    FoundFace face = Lookup(FamilyFor(font.Name), font.Bold, font.Italic);
    if (face.file.empty()) throw PlatformError("no font file serves the face " + font.Name);
    int style = TTF_STYLE_NORMAL;
    if (font.Bold && !face.isBold) style |= TTF_STYLE_BOLD;
    if (font.Italic && !face.isItalic) style |= TTF_STYLE_ITALIC;
    if (font.Underline) style |= TTF_STYLE_UNDERLINE;
    int size = std::max(1, font.PixelSize());
    static OpenFonts open;
    OpenKey key{face.file, size, style};
    auto it = open.fonts.find(key);
    if (it != open.fonts.end()) return it->second.get();
    TTF_Font* f = OpenFromBytes(open, face.file, size);
    if (!f) throw PlatformError("cannot open the font " + face.file + ": " + TTF_GetError());
    TTF_SetFontStyle(f, style);
    TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
    open.fonts.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(f));
    return f;
}

// Bytes below 0x80 mean the same in CP1250 and UTF-8, so such text needs no conversion.
bool IsAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Converts text piece by piece through a 256-byte buffer and puts bad in place of what cannot be
// converted. If iconv does not know the pair of encodings, the text comes back unchanged.
std::string Convert(const char* to, const char* from, const std::string& text, const std::string& bad) {
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) return text;  // NOLINT(performance-no-int-to-ptr): iconv's own failure value
    std::string out;
    char buf[256];
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
        char* o = buf;
        std::size_t oLeft = sizeof buf;
        std::size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buf, std::size_t(o - buf));
        if (r == std::size_t(-1)) {
            // The buffer is full, which is no fault in the text: what it held is already in out,
            // and the loop goes on from where iconv stopped.
            if (errno == E2BIG) continue;
            // A byte the code page leaves undefined, or a broken UTF-8 sequence: mark it, go on.
            out += bad;
            if (errno == EILSEQ || errno == EINVAL) {
                ++in;
                --inLeft;
                // The rest of a UTF-8 character is skipped with its first byte, so it leaves one
                // mark and not one per byte: the three bytes E4 B8 AD give a single "?" in CP1250.
                if (std::string(from) == "UTF-8")
                    while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
                        ++in;
                        --inLeft;
                    }
            }
            // Puts the converter back in its initial state before it goes on after the bad input.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

// A Height other than 0 wins over Size, and its sign is ignored. Otherwise 12 points give 16
// pixels, and 10 points give 13.33, rounded to 13.
int Font::PixelSize() const {
    if (Height != 0) return std::abs(Height);
    // Points to pixels the way the desktop did: size * pixels per inch / 72, rounded.
    return int(std::lround(Size * double(Screen::PixelsPerInch) / 72.0));
}

std::string Cp1250ToUtf8(const std::string& text) {
    if (IsAscii(text)) return text;
    // The mark is the UTF-8 form of U+FFFD, the replacement character.
    return Convert("UTF-8", "CP1250", text, "\xEF\xBF\xBD");
}

std::string Utf8ToCp1250(const std::string& text) {
    if (IsAscii(text)) return text;
    return Convert("CP1250", "UTF-8", text, "?");
}

// Empty when fontconfig finds no file; unlike OpenFont, this does not throw.
std::string FontFileFor(const std::string& name, bool bold, bool italic) {
    return Lookup(FamilyFor(name), bold, italic).file;
}

// Labels are measured in every frame (where their caption reaches, how to align it): widths are kept.
int MeasureTextWidth(const Font& font, const std::string& text) {
    if (text.empty()) return 0;
    struct Key {
        std::string name, text;
        int size, styles;
        // The numbers are compared first, which settles many comparisons without touching the
        // strings.
        bool operator<(const Key& o) const {
            return std::tie(size, styles, text, name) < std::tie(o.size, o.styles, o.text, o.name);
        }
    };
    static std::map<Key, int> widths;
    // The styles are packed into bits, bold 1, italic 2 and underline 4, so bold with underline is
    // 5. The shifts bind tighter than the | between them.
    Key key{font.Name, text, font.PixelSize(), font.Bold | font.Italic << 1 | font.Underline << 2};
    if (auto it = widths.find(key); it != widths.end()) return it->second;
    int w = 0, h = 0;
    // A failed measurement counts as width 0 and is kept like any other. If OpenFont throws,
    // nothing is stored.
    if (TTF_SizeUTF8(OpenFont(font), Cp1250ToUtf8(text).c_str(), &w, &h) != 0) w = 0;
    // The whole cache is dropped at 4096 entries, which bounds its memory when texts keep
    // changing; labels still in use are measured again.
    if (widths.size() >= 4096) widths.clear();
    widths.emplace(std::move(key), w);
    return w;
}

int MeasureTextHeight(const Font& font) {
    return TTF_FontHeight(OpenFont(font));
}

std::string VisibleText(const Font& font, const std::string& text, int width) {
    if (width <= 0) return {};
    // No character that shows is narrower than a pixel, so no more than `width` of them can fit.
    std::size_t fits = 0, over = std::min(text.size(), std::size_t(width)) + 1;
    if (MeasureTextWidth(font, text.substr(0, over - 1)) <= width) return text.substr(0, over - 1);
    while (over - fits > 1) {
        const std::size_t mid = fits + (over - fits) / 2;
        if (MeasureTextWidth(font, text.substr(0, mid)) <= width)
            fits = mid;
        else
            over = mid;
    }
    return text.substr(0, fits);
}

namespace detail {

namespace {

// Labels and buttons are painted in every frame; their texts are rendered once and kept.
struct MaskKey {
    std::string name, text;
    int size;
    int styles;
    bool operator<(const MaskKey& o) const {
        return std::tie(size, styles, text, name) < std::tie(o.size, o.styles, o.text, o.name);
    }
};

TextMask RenderUncached(const Font& font, const std::string& text);

}  // namespace

// Returns a reference into the cache. It survives the insertion of other entries, but a later call
// with a new text may clear the cache, so a caller must not hold it across calls.
const TextMask& RenderText(const Font& font, const std::string& text) {
    static std::map<MaskKey, TextMask> cache;
    MaskKey key{font.Name, text, font.PixelSize(), font.Bold | font.Italic << 1 | font.Underline << 2};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Rendered before the cache is cleared or added to, so an exception from OpenFont leaves the
    // cache as it was.
    TextMask mask = RenderUncached(font, text);
    if (cache.size() >= 2048) cache.clear();
    return cache.emplace(std::move(key), std::move(mask)).first->second;
}

namespace {

// Makes a mask with one coverage byte per pixel, without colour. Empty text, or text SDL cannot
// render, gives width 0 with the font's height.
TextMask RenderUncached(const Font& font, const std::string& text) {
    TextMask mask;
    TTF_Font* f = OpenFont(font);
    mask.Height = TTF_FontHeight(f);
    if (text.empty()) return mask;
    SDL_Color white{255, 255, 255, 255};
    // Blended rendering puts the smoothed edge of the glyphs in the alpha channel, so the colour
    // given here does not reach the mask.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, Cp1250ToUtf8(text).c_str(), white);
    if (!s) return mask;
    // In this format alpha is the top byte, which the shift by 24 below relies on: 0x80FFFFFF
    // gives a coverage of 128.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!conv) return mask;
    mask.Width = conv->w;
    mask.Height = conv->h;
    mask.Coverage.resize(std::size_t(conv->w) * conv->h);
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y) {
        // Rows are stepped by pitch, in bytes, as SDL may pad them beyond w * 4; the mask itself
        // has no padding.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(conv->pixels) + std::size_t(y) * conv->pitch);
        for (int x = 0; x < conv->w; ++x)
            mask.Coverage[std::size_t(y) * conv->w + x] = std::uint8_t(row[x] >> 24);
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return mask;
}

}  // namespace
}  // namespace detail
}  // namespace platform
