// A timer: its event runs every Interval milliseconds of the platform clock while Enabled.
// Switching it on (or changing the interval) starts the count again.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class Control;

class Timer {
  public:
    explicit Timer(Control* owner = nullptr);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::uint32_t Interval = 1000;
    bool Enabled = true;
    std::function<void()> OnTimer;

    // ---- for the application ----
    // Starts the count when the timer has just been switched on or its interval changed.
    void Sync(std::uint32_t now);
    bool Due(std::uint32_t now) const;
    std::uint32_t DueAt() const { return dueAt_; }
    void Fired(std::uint32_t now) { dueAt_ = now + Interval; }
    bool running = false;  // its event is running now

  private:
    bool wasEnabled_ = false;
    std::uint32_t lastInterval_ = 0;
    std::uint32_t dueAt_ = 0;
};

}  // namespace platform
