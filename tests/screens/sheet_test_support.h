// Shared helpers of the tests on the generated sheets: the game folder as RootPath, the unit types,
// and comparing a listed picture with a rectangle of its sheet.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/Bitmap.h"
#include "platform/ImageList.h"
#include "platform/Types.h"
#include "screens/map/graphics_sheets.h"
#include "state/game_state.h"
#include "state/unit_types.h"

namespace sheet_test {

inline std::string GamePath(const std::string& relative) {
    return std::string(GAME_DIR) + "/" + relative;
}

inline platform::Bitmap LoadBmp(const std::string& relative) {
    platform::Bitmap b;
    b.LoadFromFile(GamePath(relative));
    return b;
}

// The real sheets of the game folder, loaded once per test program. A test takes a copy
// (`Sheets = RealSheets();`); the test program's reset empties the lists again afterwards.
inline const GraphicsSheets& RealSheets() {
    static const GraphicsSheets sheets = [] {
        const std::string savedRoot = RootPath;
        const TypeTables savedTypes = Types;
        RootPath = GAME_DIR;
        InitUnitTypes();
        const GraphicsSheets savedSheets = Sheets;
        LoadGameBitmaps();
        GraphicsSheets loaded = Sheets;
        Sheets = savedSheets;
        Types = savedTypes;
        RootPath = savedRoot;
        return loaded;
    }();
    return sheets;
}

// The real sheets of the game folder in the lists, the game folder as RootPath and the unit types.
class LoadedSheets : public ::testing::Test {
  protected:
    void SetUp() override {
        RootPath = GAME_DIR;
        InitUnitTypes();
        Sheets = RealSheets();
    }
};

// True when picture `index` of `list` shows exactly the tile at (x, y) of `sheet` (key colour where
// the picture is transparent).
inline ::testing::AssertionResult PictureIsTile(const platform::ImageList& list, int index,
                                                const platform::Bitmap& sheet, int x, int y) {
    if (index < 0 || index >= list.Count()) return ::testing::AssertionFailure() << "no picture " << index;
    platform::Bitmap pic;
    list.GetBitmap(index, pic);
    for (int j = 0; j < list.Height(); ++j) {
        for (int i = 0; i < list.Width(); ++i) {
            const platform::Colour want = sheet.Pixel(x + i, y + j);
            if (pic.Pixel(i, j) != want) {
                return ::testing::AssertionFailure()
                       << "picture " << index << " differs from the tile at (" << x << ", " << y
                       << ") at pixel (" << i << ", " << j << ")";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

inline bool Transparent(const platform::Bitmap& pic, int x, int y) {
    return pic.Pixel(x, y) == platform::kMaskColour;
}

inline platform::Bitmap Picture(const platform::ImageList& list, int index) {
    platform::Bitmap pic;
    list.GetBitmap(index, pic);
    return pic;
}

}  // namespace sheet_test
