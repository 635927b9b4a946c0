// The art and sound generator: draws every picture and synthesises every sound the game uses and
// writes them into the game folder (BMP/, BMP/MENI/, BMP/1/, EFF/), plus a contact sheet per sheet
// for people to look at. The same build always writes the same files.
//
// Usage: artgen GAME_DIR CONTACT_DIR
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "contact_png.h"
#include "platform/Bitmap.h"
#include "platform/Jpeg.h"
#include "preview.h"
#include "screen_pictures.h"
#include "sheets.h"
#include "sounds.h"
#include "state/unit_types.h"

namespace {

namespace fs = std::filesystem;

platform::Bitmap ToBitmap(const artgen::Image& img) {
    platform::Bitmap bmp(img.w, img.h);
    std::copy(img.px.begin(), img.px.end(), bmp.Data());
    return bmp;
}

// The starting forces the scenario pictures show; the build does not go on without them.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsJpeg(const std::string& path) {
    const std::string ext = fs::path(path).extension().string();
    return ext == ".JPG" || ext == ".jpg";
}

void Save(const artgen::Image& img, const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    if (IsJpeg(path)) {
        platform::JpegImage jpeg;
        jpeg.Assign(ToBitmap(img));
        jpeg.SaveToFile(path, 90);
    } else {
        ToBitmap(img).SaveToFile(path);
    }
}

// Small copies of the screen pictures side by side, for looking at them all at once.
artgen::Image Thumbnails(const std::vector<artgen::ScreenPicture>& pictures, const std::string& prefix) {
    constexpr int kW = 190, kH = 135, kColumns = 8;
    int count = 0;
    for (const auto& p : pictures)
        count += p.path.rfind(prefix, 0) == 0;
    artgen::Image sheet(kColumns * (kW + 4), ((count + kColumns - 1) / kColumns) * (kH + 4), 0x202020);
    int i = 0;
    for (const auto& p : pictures) {
        if (p.path.rfind(prefix, 0) != 0) continue;
        artgen::Image thumb(kW, kH, 0x202020);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x)
                thumb.Set(x, y, p.image.Get(x * p.image.w / kW, y * p.image.h / kH));
        }
        sheet.Blit(thumb, (i % kColumns) * (kW + 4), (i / kColumns) * (kH + 4));
        ++i;
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GAME_DIR CONTACT_DIR\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1], contact = argv[2];
    try {
        InitUnitTypes();
        fs::create_directories(game + "/EFF");
        fs::create_directories(contact);
        artgen::WriteSounds(game + "/EFF");
        for (const artgen::NamedImage& s : artgen::BuildSheets()) {
            Save(s.image, game + "/BMP/" + s.file);
            if (s.contact_scale > 0) {
                artgen::WritePng(contact + "/" + fs::path(s.file).stem().string() + ".png",
                                 artgen::Enlarge(s.image, s.contact_scale));
            }
        }
        const std::vector<artgen::ScreenPicture> pictures =
            artgen::PaintScreenPictures(4, artgen::ParseForces(ReadText(ARTGEN_FORCES_FILE)));
        for (const artgen::ScreenPicture& p : pictures)
            Save(p.image, game + "/" + p.path);
        // One sample per climate, named after its land sheet (sample_map.png the temperate one).
        for (int c = 0; c < screens::sheets::kLandClimates; ++c) {
            const auto climate = static_cast<screens::sheets::LandClimate>(c);
            std::string name = fs::path(screens::sheets::LandSheetOf(climate).File).stem().string();
            name = c == 0 ? "sample_map" : "sample_map" + name.substr(6);
            for (char& ch : name)
                ch = char(std::tolower(static_cast<unsigned char>(ch)));
            artgen::WritePng(contact + "/" + name + ".png", artgen::SampleMap(climate));
        }
        artgen::WritePng(contact + "/units.png", artgen::Enlarge(artgen::UnitGallery(), 2));
        artgen::WritePng(contact + "/screens.png", Thumbnails(pictures, "BMP/MENI/"));
        artgen::WritePng(contact + "/scenarios.png", Thumbnails(pictures, "BMP/1/"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
