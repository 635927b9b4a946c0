/*
 * Checks the texts shown for ports and places, which depend on the scenario's region, the number
 * of object cells and the port's kind. Each case writes these straight into the shared state; a
 * port without a usable name is labelled by its column and row instead.
 */
#include "state/place_names.h"

#include "newgame_support.h"

namespace {

class PlaceNamesTest : public NewGameTest {};

TEST_F(PlaceNamesTest, PortsAreLabelledByNameWhileTheMapHasObjectCellsForThem) {
    struct Case {
        std::uint8_t region;
        std::uint8_t objects;
        std::uint8_t port;
        std::uint8_t kind;
        const char* label;
    };
    const Case cases[] = {
        {8, 6, 3, 2, "Port 41-17"},            // the name is empty in region 8
        {11, 4, 2, 1, "Major Port Honolulu"},  // 2 <= 4 div 2
        {11, 3, 2, 1, "Major Port 41-17"},     // 2 > 3 div 2
        {11, 0, 1, 2, "Port 41-17"},           // no object cells
        {9, 40, 10, 2, "Port Los Angeles"},    // the tenth name
        {9, 40, 12, 2, "Port 41-17"},          // above 10: always the cell
        {0, 40, 1, 2, "Port 41-17"},           // a region outside the table
    };
    for (const Case& c : cases) {
        CurrentScenario.Region = c.region;
        ObjectCount = c.objects;
        // Entry 0 keeps the number of ports in X, so 12 makes the highest port used here a listed
        // one.
        PortList[0].X = 12;
        PortList[c.port] = PortRecord{41, 17, 2, 2, 0, c.kind, 0};
        EXPECT_EQ(GetPortLabel(c.port), c.label) << int(c.region) << " " << int(c.port);
    }
}

TEST_F(PlaceNamesTest, PlaceNamesByRegionAndIndex) {
    CurrentScenario.Region = 15;
    EXPECT_EQ(GetPlaceName(3), "San Francisc");
    EXPECT_EQ(GetPlaceName(7), "");
    EXPECT_EQ(GetPlaceName(0), "");
    CurrentScenario.Region = 1;
    EXPECT_EQ(GetPlaceName(1), "Alfa");
}

}  // namespace
