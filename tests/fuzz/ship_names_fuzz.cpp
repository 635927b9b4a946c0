// Fuzzes the ship-name files: every list a unit type draws from either reads as 10, 15 or 20 names of
// at most 15 characters, or raises TextFormatError.
#include <cstdint>
#include <cstdlib>
#include <set>

#include "fuzz_support.h"
#include "state/ship_names.h"
#include "state/text_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::Scratch("ship_names_fuzz") / "F30_NUSA.TXT";
    fuzz::WriteFile(path, data, size);
    static const std::set<std::uint8_t> groups = [] {
        std::set<std::uint8_t> g;
        for (int type = 0; type <= 150; ++type)
            g.insert(ShipNameGroup(static_cast<std::uint8_t>(type)));
        return g;
    }();
    for (std::uint8_t group : groups) {
        try {
            const std::vector<std::string> names = ReadShipNameList(path, group);
            if (names.size() != 10 && names.size() != 15 && names.size() != 20) std::abort();
            for (const std::string& name : names)
                if (name.size() > 15) std::abort();
        } catch (const TextFormatError&) {
        }
    }
    return 0;
}
