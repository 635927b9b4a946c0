// Cutting every sheet of the game folder into the image lists, as the start screen does, against
// copying the same number of pixels (the lists hold about a million of them).
#include <benchmark/benchmark.h>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "screens/globals_reset.h"
#include "screens/map/graphics_sheets.h"
#include "state/game_state.h"
#include "state/unit_types.h"

namespace {

void BM_LoadGameBitmaps(benchmark::State& state) {
    screens::ResetAllGlobals();
    RootPath = GAME_DIR;
    InitUnitTypes();
    for (auto _ : state) {
        LoadGameBitmaps();
        benchmark::DoNotOptimize(UnitIcons.Count());
    }
}
BENCHMARK(BM_LoadGameBitmaps)->Unit(benchmark::kMillisecond);

void BM_TextureSet(benchmark::State& state) {
    screens::ResetAllGlobals();
    RootPath = GAME_DIR;
    for (auto _ : state)
        LoadTextureSet(int(state.iterations() % 17) + 1);
}
BENCHMARK(BM_TextureSet)->Unit(benchmark::kMillisecond);

// Reference: copying 620 cells of 42 x 42 pixels between bitmaps.
void BM_ReferenceCopy(benchmark::State& state) {
    platform::Bitmap sheet(510, 1530), work(42, 42);
    for (auto _ : state) {
        for (int i = 0; i < 620; ++i) {
            work.GetCanvas().CopyRect(platform::Bounds(0, 0, 42, 42), sheet,
                                      platform::Bounds((i % 12) * 42, (i / 12) % 36 * 42, 42, 42));
        }
        benchmark::DoNotOptimize(work.Pixel(0, 0));
    }
}
BENCHMARK(BM_ReferenceCopy)->Unit(benchmark::kMillisecond);

}  // namespace
