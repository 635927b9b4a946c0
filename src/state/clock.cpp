#include "state/clock.h"

#include <chrono>
#include <thread>

#include "state/hooks.h"

namespace {
SystemClock systemClock;
Clock* installed = nullptr;
}  // namespace

std::uint32_t SystemClock::NowMs() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The pause takes no input either way; giving the processor away between readings only saves power.
void SystemClock::Idle() {
    std::this_thread::sleep_for(std::chrono::microseconds(500));
}

void InstallClock(Clock* clock) {
    installed = clock;
}

Clock& GameClock() {
    return installed ? *installed : systemClock;
}

void WaitMs(std::int32_t ms) {
    Clock& clock = GameClock();
    const std::uint32_t start = clock.NowMs();
    // What was drawn before the pause is shown within it, not before it: the pause lasts as long as asked.
    Hooks.Present();
    std::int32_t elapsed = 0;
    // Signed comparison on the wrapped difference, so a wrap of the counter ends the pause normally.
    while (static_cast<std::int64_t>(elapsed) + 15 < ms) {
        clock.Idle();
        Hooks.WhilePaused();
        elapsed = static_cast<std::int32_t>(clock.NowMs() - start);
    }
}
