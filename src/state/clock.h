// The one clock of the game (milliseconds, counting on across midnight) and the pause WaitMs.
// The real clock runs on std::chrono::steady_clock; tests install a FakeClock that advances on every
// read, so no loop that waits for the clock can hang and no pause slows a test.
// The platform layer takes its time from here as a plain function: `[] { return ClockMs(); }`.
#pragma once

#include <cstdint>

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary origin; wraps at 2^32.
    virtual std::uint32_t NowMs() = 0;
    // Called by busy waits between readings; the real clock gives the processor away briefly.
    virtual void Idle() {}
};

class SystemClock : public Clock {
  public:
    std::uint32_t NowMs() override;
    void Idle() override;
};

// A settable clock: every read returns the current time and then advances it by `step`.
class FakeClock : public Clock {
  public:
    explicit FakeClock(std::uint32_t start = 0, std::uint32_t step = 1) : now_(start), step_(step) {}
    std::uint32_t NowMs() override {
        ++reads_;
        std::uint32_t t = now_;
        now_ += step_;
        return t;
    }
    void Set(std::uint32_t now) { now_ = now; }
    void SetStep(std::uint32_t step) { step_ = step; }
    void Advance(std::uint32_t ms) { now_ += ms; }
    std::uint32_t Peek() const { return now_; }
    std::uint64_t Reads() const { return reads_; }

  private:
    std::uint32_t now_;
    std::uint32_t step_;
    std::uint64_t reads_ = 0;
};

// The clock in use: the system clock unless one is installed. The caller keeps an installed clock
// alive; InstallClock(nullptr) goes back to the system clock.
void InstallClock(Clock* clock);
Clock& GameClock();
inline std::uint32_t ClockMs() {
    return GameClock().NowMs();
}

// Pauses about `ms` milliseconds without taking input: reads the clock once, then again until the
// elapsed time plus 15 reaches ms (so a pause of 15 ms or less returns after one reading). The
// present hook runs first, so what was drawn before the pause is on screen during it.
void WaitMs(std::int32_t ms);

// Installs a fake clock for the lifetime of a scope (tests).
class ScopedFakeClock {
  public:
    explicit ScopedFakeClock(std::uint32_t start = 0, std::uint32_t step = 1) : clock_(start, step) {
        InstallClock(&clock_);
    }
    ~ScopedFakeClock() { InstallClock(nullptr); }
    ScopedFakeClock(const ScopedFakeClock&) = delete;
    ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;
    FakeClock& operator*() { return clock_; }
    FakeClock* operator->() { return &clock_; }

  private:
    FakeClock clock_;
};
