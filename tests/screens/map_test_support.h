// A small battle map for the drawing tests: fresh state and unit types, the probe pictures, an empty
// 30 x 30 sea, the renderer, and the probe colours under short names.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "screens/globals_reset.h"
#include "screens/map/graphics_sheets.h"
#include "screens/map/renderer.h"
#include "screens/probe_images.h"
#include "state/game_state.h"
#include "state/unit_types.h"
#include "support/battle_setup.h"

namespace map_test {

using probe::List;

inline platform::Colour P(List list, int index) {
    return probe::ProbeColour(list, index);
}

class MapDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        screens::ResetAllGlobals();
        InitUnitTypes();
        probe::InstallProbeImages();
        MapWidth = MapHeight = 30;
        PlayerNation = 1;
        EnemyNation = 2;
    }
    void TearDown() override { screens::ResetAllGlobals(); }
    platform::Colour Cell(int x, int y) const { return CellBitmap.Pixel(x, y); }
    // A visible unit of the type on the map, with its picture row.
    UnitRecord& Unit(uint16_t id, int type, int x, int y, int heading = 0) {
        UnitRecord& u = battle_setup::PutUnit(id, type, x, y);
        u.Heading = static_cast<uint8_t>(heading);
        u.BMP = UnitTypes[type].PictureGroup;
        u.VID = 1;
        return u;
    }

    screens::MapRenderer renderer;
};

}  // namespace map_test
