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

    // ---- what the program did ----
    std::vector<std::string> Sounds;  // paths of the sounds played, in order
    int Presents = 0;
    // The part of the screen the last present said had changed.
    Rect Changed;
    // The last composed screen (call Application::ComposeNow first to bring it up to date). Presenting
    // keeps the screen it was given rather than a copy, as a window shows the screen without keeping it.
    const Bitmap& LastFrame() const { return frame_ ? *frame_ : empty_; }

    // ---- Backend ----
    bool Poll(Event& e) override;
    void Wait(std::uint32_t) override {}
    void Present(const Bitmap& screen, const Rect& changed) override;
    bool PlaySound(const std::string& path) override;
    void StopSound() override {}
    bool Headless() const override { return true; }
    bool QuitPending() override;

  private:
    void Push(Event e) { queue_.push_back(std::move(e)); }
    std::deque<Event> queue_;
    const Bitmap* frame_ = nullptr;
    Bitmap empty_;
};

}  // namespace platform
