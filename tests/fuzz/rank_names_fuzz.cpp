// Fuzzes a nation's rank names: any file gives every rank a name, its own or the stand-in.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "screens/score_tables.h"
#include "state/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = fuzz::Scratch("rank_names_fuzz");
    RootPath = root.string();
    fuzz::WriteFile(root / "BAZE/RANK/3RANK.TXT", data, size);
    screens::ForgetRankNames();
    for (int rank = 0; rank <= 30; ++rank) {
        if (screens::RankName(3, static_cast<std::uint8_t>(rank)).empty()) std::abort();
    }
    return 0;
}
