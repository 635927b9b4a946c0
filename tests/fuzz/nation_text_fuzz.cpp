// Fuzzes the nation texts: any file reads as lines, and every line turns into the UTF-8 the screen
// draws and back into one code-page character per byte.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/Control.h"
#include "platform/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::Scratch("nation_text_fuzz") / "USA.TXT";
    fuzz::WriteFile(path, data, size);
    platform::Strings lines;
    lines.LoadFromFile(path.string(), 1 << 20);
    for (const std::string& line : lines.Items()) {
        if (platform::Utf8ToCp1250(platform::Cp1250ToUtf8(line)).size() != line.size()) std::abort();
    }
    return 0;
}
