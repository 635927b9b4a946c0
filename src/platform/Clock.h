// The platform's view of time: milliseconds from a source that main installs (the game's one
// clock) and tests replace with a fake one. Timers and pauses run off it.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

using TimeSource = std::function<std::uint32_t()>;

// Installs the source of milliseconds; an empty function puts back the steady clock.
void SetTimeSource(TimeSource source);
std::uint32_t NowMs();

}  // namespace platform
