#include "screen_pictures.h"

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "glass_plates.h"
#include "icons.h"
#include "pictures.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "scenario_scenes.h"
#include "scenes.h"
#include "screen_grounds.h"
#include "screens/map/sheet_layout.h"
#include "screens/nation_pictures.h"
#include "screens/screen_picture_names.h"
#include "screens/tutorial_texts.h"
#include "text_plates.h"

namespace artgen {

namespace {

// The fleet a nation's pictures show, in the waters it fought in; never a carrier of the Third Reich.
Scene NationFleet(int nation, std::uint32_t seed, Hour hour, int aircraft) {
    Scene s;
    s.seed = seed;
    s.hour = hour;
    s.aircraft = aircraft;
    s.aircraft_nation = nation;
    using K = ShipKind;
    const int n = nation ? nation : 1;
    switch (nation) {
        case 1:
            s.theatre = Theatre::Tropical;
            s.ships = {{K::Carrier, n, 0}, {K::Battleship, n, 1}, {K::Cruiser, n, 0}, {K::Destroyer, n, 1}};
            break;
        case 2:
            s.theatre = Theatre::Fjord;
            s.ships = {{K::Battleship, n, 0}, {K::Cruiser, n, 0}, {K::Destroyer, n, 2}, {K::Submarine, n, 0}};
            break;
        case 3:
            s.theatre = Theatre::WhiteCliffs;
            s.ships = {{K::Battleship, n, 0}, {K::Carrier, n, 0}, {K::Cruiser, n, 1}, {K::Destroyer, n, 0}};
            break;
        case 4:
            s.theatre = Theatre::Japan;
            s.ships = {{K::Battleship, n, 0}, {K::Carrier, n, 0}, {K::Cruiser, n, 0}, {K::Destroyer, n, 1}};
            break;
        case 5:
            s.theatre = Theatre::Convoy;
            s.ships = {{K::Escort, n, 0},    {K::Merchant, n, 0}, {K::Merchant, n, 1},
                       {K::Destroyer, n, 2}, {K::Merchant, n, 2}, {K::Escort, n, 1}};
            break;
        case 6:
            s.theatre = Theatre::Tropical;
            s.ships = {{K::Cruiser, n, 0}, {K::Destroyer, n, 0}, {K::Destroyer, n, 2}};
            break;
        case 8:
            s.theatre = Theatre::Mediterranean;
            s.ships = {{K::Battleship, n, 0}, {K::Cruiser, n, 1}, {K::Destroyer, n, 0}};
            break;
        default:
            s.theatre = Theatre::OpenSea;
            s.ships = {{K::Battleship, 1, 0}, {K::Carrier, 3, 0},   {K::Cruiser, 4, 0},
                       {K::Destroyer, 2, 1},  {K::Submarine, 2, 0}, {K::Destroyer, 1, 2}};
            s.aircraft_nation = 0;
            break;
    }
    return s;
}

// A nation's picture lies behind the briefing, the forces, the purchase and the end screens, which
// write their texts and draw the nation's flag across its upper part: aircraft keep to the sky's
// edges there, and the picture carries no flag of its own to clash with theirs.
Image NationScene(int nation, std::uint32_t seed, Hour hour, int aircraft) {
    Scene s = NationFleet(nation, seed, hour, aircraft);
    s.keep_clear.push_back({250, 0, 800, 280});
    s.keep_clear.push_back({0, 0, 250, 170});  // the briefing's flag, badge, score and turn at the left
    return PaintScene(s);
}

// A scene that several pictures show, each with the plates of its own screen: painted once, by the
// first job that asks for it, under its seed.
Image PaintedOnce(std::uint32_t seed, const std::function<Image()>& paint) {
    static std::mutex mutex;
    static std::map<std::uint32_t, std::shared_future<Image>> painted;
    std::optional<std::promise<Image>> mine;
    std::shared_future<Image> scene;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        auto it = painted.find(seed);
        if (it == painted.end()) {
            mine.emplace();
            scene = mine->get_future().share();
            painted.emplace(seed, scene);
        } else {
            scene = it->second;
        }
    }
    if (mine) mine->set_value(paint());
    return scene.get();
}

// The nations' waters as the briefing, the forces screen, the hall of fame and the end of an aborted
// mission show them.
struct NationLook {
    int nation;
    const char* briefing;  // the briefing's picture in BMP/MENI/
    std::uint32_t seed;
    Hour hour;
    int aircraft;
};
constexpr NationLook kNationLooks[] = {
    {1, "GOTOVUSA.JPG", 31, Hour::Dawn, 2},  {2, "GOTOVSCHAR.JPG", 32, Hour::Storm, 0},
    {3, "GOTOVENG.JPG", 33, Hour::Day, 1},   {4, "GOTOVJAPAN.JPG", 34, Hour::Dusk, 3},
    {5, "GOTOVCAN.JPG", 35, Hour::Day, 0},   {6, "GOTOVaus.JPG", 36, Hour::Dawn, 2},
    {8, "GOTOVitaly.JPG", 38, Hour::Day, 1},
};

Image NationLookScene(const NationLook& l) {
    return PaintedOnce(l.seed, [l] { return NationScene(l.nation, l.seed, l.hour, l.aircraft); });
}

// The briefing's picture: the nation's scene with the plates its texts stand on.
Image BriefingPicture(const NationLook& l) {
    Image img = NationLookScene(l);
    PaintPlates(img, BriefingPlates(), l.seed * 7);
    return img;
}

Image WithGlass(Image img, const std::vector<Plate>& panes) {
    PaintGlass(img, panes);
    return img;
}

// Defeat: a ship going down by the stern, burning, in a storm.
Image DefeatScene() {
    return PaintedOnce(46, [] {
        Scene s;
        s.seed = 46;
        s.hour = Hour::Overcast;
        s.horizon = 0.42;
        s.theatre = Theatre::OpenSea;
        s.ships = {{ShipKind::Cruiser, 3, 0}, {ShipKind::Destroyer, 3, 1}};
        s.sinking = true;
        s.fire = true;
        s.keep_clear = {{40, 55, 140, 130}};  // the badge of the forces screen
        return PaintScene(s);
    });
}

Image Sized(Scene s, int w, int h, double darken) {
    s.width = w;
    s.height = h;
    s.darken = darken;
    return PaintScene(s);
}

// Text in a font of the platform, as a picture of where the letters are (key elsewhere).
Image TextShape(const std::string& text, const std::string& face, int pixels) {
    platform::Bitmap bmp(1, 1, platform::clBlack);
    platform::Font font;
    font.Name = face;
    font.Height = pixels;
    font.Bold = true;
    font.Color = platform::clWhite;
    bmp.SetSize(platform::MeasureTextWidth(font, text) + 2, platform::MeasureTextHeight(font) + 2);
    bmp.GetCanvas().Brush.Color = platform::clBlack;
    bmp.GetCanvas().FillRect(platform::Bounds(0, 0, bmp.Width(), bmp.Height()));
    bmp.GetCanvas().Font = font;
    bmp.GetCanvas().Brush.Style = platform::BrushStyle::Clear;
    bmp.GetCanvas().TextOut(1, 1, text);
    Image out(bmp.Width(), bmp.Height());
    for (int y = 0; y < bmp.Height(); ++y) {
        for (int x = 0; x < bmp.Width(); ++x) {
            if (platform::RedOf(bmp.Pixel(x, y)) >= 128) out.Set(x, y, Colour(0xFFFFFF));
        }
    }
    return out;
}

// Letters in a metal gradient with a dark rim, centred at (cx, y).
void PutTitle(Image& img, const Image& shape, int cx, int y, Rgb top, Rgb bottom, Rgb rim) {
    const int x0 = cx - shape.w / 2;
    for (int j = -2; j < shape.h + 2; ++j) {
        for (int i = -2; i < shape.w + 2; ++i) {
            if (shape.Get(i, j) == 0xFFFFFF) {
                img.Set(x0 + i, y + j, Mix(top, bottom, double(j) / shape.h));
                continue;
            }
            bool near = false;
            for (int d = -2; d <= 2 && !near; ++d) {
                for (int e = -2; e <= 2 && !near; ++e)
                    near = shape.Get(i + d, j + e) == 0xFFFFFF;
            }
            if (near) img.Set(x0 + i, y + j, rim);
        }
    }
}

Image Logo() {
    Image img(240, 110);
    PutTitle(img, TextShape("DRAVENHOLD", "Times New Roman", 29), 120, 6, Hex(0xF8E49A), Hex(0xB8862E),
             Hex(0x141A28));
    PutTitle(img, TextShape("WW2", "Arial", 58), 120, 40, Hex(0xF0F4F8), Hex(0x8A96A8), Hex(0x141A28));
    return img;
}

struct Job {
    std::string path;
    std::function<Image()> paint;
};

std::vector<Job> Jobs(const Forces& forces) {
    std::vector<Job> jobs;
    auto add = [&](std::string path, std::function<Image()> paint) {
        jobs.push_back({std::move(path), std::move(paint)});
    };
    const std::string m = "BMP/MENI/";
    // The start screen and the main menu draw the title block, the badge and the logo at the right,
    // the start screen its progress bar low in the middle: no ship, aircraft or moon there.
    const std::vector<Box> title_clear = {{680, 0, 1024, 380}, {0, 0, 120, 30}, {360, 630, 660, 700}};
    const std::vector<Box> menu_clear = {{680, 0, 1024, 380}, {0, 0, 185, 585}};
    add(m + "sareni1024.JPG", [=] {
        Scene s = NationFleet(0, 11, Hour::Night, 3);
        s.keep_clear = title_clear;
        Image img = Sized(s, 1024, 768, 0.0);
        PaintPlates(img, StartScreenPlates(), 61);
        return img;
    });
    add(m + "uvod1024.bmp", [=] {
        Scene s = NationFleet(3, 12, Hour::Dusk, 2);
        s.theatre = Theatre::Coast;
        s.keep_clear = menu_clear;  // the menu's buttons down the left, the title block at the right
        Image img = Sized(s, 1024, 768, 0.1);
        PaintPlates(img, MenuPlates(), 62);
        return img;
    });
    // The backdrop stands behind the screens of every game, whatever its sea: a fleet on the open sea,
    // no coast that would put palm trees beside a battle off Norway.
    add(m + "ram1024.jpg", [] {
        Scene s = NationFleet(1, 13, Hour::Dusk, 0);
        s.theatre = Theatre::OpenSea;
        return Sized(s, 1024, 768, 0.45);
    });
    add(m + "ZNAK.BMP", [] { return PaintEmblem(200, 145); });
    add(m + "LOGO.BMP", Logo);
    // Under the headquarters' buttons and ship list, and under the score mail's form, each with the
    // grounds of its own texts: a small rose below the headquarters' buttons, where neither the list
    // of two columns nor the score mail's buttons reach.
    auto hq_chart = [] {
        return PaintedOnce(21, [] { return PaintChart(800, 600, 21, 0.0, {{}, 0.875, 0.817, 0.043}); });
    };
    add(m + "HQ.BMP", [hq_chart] {
        Image img = hq_chart();
        PaintHeadquartersBoard(img, 67);
        return img;
    });
    add(screens::ScoreMailPicture, [hq_chart] {
        Image img = hq_chart();
        PaintScoreMailBoard(img, 67);
        return img;
    });
    add(m + "LEVEL.JPG", [] {
        Image img = PaintChart(800, 600, 22, 0.08);
        PaintLevelButtonPlates(img, 68);
        return img;
    });
    // The side selection's yellow heading, the yellow "no games" line where the list stands, and its
    // yellow buttons at the foot.
    add(m + "tirp.jpg", [] { return PaintChart(800, 600, 23, 0.03, {{{0, 172}, {552, 600}}}); });
    add(m + "KRATKITIRP.jpg", [] {
        Image img = PaintChart(790, 232, 24, 0.05);
        PaintPurchaseStripPlates(img, 64);
        return img;
    });
    add(m + "ssTECH.JPG", [] { return PaintBlueprint(800, 600, 25); });
    add(m + "backmain1024.BMP", [] { return PaintSteel(264, 768, 26); });
    add(m + "label1024.BMP", [] { return PaintSteel(266, 171, 27); });
    // The unit panels print the unit's class, name and rows of figures from their top left corner, the
    // own unit's in navy, the computer unit's in red.
    add(m + "maska.BMP", [] { return PaintOwnUnitPanel(205, 285, 28); });
    add(m + "maska2.BMP", [] { return PaintEnemyUnitPanel(205, 156, 29); });
    // The strip at the foot of the battle screen's button panel: the turn, the points and the cell
    // under the pointer stand on it in black, the points in red in a window of their own.
    add(m + "panel1024.BMP", [] { return PaintStatusStrip(200, 39, 30); });
    using screens::NationPictureScreen;
    for (const NationLook& l : kNationLooks) {
        add(m + l.briefing, [l] { return BriefingPicture(l); });
        const auto n = static_cast<std::uint8_t>(l.nation);
        add(screens::NationPicture(NationPictureScreen::Forces, n),
            [l] { return WithGlass(NationLookScene(l), ForcesPanes()); });
        add(screens::NationPicture(NationPictureScreen::HallOfFame, n),
            [l] { return WithGlass(NationLookScene(l), HallOfFamePanes()); });
        add(screens::NationPicture(NationPictureScreen::Aborted, n),
            [l] { return WithGlass(NationLookScene(l), AbortedPanes()); });
    }
    add(m + "GOTOVnos.jpg", [] { return NationScene(0, 39, Hour::Dusk, 4); });
    // The end of a mission won: the rank and the scores in yellow for the first and the fourth
    // nation, in navy for the others.
    // After the hall of fame the same scenes show with only the OK's pane.
    const struct {
        const char* won;
        int nation;
        std::uint32_t seed;
        Hour hour;
        int aircraft;
        bool yellow_lines;
    } victories[] = {{"POBusa.jpg", 1, 41, Hour::Day, 4, true},
                     {"POBnem.jpg", 2, 42, Hour::Day, 2, false},
                     {"POBeng.jpg", 3, 43, Hour::Dawn, 2, false},
                     {"POBjap.jpg", 4, 44, Hour::Day, 3, true},
                     {"victory.jpg", 0, 45, Hour::Day, 3, false}};
    for (const auto& v : victories) {
        auto scene = [v] {
            return PaintedOnce(v.seed, [v] { return NationScene(v.nation, v.seed, v.hour, v.aircraft); });
        };
        add(m + v.won, [scene, v] { return WithGlass(scene(), EndOfMissionPanes(v.yellow_lines)); });
        add(screens::VictoryAfterHallOfFamePicture(static_cast<std::uint8_t>(v.nation)),
            [scene] { return WithGlass(scene(), AfterHallOfFamePanes()); });
    }
    add(m + "PORAZ.jpg", [] { return WithGlass(DefeatScene(), EndOfMissionPanes(false)); });
    add(screens::LossesPicture, [] { return WithGlass(DefeatScene(), LossesPanes()); });
    // The tutorial's pages: the headquarters' chart, the menu's coast and the waters of five nations,
    // printed pale.
    for (int page = 0; page < screens::TutorialPages; ++page) {
        add(screens::TutorialPicture(page), [page] {
            const int w = screens::TutorialPictureWidth, h = screens::TutorialPictureHeight;
            static const int nations[] = {0, 3, 4, 6, 2, 1, 5};
            Image scene;
            if (page == 0) {
                scene = PaintChart(w, h, 71, 0.0);
            } else {
                Scene s = NationFleet(nations[page], 71 + std::uint32_t(page),
                                      page == 1 ? Hour::Dusk : Hour::Day, page % 3);
                if (page == 1) s.theatre = Theatre::Coast;
                scene = Sized(s, w, h, 0.0);
            }
            return TutorialPage(scene, page);
        });
    }
    add(m + "AVIO.JPG", [] {
        Scene s = NationFleet(1, 51, Hour::Day, 6);
        s.ships.resize(1);
        Image img = Sized(s, 346, 240, 0.0);
        PaintDeploymentMessagePlates(img, 70);
        return img;
    });
    add(m + "LUKA.JPG", [] {
        Scene s = NationFleet(3, 52, Hour::Dusk, 0);
        s.theatre = Theatre::Harbour;
        s.ships.resize(2);
        Image img = Sized(s, 346, 240, 0.0);
        PaintPortMessagePlates(img, true, 65);
        return img;
    });
    add(m + "LUKAPC.JPG", [] {
        Scene s = NationFleet(1, 53, Hour::Dawn, 0);
        s.theatre = Theatre::Harbour;
        s.ships = {{ShipKind::Merchant, 1, 0}, {ShipKind::Destroyer, 1, 1}};
        s.fire = true;
        Image img = Sized(s, 346, 240, 0.0);
        PaintPortMessagePlates(img, false, 66);
        return img;
    });
    // The message box writes its lines in navy across the whole picture: a morning haze lies over the
    // sea, light enough for them. The about box shows the same sea with a band of smoked glass under
    // its red address line.
    auto hazy_sea = [] {
        return PaintedOnce(54, [] {
            Scene s = NationFleet(0, 54, Hour::Day, 0);
            s.ships.resize(2);
            Image img = Sized(s, 346, 240, 0.0);
            for (Colour& c : img.px)
                c = ToColour(Mix(FromColour(c), Hex(0xE4E8EC), 0.58));
            return img;
        });
    };
    add(m + "PORUKA.JPG", [hazy_sea] {
        Image img = hazy_sea();
        PaintMessageRibbon(img, 69);
        return img;
    });
    add(m + screens::AboutBoxPicture, [hazy_sea] { return WithGlass(hazy_sea(), AboutBoxPanes()); });
    for (const std::string& name : ScenarioPictureNames()) {
        add("BMP/1/" + name + ".JPG",
            [name, &forces] { return PaintScene(ScenarioScene(name, 760, 540, forces)); });
    }
    const std::vector<std::string>& levels = LevelPictureNames();
    for (int i = 0; i < 3; ++i) {
        add("BMP/1/" + levels[i], [i] { return PaintLevel(i + 1); });
    }
    return jobs;
}

}  // namespace

const std::vector<std::string>& ScenarioPictureNames() {
    static const std::vector<std::string> names = {
        "b101", "E101", "E102", "E103", "E104", "E105", "E106", "E107", "E108", "E109", "E112", "G101",
        "G102", "G103", "G104", "G105", "G106", "G107", "G108", "G109", "G110", "G111", "G112", "x42",
        "X102", "X122", "X132", "G113", "G114", "G115", "G116", "J101", "J103", "J105", "J106", "J108",
        "J109", "J112", "J113", "U100", "U101", "U102", "U103", "U105", "U106", "U108", "U110", "U112",
        "U113", "U116", "U117", "U118", "U119", "U120", "U121", "U122", "U123", "U124", "X17",  "X22",
        "X27",  "X32",  "X37",  "X44",  "X46",  "X48",  "X52",  "X54",  "X56",  "X58",  "X62",  "X67",
        "X72",  "X77",  "X87",  "X92",  "X97",  "X117", "X127", "B100"};
    return names;
}

const std::vector<std::string>& LevelPictureNames() {
    static const std::vector<std::string> names(std::begin(screens::sheets::kLevelPictures),
                                                std::end(screens::sheets::kLevelPictures));
    return names;
}

std::vector<ScreenPicture> PaintScreenPictures(int threads, const Forces& forces) {
    const std::vector<Job> jobs = Jobs(forces);
    std::vector<ScreenPicture> out(jobs.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            out[i] = {jobs[i].path, jobs[i].paint()};
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t)
        pool.emplace_back(worker);
    for (std::thread& t : pool)
        t.join();
    return out;
}

}  // namespace artgen
