// Fuzzes the hall of fame's score tables: any file reads as fifteen rows, a score finds its place
// among them, and the rows written back read back the same.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "screens/score_tables.h"
#include "state/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = fuzz::Scratch("score_table_fuzz");
    RootPath = root.string();
    fuzz::WriteFile(root / "BAZE/SK2.OBJ", data, size);
    screens::ScoreTableRecords table = screens::ReadScoreTable(2);
    const std::uint32_t score = size >= 2 ? static_cast<std::uint32_t>(data[0] | (data[1] << 8)) : 1;
    const std::uint8_t place = screens::ScoreTablePosition(table, score);
    if (place > screens::ScoreTableRows) std::abort();
    if (place != 0) {
        screens::ScoreEntry entry;
        entry.Name = "FUZZ";
        entry.GameType = 2;
        entry.Score = screens::ClampScore(score);
        screens::InsertScoreEntry(table, place, entry);
    }
    screens::WriteScoreTable(2, table);
    if (!(screens::ReadScoreTable(2) == table)) std::abort();
    return 0;
}
