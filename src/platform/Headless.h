// The test back end: an event queue that a test fills at logical screen coordinates, sounds
// recorded instead of played, and the composed screen readable as pixels or PNG.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Bitmap.h"

namespace platform {

class HeadlessBackend : public Backend {
  public:
    // ---- filling the queue ----
    void MouseDown(int x, int y, MouseButton b = MouseButton::Left, ShiftState s = {});
    void MouseUp(int x, int y, MouseButton b = MouseButton::Left, ShiftState s = {});
    void MouseMove(int x, int y, ShiftState s = {});
    // The mouse moved to a point and its wheel turned there (notches away from the player; down: negative).
    void Wheel(int x, int y, int notches);
    // A press and release at one point.
    void Click(int x, int y, MouseButton b = MouseButton::Left, ShiftState s = {});
    void DoubleClick(int x, int y);
    // A key pressed and released; Return, Escape, Back and Tab also give their character, as
    // the desktop does.
    void KeyDown(Key key, ShiftState s = {});
    // Characters typed (code page 1250), one key press each.
    void Type(const std::string& text);
    // The window's close button.
    void Quit();
    // Runs code as the next message, inside whatever loop is running then.
    void Post(std::function<void()> call);
    std::size_t Pending() const { return queue_.size(); }
    void ClearQueue() { queue_.clear(); }

    // ---- the loop as a window sees it ----
    // When set, the loop composes and presents its own frames after the handlers, as with a window, and
    // keeps presents FrameMs of the clock apart (tests of the loop; others paint without presenting).
    bool PresentFrames = false;
    std::uint32_t FrameMs = 0;

    // ---- what the program did ----
    std::vector<std::string> Sounds;  // paths of the sounds played, in order
    int Presents = 0;
    // How often the loop waited, for how long the last time, and how many presents had been made then.
    int Waits = 0;
    std::uint32_t LastWaitMs = 0;
    int PresentsAtLastWait = 0;
    // The parts of the screen the last present said had changed, and the box round them.
    std::vector<Rect> ChangedRects;
    Rect Changed;
    // The last composed screen (call Application::ComposeNow first to bring it up to date). Presenting
    // keeps the screen it was given rather than a copy, as a window shows the screen without keeping it.
    const Bitmap& LastFrame() const { return frame_ ? *frame_ : empty_; }

    // ---- Backend ----
    bool Poll(Event& e) override;
    void Wait(std::uint32_t timeoutMs) override;
    void Present(const Bitmap& screen, const std::vector<Rect>& changed) override;
    bool PlaySound(const std::string& path) override;
    void StopSound() override {}
    bool Headless() const override { return true; }
    bool ShowsFrames() const override { return PresentFrames; }
    std::uint32_t FrameIntervalMs() const override { return FrameMs; }
    bool QuitPending() override;

  private:
    void Push(Event e) { queue_.push_back(std::move(e)); }
    std::deque<Event> queue_;
    const Bitmap* frame_ = nullptr;
    Bitmap empty_;
};

}  // namespace platform
