// Fuzzes the scenario file: whatever it holds, the list, the look-ups by key and by campaign stage
// and the loading of its first records either work or raise ScenarioFileError; a failed load leaves
// the current scenario as it was, and a loaded one has a fixed heading the placement can use.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "state/game_state.h"
#include "state/resets.h"
#include "state/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = fuzz::Scratch("scenario_file_fuzz");
    ResetSharedState();
    RootPath = root.string();
    Difficulty = size > 0 ? static_cast<std::uint8_t>(1 + data[0] % 3) : 2;
    fuzz::WriteFile(root / "BAZE/SCEN/SCENARIO.FLS", data, size);
    try {
        const std::vector<ScenarioRecord> records = ReadScenarioFile(ScenarioFilePath());
        for (std::uint16_t n = 1; n <= 3 && n <= records.size() + 1; ++n) {
            const ScenarioRecord before = CurrentScenario;
            try {
                LoadScenario(n);
            } catch (const ScenarioFileError&) {
                if (!(CurrentScenario == before)) std::abort();
                continue;
            }
            const std::uint8_t heading = CurrentScenario.FixedHeading;
            if (heading != 0 && heading != 2 && heading != 4 && heading != 6) std::abort();
        }
        if (!records.empty()) {
            FindScenarioByKey(records.back().Key);
            for (std::uint8_t stage = 1; stage <= 17; ++stage)
                NextCampaignStage(static_cast<std::uint8_t>(records.front().Key), stage);
        }
    } catch (const ScenarioFileError&) {
    }
    return 0;
}
