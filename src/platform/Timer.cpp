/*
 * Decides when a timer falls due: Sync takes in changes to the settings, and Due then compares the
 * clock with the stored deadline.
 */
#include "platform/Timer.h"

#include "platform/Application.h"

namespace platform {

Timer::Timer(Control*) {
    App().RegisterTimer(this);
}
Timer::~Timer() {
    App().UnregisterTimer(this);
}

void Timer::Sync(std::uint32_t now) {
    bool on = Enabled && Interval > 0 && OnTimer;
    if (on && (!wasEnabled_ || Interval != lastInterval_)) dueAt_ = now + Interval;
    wasEnabled_ = on;
    lastInterval_ = Interval;
}

// With dueAt_ at 5 and now at 0xFFFFFFFE the difference is -7, so the timer still waits.
bool Timer::Due(std::uint32_t now) const {
    // The clock may wrap; compare through the signed difference.
    return wasEnabled_ && !running && std::int32_t(now - dueAt_) >= 0;
}

}  // namespace platform
