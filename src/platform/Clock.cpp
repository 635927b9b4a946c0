/*
 * Serves the time through one replaceable function, which is the steady clock until another is
 * installed.
 */
#include "platform/Clock.h"

#include <chrono>

namespace platform {
namespace {

std::uint32_t SteadyMs() {
    using namespace std::chrono;
    // Keeps the low 32 bits, so the count wraps about every 49.7 days.
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TimeSource& Source() {
    static TimeSource source = SteadyMs;
    return source;
}

}  // namespace

void SetTimeSource(TimeSource source) {
    Source() = source ? std::move(source) : TimeSource(SteadyMs);
}

std::uint32_t NowMs() {
    return Source()();
}

}  // namespace platform
