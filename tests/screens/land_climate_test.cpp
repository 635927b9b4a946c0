// The climate of the land by its place on the globe: the seas that reach from the tropics into the
// temperate north have jungle only where the land is tropical, and the table of seas knows the bounds
// that the map sources were drawn from.
#include "screens/map/land_climate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace sh = screens::sheets;
using enum sh::LandClimate;

// What a test needs of a map source: its number, bounds, size and picture of land.
struct Source {
    int map = 0;
    bool hasBounds = false;
    screens::SeaBounds bounds{};
    int width = 0, height = 0;
    std::vector<bool> land;
    std::string pictureFrom;
};

std::map<std::string, Source> ReadSources() {
    std::map<std::string, Source> sources;
    for (const auto& e : fs::directory_iterator(fs::path(SOURCE_DIR) / "data" / "maps")) {
        if (e.path().extension() != ".map") continue;
        Source s;
        std::ifstream in(e.path());
        std::string line;
        bool picture = false;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string word;
            words >> word;
            if (picture) {
                if (word == "end") {
                    picture = false;
                    continue;
                }
                for (char c : word)
                    s.land.push_back(c == '#');
            } else if (word == "land-file") {
                words >> s.map;
            } else if (word == "size") {
                words >> s.width >> s.height;
            } else if (word == "bounds") {
                words >> s.bounds.West >> s.bounds.South >> s.bounds.East >> s.bounds.North;
                s.hasBounds = true;
            } else if (word == "picture") {
                picture = true;
            } else if (word == "picture-from") {
                words >> s.pictureFrom;
            }
        }
        sources[e.path().filename().string()] = s;
    }
    // A source that shares another's picture shares its sea.
    for (auto& [name, s] : sources) {
        if (s.pictureFrom.empty()) continue;
        const Source& from = sources.at(s.pictureFrom);
        s.hasBounds = from.hasBounds;
        s.bounds = from.bounds;
        s.land = from.land;
    }
    return sources;
}

TEST(LandClimate, TheTableOfSeasHasTheBoundsOfEveryMapSource) {
    const auto sources = ReadSources();
    ASSERT_FALSE(sources.empty());
    for (const auto& [name, s] : sources) {
        SCOPED_TRACE(name);
        const screens::SeaBounds* b = screens::SeaBoundsOf(s.map);
        ASSERT_EQ(b != nullptr, s.hasBounds);
        if (b == nullptr) continue;
        EXPECT_DOUBLE_EQ(b->West, s.bounds.West);
        EXPECT_DOUBLE_EQ(b->South, s.bounds.South);
        EXPECT_DOUBLE_EQ(b->East, s.bounds.East);
        EXPECT_DOUBLE_EQ(b->North, s.bounds.North);
    }
}

TEST(LandClimate, EachPlaceHasTheClimateOfItsLatitude) {
    const struct {
        const char* place;
        double latitude, longitude;
        sh::LandClimate climate;
    } places[] = {
        {"Seattle", 47.6, -122.3, Temperate},
        {"San Francisco", 37.8, -122.4, Mediterranean},
        {"Los Angeles", 34.0, -118.2, Mediterranean},
        {"Acapulco", 16.8, -99.9, Mediterranean},
        {"Honolulu", 21.3, -157.8, Tropical},
        {"Midway", 28.2, -177.4, Tropical},
        {"Iwo Jima", 24.8, 141.3, Tropical},
        {"Tokyo", 35.7, 139.7, Temperate},
        {"Manila", 14.6, 121.0, Tropical},
        {"Guadalcanal", -9.4, 160.0, Tropical},
        {"Port Moresby", -9.4, 147.2, Tropical},
        {"Sydney", -33.9, 151.2, Mediterranean},
        {"Auckland", -36.8, 174.8, Temperate},
        {"Hobart", -42.9, 147.3, Temperate},
        {"Narvik", 68.4, 17.4, Arctic},
        {"Reykjavik", 64.1, -21.9, Arctic},
        {"Edinburgh", 55.9, -3.2, Temperate},
        {"Portsmouth", 50.8, -1.1, Temperate},
        {"Naples", 40.8, 14.2, Mediterranean},
        {"Gibraltar", 36.1, -5.3, Mediterranean},
        {"Halifax", 44.6, -63.6, Temperate},
        {"San Juan", 18.5, -66.1, Tropical},
        {"Dakar", 14.7, -17.4, Mediterranean},
        {"Canary Islands", 28.1, -15.4, Mediterranean},
        {"Freetown", 8.5, -13.2, Tropical},
        {"Bermuda", 32.3, -64.8, Temperate},
    };
    for (const auto& p : places)
        EXPECT_EQ(screens::ClimateOfPlace(p.latitude, p.longitude), p.climate) << p.place;
}

TEST(LandClimate, TheRowsOfAMapFollowTheMercatorProjection) {
    // The Pacific map: its top edge at the north bound, its bottom at the south, the equator far below
    // the middle row since the sea reaches further north than south.
    const screens::SeaBounds& pacific = *screens::SeaBoundsOf(360);
    EXPECT_NEAR(screens::LatitudeAt(pacific, 72, 0), 48.197, 1e-9);
    EXPECT_NEAR(screens::LatitudeAt(pacific, 72, 72), -44, 1e-9);
    EXPECT_GT(screens::LatitudeAt(pacific, 72, 36), 0);
    // Across the date line: the east edge at 95 west.
    EXPECT_NEAR(screens::LongitudeAt(pacific, 96, 0), 126, 1e-9);
    EXPECT_NEAR(screens::LongitudeAt(pacific, 96, 96), -95, 1e-9);
    EXPECT_NEAR(screens::LongitudeAt(pacific, 96, 48), 126 + 139.0 / 2 - 360, 1e-9);
}

TEST(LandClimate, SeasAcrossTheTropicsKeepJungleOffTheAmericanCoast) {
    // On every map that holds America's west coast and tropical islands, no land cell of America
    // north of the tropics is jungle, and the islands are.
    const auto sources = ReadSources();
    for (const char* name : {"pacific_allied.map", "westcoast_attack.map"}) {
        SCOPED_TRACE(name);
        const Source& s = sources.at(name);
        std::map<sh::LandClimate, int> america, elsewhere;
        for (int y = 1; y <= s.height; ++y)
            for (int x = 1; x <= s.width; ++x) {
                if (!s.land[std::size_t((y - 1) * s.width + (x - 1))]) continue;
                const double lon = screens::LongitudeAt(s.bounds, s.width, x - 0.5);
                const double lat = screens::LatitudeAt(s.bounds, s.height, y - 0.5);
                const sh::LandClimate c = screens::ClimateOfCell(s.bounds, s.width, s.height, x, y);
                ++(lon > -135 && lon < 0 && lat > 14 ? america : elsewhere)[c];
            }
        EXPECT_EQ(america[Tropical], 0);
        EXPECT_GT(america[Mediterranean], 0);
        EXPECT_GT(america[Temperate], 0);
        EXPECT_GT(elsewhere[Tropical], 0);
    }
}

TEST(LandClimate, AMapTheTableDoesNotKnowHasOneClimate) {
    for (int row : {1, 20, 40})
        EXPECT_EQ(screens::LandClimateAt(999, 6, 40, 40, 5, row), Mediterranean);
    EXPECT_EQ(screens::LandClimateAt(360, 1, 0, 0, 5, 5), screens::LandClimateOfSea(360, 1));
}

}  // namespace
