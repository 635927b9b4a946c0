// The application: the forms, the message loop and modal loops, activation, timers, the
// exception barrier at every dispatched event, and the composed screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Bitmap.h"
#include "platform/Look.h"

namespace platform {

class Control;
class Form;
class HeadlessBackend;
class Timer;

// Raised by the headless back end when a loop waits for input the test never queued.
class HeadlessStall : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class Application {
  public:
    static Application& Instance();

    // ---- back ends ----
    // The test back end (the default until UseSdl succeeds).
    HeadlessBackend& UseHeadless();
    // Opens the window; false (with the reason) when no display can be had.
    bool UseSdl(const std::string& title, std::string& error);
    Backend& GetBackend() { return *backend_; }
    // The headless back end in use; raises a PlatformError under SDL.
    HeadlessBackend& Headless();

    // ---- forms ----
    // Creates a form owned by the application; the first one created is the main form.
    template <class T, class... Args>
    T& CreateForm(Args&&... args) {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *form;
        Adopt(std::move(form));
        return ref;
    }
    void SetMainForm(Form* f) { mainForm_ = f; }
    Form* MainForm() const { return mainForm_; }
    Form* ActiveForm() const { return active_; }
    Control* Hovered() const { return hover_; }
    // Whether a key is held down now (between its key-down and key-up events).
    bool KeyIsDown(Key k) const { return keysDown_.count(k) > 0; }
    Control* Pressed() const { return pressed_; }
    const std::vector<Form*>& Forms() const { return forms_; }  // bottom to top
    bool ShowMainForm = true;

    // ---- the loop ----
    // Shows the main form and dispatches messages until the program ends.
    void Run();
    // Dispatches what is waiting (input, due timers), paints and presents, and returns.
    void ProcessMessages();
    // Waits for the next message and dispatches it (input, a due timer, a call run after a handler),
    // painting and presenting while it waits: the step of a loop that waits for the player inside a
    // handler. False once the program is ending (then nothing was dispatched).
    bool WaitAndDispatch();
    // Runs `call` as a handler of its own once the handler running now has returned to the loop that
    // dispatched it (a loop nested inside that handler does not run it); with no handler running, in
    // the next round of whatever loop runs.
    void RunAfterHandler(std::function<void()> call);
    // How many event handlers are running, one inside another (0 in the loop itself).
    int HandlerDepth() const { return handlerDepth_; }
    // Ends every loop; ShowModal returns mrNone.
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // Composes and presents the screen now without dispatching input. Within the display's refresh
    // period after the last present the frame is held back for the loop's next round or PresentIfDue.
    void PresentNow();
    // Presents the frame that PresentNow held back, once the refresh period allows: for pauses that spin
    // on the clock.
    void PresentIfDue();
    // Whether the player has closed the window and the loop has not seen it yet.
    bool QuitPending();
    // Runs due paint events and composes the screen; returns it. Only the parts where something changed
    // since the last frame are composed again.
    const Bitmap& ComposeNow();
    // The next compose draws the whole screen anew, as if nothing had been composed before.
    void ComposeWholeScreenNext() { composed_ = false; }
    const Bitmap& ScreenBitmap() const { return screen_; }

    // ---- exceptions ----
    // What a handler's exception does; the default shows its text in an error box.
    std::function<void(const std::string&)> OnException;
    void ShowException(const std::string& text);
    // Runs code as an event handler: an exception ends it and is reported, the loop goes on.
    void Guard(const std::function<void()>& handler);

    // ---- tests ----
    // Hides every form, forgets activation and the queue, ends no loop; destroys owned forms.
    void Reset();
    // Stop a headless loop that has waited this many rounds without input (Reset puts it back).
    static constexpr std::uint32_t DefaultStallLimit = 200000;
    std::uint32_t StallLimit = DefaultStallLimit;
    // Texts of the message boxes shown, for tests.
    std::vector<std::string> DialogLog;

    // ---- for forms, controls and timers ----
    void Register(Form* f);
    void Unregister(Form* f);
    void ControlGone(Control* c);
    void RegisterTimer(Timer* t);
    void UnregisterTimer(Timer* t);
    void FormShown(Form* f);
    void FormHidden(Form* f);
    void Activate(Form* f, bool silently);
    void BringFormToFront(Form* f);
    int RunModal(Form* f);
    void SoundPlayed(const std::string&) {}

    ~Application();

  private:
    Application();
    void Adopt(std::unique_ptr<Form> form);
    // One round: an input event, or a due timer, or painting and waiting. False when idle.
    bool HandleMessage(bool wait);
    void Dispatch(Event& e);
    bool FireDueTimer();
    // Milliseconds until the next enabled timer is due (Backend::kWaitForever when none is).
    std::uint32_t MsToNextTimer();
    // Milliseconds until the tooltip of the control under the pointer shows (kWaitForever: none to show).
    std::uint32_t MsToHint();
    // Milliseconds until the refresh period since the last present is over (0: a present may be made).
    std::uint32_t MsToFrameSlot();
    // The loop's frame once the handlers have run: composed, and presented when something changed.
    void ShowFrame();

  public:
    // What a control painted in a frame: where, and what its picture was made of.
    struct Painted {
        const Control* Who = nullptr;
        Rect Area;
        LookRecord Look;
    };

  private:
    // The tooltip as it shows now (or not at all).
    struct HintBox {
        bool Shown = false;
        Rect Box;
        std::string Text;
        friend bool operator==(const HintBox&, const HintBox&) = default;
    };
    void Compose();
    // Composes the part of the screen in `area`, from the black ground up, the tooltip on top.
    void ComposeArea(const Rect& area, const HintBox& hint);
    // Where each visible control paints, and what with; the record of the forms themselves.
    void GatherLooks(std::vector<Painted>& out, LookRecord& forms);
    HintBox HintNow() const;
    void DrawHint(const HintBox& hint);
    Form* FormAt(int x, int y);
    // The control the pointer is over, in the form on top there (none in a form a modal one disables).
    Control* ControlAt(int x, int y);
    // After a form comes or goes, the pointer may be over another control without having moved: that
    // one is hovered from now on, so a tooltip of the control underneath does not stay over the form.
    void HoverUnderPointer();
    Form* TopmostUsable(Form* except);
    void NoteIdle();
    bool RunDeferred();
    // Runs a handler one level deeper, so that calls it posts wait for its end.
    void RunHandler(const std::function<void()>& handler);

    std::unique_ptr<Backend> backend_;
    std::vector<std::unique_ptr<Form>> owned_;
    std::vector<Form*> forms_;  // z-order, bottom first
    std::vector<Timer*> timers_;
    Form* mainForm_ = nullptr;
    Form* active_ = nullptr;
    Control* capture_ = nullptr;
    Control* hover_ = nullptr;
    Control* pressed_ = nullptr;
    Point pointer_;
    std::uint32_t hoverSince_ = 0;
    bool buttonsDown_ = false;
    std::set<Key> keysDown_;
    bool terminated_ = false;
    bool showingException_ = false;
    std::uint32_t idleRounds_ = 0;
    std::uint32_t lastPresent_ = 0;
    bool presentedOnce_ = false;
    // A handler ran (or a frame was held back) since the screen was last composed for the window.
    bool frameWanted_ = true;
    Bitmap screen_;
    // What the screen shows: with `composed_`, the last frame's controls and forms as gathered then.
    bool composed_ = false;
    std::vector<Painted> painted_;  // in the order painted, with the forms' record
    LookRecord formsLook_;
    std::vector<Painted> gathered_;  // the same before this frame is painted
    LookRecord gatheredForms_;
    HintBox hintShown_;
    // The parts of the screen the last compose drew: all a window needs to take again.
    std::vector<Rect> changed_;
    struct Deferred {
        int depth = 0;
        std::function<void()> call;
    };
    std::vector<Deferred> deferred_;
    int handlerDepth_ = 0;
};

inline Application& App() {
    return Application::Instance();
}

}  // namespace platform
