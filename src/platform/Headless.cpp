/*
 * Turns simulated clicks, keys and calls into events on one first-in, first-out queue, which Poll
 * hands out one at a time. In the other direction Wait, Present and PlaySound note in public
 * fields what they were asked to do, so a test can compare it afterwards. Queuing runs no handler
 * by itself; an event waits until something polls it.
 */
#include "platform/Headless.h"

#include <algorithm>

#include "platform/Files.h"

namespace platform {

namespace {
Event MouseEvent(EventKind kind, int x, int y, MouseButton b, ShiftState s) {
    Event e;
    e.Kind = kind;
    e.X = x;
    e.Y = y;
    e.Button = b;
    e.Shift = s;
    return e;
}
}  // namespace

void HeadlessBackend::MouseDown(int x, int y, MouseButton b, ShiftState s) {
    Push(MouseEvent(EventKind::MouseDown, x, y, b, s));
}

void HeadlessBackend::MouseUp(int x, int y, MouseButton b, ShiftState s) {
    Push(MouseEvent(EventKind::MouseUp, x, y, b, s));
}

void HeadlessBackend::MouseMove(int x, int y, ShiftState s) {
    Event e;
    e.Kind = EventKind::MouseMove;
    e.X = x;
    e.Y = y;
    e.Shift = s;
    Push(std::move(e));
}

void HeadlessBackend::Wheel(int x, int y, int notches) {
    MouseMove(x, y);
    Event e;
    e.Kind = EventKind::MouseWheel;
    e.X = x;
    e.Y = y;
    e.Wheel = notches;
    Push(std::move(e));
}

void HeadlessBackend::Click(int x, int y, MouseButton b, ShiftState s) {
    MouseMove(x, y, s);
    MouseDown(x, y, b, s);
    MouseUp(x, y, b, s);
}

void HeadlessBackend::DoubleClick(int x, int y) {
    // Five events result: move, press, release, then a press and a release that both carry Double.
    Click(x, y);
    ShiftState s;
    s.Double = true;
    MouseDown(x, y, MouseButton::Left, s);
    MouseUp(x, y, MouseButton::Left, s);
}

void HeadlessBackend::KeyDown(Key key, ShiftState s) {
    Event e;
    e.Kind = EventKind::KeyDown;
    e.KeyCode = key;
    e.Shift = s;
    // Push takes its event by value, so e can be reused for the release, which is queued after any
    // character.
    Push(e);
    char ch = 0;
    if (key == keys::Return) ch = '\r';
    if (key == keys::Escape) ch = 27;
    if (key == keys::Back) ch = 8;
    if (key == keys::Tab) ch = 9;
    // ch stays 0 for other keys, so a letter key gives no character here; Type queues those.
    if (ch && !s.Alt && !s.Ctrl) {
        Event p;
        p.Kind = EventKind::KeyPress;
        p.Char = ch;
        Push(p);
    }
    e.Kind = EventKind::KeyUp;
    Push(e);
}

void HeadlessBackend::Type(const std::string& text) {
    for (char ch : text) {
        Event p;
        p.Kind = EventKind::KeyPress;
        p.Char = ch;
        Push(p);
    }
}

void HeadlessBackend::Quit() {
    Event e;
    e.Kind = EventKind::Quit;
    Push(e);
}

void HeadlessBackend::Post(std::function<void()> call) {
    Event e;
    e.Kind = EventKind::Call;
    e.Call = std::move(call);
    Push(std::move(e));
}

bool HeadlessBackend::QuitPending() {
    // Only looks: the Quit event stays queued for Poll to deliver.
    for (const Event& e : queue_)
        if (e.Kind == EventKind::Quit) return true;
    return false;
}

bool HeadlessBackend::Poll(Event& e) {
    if (queue_.empty()) return false;
    e = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

// Nothing waits on a real clock here: the wait is only counted.
void HeadlessBackend::Wait(std::uint32_t timeoutMs) {
    ++Waits;
    LastWaitMs = timeoutMs;
    PresentsAtLastWait = Presents;
}

void HeadlessBackend::Present(const Bitmap& screen, const std::vector<Rect>& changed) {
    frame_ = &screen;
    ChangedRects = changed;
    Changed = {};
    // Grows one box round all the rectangles: {0, 0, 10, 10} and {20, 5, 30, 15} give {0, 0, 30,
    // 15}.
    for (const Rect& r : changed)
        Changed = Changed.Empty()
                      ? r
                      : Rect{std::min(Changed.Left, r.Left), std::min(Changed.Top, r.Top),
                             std::max(Changed.Right, r.Right), std::max(Changed.Bottom, r.Bottom)};
    ++Presents;
}

bool HeadlessBackend::PlaySound(const std::string& path) {
    // Recorded before the lookup, so a missing file is listed too and only the result tells.
    Sounds.push_back(path);
    return FindFile(path).has_value();
}

}  // namespace platform
