// What stands between the forms and the outside world: the window (or none), input events and
// sound. The SDL back end shows a real window; the headless one serves tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Types.h"

namespace platform {

class Bitmap;

enum class EventKind { MouseDown, MouseUp, MouseMove, MouseWheel, KeyDown, KeyUp, KeyPress, Quit, Call };

struct Event {
    EventKind Kind = EventKind::Call;
    int X = 0;  // logical screen coordinates
    int Y = 0;
    MouseButton Button = MouseButton::Left;
    ShiftState Shift;
    Key KeyCode = 0;
    char Char = 0;  // code page 1250
    int Wheel = 0;  // notches of the mouse wheel turned away from the player (down: negative)
    std::function<void()> Call;
};

class Backend {
  public:
    virtual ~Backend() = default;
    // The next input event, if one is waiting.
    virtual bool Poll(Event& e) = 0;
    // Waits until an event may be there, at most timeoutMs (kWaitForever: until one comes).
    static constexpr std::uint32_t kWaitForever = 0xFFFFFFFF;
    virtual void Wait(std::uint32_t timeoutMs) = 0;
    // Shows the composed logical screen; only the pixels inside the rectangles of `changed` differ from
    // the last one shown (nothing at all when there is none). The rectangles lie inside the screen and
    // are few; they may overlap.
    virtual void Present(const Bitmap& screen, const std::vector<Rect>& changed) = 0;
    // Whether the loop composes and presents a frame of its own after the handlers have run (a window
    // does; the test back end only when a test asks for it).
    virtual bool ShowsFrames() const { return true; }
    // The least time between two presents: the display's refresh period (0: no limit).
    virtual std::uint32_t FrameIntervalMs() const { return 0; }
    // Starts a WAV, stopping the one playing; false when it cannot be played.
    virtual bool PlaySound(const std::string& path) = 0;
    virtual void StopSound() = 0;
    virtual void SetCursor(Cursor) {}
    // True for the test back end: nothing waits on a real clock.
    virtual bool Headless() const = 0;
    // Keeps the window alive during a pause that dispatches nothing.
    virtual void Pump() {}
    // Whether the window's close button waits in the queue (looked at, left there).
    virtual bool QuitPending() { return false; }
};

}  // namespace platform
