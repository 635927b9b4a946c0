// Fuzzes the difficulty screen's layout file: any text either reads as items, each of which draws
// within the screen or is refused with its reason, or raises TextFormatError.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "screens/difficulty_screen.h"
#include "state/text_reader.h"
#include "state/unit_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool typesReady = [] {
        InitUnitTypes();
        return true;
    }();
    (void)typesReady;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const screens::LevelItem& item : screens::ParseLevelLayout(text, "LEVEL.TXT")) {
            std::string error;
            const auto ops = screens::LevelItemOps(item, error);
            if (ops.empty() == error.empty()) std::abort();  // drawn, or refused with a reason
        }
    } catch (const TextFormatError&) {
    }
    return 0;
}
